// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvtmlReader.h"

#include "RuntimeError.h"

#include <QXmlStreamReader>

namespace quorinth
{

namespace
{

// Far deeper than any vocabulary file. Each level costs the XML reader memory, and time for each
// namespace it declares, so a file that nests deeper is refused as soon as the reader gets there.
constexpr int kDeepestNesting = 256;

// Reads token by token, never through QXmlStreamReader's own element skipping or text reading,
// whose recursion a deeply nested file could overflow, and counts the depth to refuse such a file.
class KvtmlScanner
{
public:
    KvtmlScanner(std::string_view bytes, const std::filesystem::path &file,
                 std::vector<Finding> &findings, const RecordSink &sink)
        : xml_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
        , file_(file)
        , findings_(findings)
        , sink_(sink)
    {
    }

    // Sets error() when the document is not a vocabulary file.
    void scan()
    {
        if (!nextStartElement() || xml_.name() != u"kvtml") {
            if (!xml_.hasError())
                xml_.raiseError(QStringLiteral("its top element is not <kvtml>"));
            return;
        }
        while (nextStartElement()) {
            if (xml_.name() == u"entries")
                entries();
            else if (xml_.name() == u"e")
                oldEntry();
            else
                skipElement();
        }
    }

    bool hasError() const { return xml_.hasError(); }
    std::string error() const
    {
        return "line " + std::to_string(xml_.lineNumber()) + ": " +
               xml_.errorString().toStdString();
    }

private:
    QXmlStreamReader::TokenType next()
    {
        const QXmlStreamReader::TokenType token = xml_.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth_ > kDeepestNesting)
            xml_.raiseError(
                QStringLiteral("elements nested more than %1 deep").arg(kDeepestNesting));
        else if (token == QXmlStreamReader::EndElement)
            --depth_;
        return xml_.hasError() ? QXmlStreamReader::Invalid : token;
    }

    // The next child of the current element; false at its end, or once the sink wants no more.
    bool nextStartElement()
    {
        while (wanted_) {
            switch (next()) {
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
        return false;
    }

    void skipElement() { elementText(); }

    // The text of the current element and of every element inside it, up to its end.
    std::string elementText()
    {
        QString text;
        for (const int depth = depth_; depth_ >= depth;) {
            switch (next()) {
            case QXmlStreamReader::Characters:
                text += xml_.text();
                break;
            case QXmlStreamReader::EntityReference:
                // Defined in an external DTD, which is never read.
                findings_.push_back({file_, static_cast<int>(xml_.lineNumber()), Severity::Warning,
                                     "the entity &" + xml_.name().toString().toStdString() +
                                         "; is not defined in the file and is left out"});
                break;
            case QXmlStreamReader::EndDocument:
            case QXmlStreamReader::Invalid:
                return {};
            default:
                break;
            }
        }
        return text.toStdString();
    }

    void entries()
    {
        while (nextStartElement()) {
            if (xml_.name() != u"entry") {
                skipElement();
                continue;
            }
            SourceRecord record{static_cast<int>(xml_.lineNumber()), {"", ""}};
            while (nextStartElement()) {
                const auto id = xml_.attributes().value(QLatin1String("id"));
                if (xml_.name() != u"translation" || (id != u"0" && id != u"1")) {
                    skipElement();
                    continue;
                }
                // The attribute's text goes when the reader moves on.
                const std::size_t column = id == u"0" ? 0 : 1;
                record.fields[column] = translationText();
            }
            wanted_ = sink_(std::move(record));
        }
    }

    std::string translationText()
    {
        std::string text;
        while (nextStartElement()) {
            if (xml_.name() == u"text")
                text = elementText();
            else
                skipElement();
        }
        return text;
    }

    // The first format: <e><o>clue</o><t>answer</t></e>.
    void oldEntry()
    {
        SourceRecord record{static_cast<int>(xml_.lineNumber()), {"", ""}};
        bool answered = false;
        while (nextStartElement()) {
            if (xml_.name() == u"o") {
                record.fields[0] = elementText();
            } else if (xml_.name() == u"t" && !answered) {
                record.fields[1] = elementText();
                answered = true;
            } else {
                skipElement();
            }
        }
        wanted_ = sink_(std::move(record));
    }

    QXmlStreamReader xml_;
    const std::filesystem::path &file_;
    std::vector<Finding> &findings_;
    const RecordSink &sink_;
    bool wanted_ = true;
    int depth_ = 0;
};

} // namespace

bool looksLikeXml(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return false;
    const std::string_view rest = text.substr(start);
    return rest.starts_with("<?xml") || rest.starts_with("<kvtml");
}

void readKvtml(std::string_view bytes, const std::filesystem::path &file,
               std::vector<Finding> &findings, const RecordSink &sink)
{
    KvtmlScanner scanner(bytes, file, findings, sink);
    scanner.scan();
    if (scanner.hasError())
        throw RuntimeError::unreadable(file, "cannot read the vocabulary file", scanner.error());
}

} // namespace quorinth
