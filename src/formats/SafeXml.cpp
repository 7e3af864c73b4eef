// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SafeXml.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace quorinth
{

namespace
{

// Far past any element and nesting of the files read: an Excel or LibreOffice element has a few
// dozen attributes at most, and its root declares some 40 namespaces.
constexpr int kMostAttributes = 100;
// Qt's reader checks each start element against these two as it reads, while the attribute limit
// above is checked on the text before any reading.
constexpr int kDeepestNesting = 256;
constexpr int kMostNamespacesInForce = 128;

// A reason to stop reading that is found in the raw text before Qt's reader has seen any of it.
struct Refusal {
    // For an attribute count it is the offset of the '=' that passed the limit; for a document
    // type it is the offset of its '<'.
    std::size_t offset; // in the text, of what is refused
    Message reason;
};

template <typename Char>
bool startsWithAt(std::basic_string_view<Char> text, std::size_t at, std::string_view ascii)
{
    // Needs at no greater than text.size(), which every caller keeps. The size test comes first,
    // so std::equal never compares past the end.
    return text.size() - at >= ascii.size() &&
           std::equal(ascii.begin(), ascii.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                      [](char a, Char b) { return static_cast<Char>(a) == b; });
}

template <typename Char>
std::size_t pastNext(std::basic_string_view<Char> text, std::size_t at, std::string_view ascii)
{
    // When the terminator is missing, this returns text.size(), which ends the scan in refusalOf,
    // since find from there gives npos.
    for (; at < text.size(); ++at)
        if (startsWithAt(text, at, ascii))
            return at + ascii.size();
    return text.size();
}

template <typename Char>
bool isBlank(Char c)
{
    return c == Char(' ') || c == Char('\t') || c == Char('\r') || c == Char('\n');
}

// Where the markup that opens at `at` ends (past its '>'), a quoted '>' not counting; its
// attributes counted, or a document type's own declarations found, on the way.
template <typename Char>
std::size_t pastMarkup(std::basic_string_view<Char> text, std::size_t at,
                       std::optional<Refusal> &refusal)
{
    // Comments and CDATA sections are stepped past in refusalOf before this is called. So a "<!"
    // here is a declaration such as DOCTYPE, and its '[' opens an internal subset.
    const bool documentType = startsWithAt(text, at, "<!");
    Char quote = 0;
    int attributes = 0;
    // This starts at the element's own name, which has no '=' after it. It then moves to the first
    // character of each attribute name.
    std::size_t nameStart = at + 1;
    bool afterBlank = false;
    for (std::size_t i = at + 1; i < text.size(); ++i) {
        const Char c = text[i];
        if (quote != 0) {
            // A name right after a value, without a blank, is malformed but a name all the same.
            afterBlank = c == quote;
            quote = c == quote ? Char(0) : quote;
        } else if (c == Char('"') || c == Char('\'')) {
            quote = c;
        } else if (c == Char('>')) {
            return i + 1;
        } else if (isBlank(c)) {
            afterBlank = true;
        } else if (documentType && c == Char('[')) {
            refusal = Refusal{at, Message(QUORINTH_MESSAGE(
                                      "quorinth::SafeXml",
                                      "it declares a document type (DTD) of its own, which is "
                                      "refused: its entities could expand without end"))};
            return text.size();
        } else if (c == Char('=')) {
            // If the name starting at nameStart begins with "xmlns", this '=' lies at least five
            // characters further on, so reading text[nameStart + 5] stays inside the text.
            // "xmlns:p=", "xmlns=" and "xmlns =" are declarations and are not counted.
            const bool declaration =
                startsWithAt(text, nameStart, "xmlns") &&
                (text[nameStart + 5] == Char(':') || text[nameStart + 5] == Char('=') ||
                 isBlank(text[nameStart + 5]));
            if (!declaration && ++attributes > kMostAttributes) {
                refusal = Refusal{i, Message(QUORINTH_MESSAGE("quorinth::SafeXml",
                                                              "an element has more than %1 "
                                                              "attributes, far more than any real "
                                                              "file has"),
                                             {std::to_string(kMostAttributes)})};
                return text.size();
            }
        } else if (afterBlank) {
            nameStart = i;
            afterBlank = false;
        }
    }
    return text.size();
}

// What the text shows to refuse before Qt's reader spends time on it (see the class comment).
template <typename Char>
std::optional<Refusal> refusalOf(std::basic_string_view<Char> text)
{
    std::optional<Refusal> refusal;
    for (std::size_t at = text.find(Char('<')); at < text.size() && !refusal;
         at = text.find(Char('<'), at)) {
        // These three tests must come before pastMarkup. A CDATA section starts with "<!" and
        // contains '[', so it would otherwise be refused as a document type, and '=' inside
        // comments would be counted as attributes.
        if (startsWithAt(text, at, "<!--"))
            at = pastNext(text, at + 4, "-->");
        else if (startsWithAt(text, at, "<![CDATA["))
            at = pastNext(text, at + 9, "]]>");
        else if (startsWithAt(text, at, "<?"))
            at = pastNext(text, at + 2, "?>");
        else
            at = pastMarkup(text, at, refusal);
    }
    return refusal;
}

template <typename Char>
qint64 lineAt(std::basic_string_view<Char> text, std::size_t offset)
{
    return 1 +
           std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), Char('\n'));
}

} // namespace

SafeXmlReader::SafeXmlReader(std::string_view bytes)
    : bytes_(bytes)
{
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The encoding is detected from a byte order mark or from where zero bytes sit around an
    // expected first '<'. With no encoding detected, or with UTF-8, the bytes are scanned as they
    // are, and their '<', '>', quotes and '=' are plain ASCII.
    const std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForData(view, u'<');
    std::optional<Refusal> refusal;
    if (encoding && *encoding != QStringConverter::Utf8) {
        // Wider than a byte: checked as Qt's reader will read it.
        decoded_ = QStringDecoder(*encoding).decode(view);
        const std::u16string_view text(reinterpret_cast<const char16_t *>(decoded_.utf16()),
                                       static_cast<std::size_t>(decoded_.size()));
        // A wide text is scanned in UTF-16 so that its markup characters are whole code units, and
        // it is kept, so feed() hands over this copy rather than bytes_.
        refusal = refusalOf(text);
        if (refusal)
            refusedLine_ = lineAt(text, refusal->offset);
    } else {
        refusal = refusalOf(bytes);
        if (refusal)
            refusedLine_ = lineAt(bytes, refusal->offset);
    }
    // The error is raised before anything is fed, so the first readNext() already returns Invalid.
    if (refusal)
        raiseError(refusal->reason);
}

bool SafeXmlReader::feed()
{
    // Pieces are 1,048,576 code units of decoded_, or that many bytes of bytes_.
    constexpr qsizetype kPiece = 1 << 20;
    if (!decoded_.isNull()) {
        qsizetype end = std::min(fed_ + kPiece, decoded_.size());
        // A piece that ended inside a surrogate pair would lose its character.
        if (end < decoded_.size() && decoded_[end - 1].isHighSurrogate())
            --end;
        if (end == fed_)
            return false;
        xml_.addData(decoded_.mid(fed_, end - fed_));
        fed_ = end;
        return true;
    }
    const qsizetype end = std::min(fed_ + kPiece, static_cast<qsizetype>(bytes_.size()));
    if (end == fed_)
        return false;
    xml_.addData(QByteArray(bytes_.data() + fed_, end - fed_));
    fed_ = end;
    return true;
}

QXmlStreamReader::TokenType SafeXmlReader::readNext()
{
    QXmlStreamReader::TokenType token = xml_.readNext();
    // Qt's reader reports a premature end when the text fed so far runs out, and readNext()
    // resumes after more is added. The very first call lands here, because nothing has been fed
    // yet. A premature end that remains once everything is fed is a real error.
    while (token == QXmlStreamReader::Invalid &&
           xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError && feed())
        token = xml_.readNext();
    if (token == QXmlStreamReader::StartElement) {
        checkStartElement();
    } else if (token == QXmlStreamReader::EndElement) {
        --depth_;
        // This undoes exactly what the matching start element pushed. For example, 3 declarations
        // on an element and 2 on its child give 5 in force; after the child's end there are 3
        // again.
        namespacesInForce_ -= declaredByOpenElements_.back();
        declaredByOpenElements_.pop_back();
    }
    // A start element whose limit was just passed is returned as Invalid, not StartElement.
    return xml_.hasError() ? QXmlStreamReader::Invalid : token;
}

void SafeXmlReader::checkStartElement()
{
    const auto declared = static_cast<int>(xml_.namespaceDeclarations().size());
    ++depth_;
    namespacesInForce_ += declared;
    // The count is pushed even when a limit is about to be raised, so that the stack stays matched
    // to depth_.
    declaredByOpenElements_.push_back(declared);
    if (depth_ > kDeepestNesting)
        raiseError(Message(QUORINTH_MESSAGE("quorinth::SafeXml",
                                            "elements nested more than %1 deep, far deeper than "
                                            "any real file"),
                           {std::to_string(kDeepestNesting)}));
    else if (namespacesInForce_ > kMostNamespacesInForce)
        raiseError(Message(QUORINTH_MESSAGE("quorinth::SafeXml",
                                            "more than %1 namespace declarations in force at "
                                            "once, far more than any real file has"),
                           {std::to_string(kMostNamespacesInForce)}));
}

bool SafeXmlReader::readToTopElement()
{
    for (;;) {
        switch (readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
}

bool SafeXmlReader::readNextStartElement()
{
    // This returns false at the first end element. So a caller must read or skip each child it is
    // given before asking for the next, or it will get false at that child's end.
    for (;;) {
        switch (readNext()) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return false;
        default:
            break;
        }
    }
}

void SafeXmlReader::skipCurrentElement()
{
    // The depth is taken at the current element's start. The loop ends once its end element brings
    // depth_ below that, so for an element at depth 3 it stops at depth 2, with no recursion.
    for (const int depth = depth_; depth_ >= depth;) {
        const QXmlStreamReader::TokenType token = readNext();
        if (token == QXmlStreamReader::EndDocument || token == QXmlStreamReader::Invalid)
            return;
    }
}

QString SafeXmlReader::readElementText()
{
    QString text;
    for (const int depth = depth_; depth_ >= depth;) {
        switch (readNext()) {
        // Characters are gathered at every depth, so the text of nested elements is joined in
        // document order. On an error, what was gathered so far is returned.
        case QXmlStreamReader::Characters:
            text += xml_.text();
            break;
        case QXmlStreamReader::EndDocument:
        case QXmlStreamReader::Invalid:
            return text;
        default:
            break;
        }
    }
    return text;
}

QString SafeXmlReader::attribute(QStringView localName) const
{
    // The first attribute with a matching local name wins, whatever its prefix.
    for (const QXmlStreamAttribute &attribute : xml_.attributes())
        if (attribute.name() == localName)
            return attribute.value().toString();
    return {};
}

qint64 SafeXmlReader::lineNumber() const
{
    // Before a refusal found in the text, Qt's reader has read nothing, so its own line number
    // would not point at the refused markup.
    return refusedLine_ > 0 ? refusedLine_ : xml_.lineNumber();
}

void SafeXmlReader::raiseError(const Message &reason)
{
    // This is kept so that error() can give the translatable message, while Qt's reader only holds
    // the English text.
    reason_ = reason;
    xml_.raiseError(QString::fromStdString(reason.english()));
}

Message SafeXmlReader::error() const
{
    // reason_ is empty only when the error is Qt's own, so Qt's wording is then shown as it is.
    return Message(QUORINTH_MESSAGE("quorinth::SafeXml", "line %1: %2"),
                   {std::to_string(lineNumber()),
                    reason_.empty() ? Message(xml_.errorString().toStdString()) : reason_});
}

} // namespace quorinth
