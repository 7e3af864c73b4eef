// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/KvtmlReader.h"

#include "formats/FunctionReader.h"
#include "formats/ImportRefusal.h"
#include "formats/SafeXml.h"

namespace quorinth
{

namespace
{

// Reads token by token through SafeXmlReader, whose checks refuse a file nested too deep.
class KvtmlScanner
{
public:
    // The scanner holds file, findings and sink by reference, so all three must outlive it.
    // readKvtml keeps them alive for the length of the call.
    KvtmlScanner(std::string_view bytes, const std::filesystem::path &file,
                 std::vector<Finding> &findings, const RecordSink &sink)
        : xml_(bytes)
        , file_(file)
        , findings_(findings)
        , sink_(sink)
    {
    }

    // Sets error() when the document is not a vocabulary file.
    void scan()
    {
        // The first start element is the top one. If it is missing or is not <kvtml>, an error is
        // raised only when the reader has none yet, so a message about malformed XML is kept
        // rather than overwritten. This ensures readKvtml always sees an error here.
        if (!nextStartElement() || xml_.name() != u"kvtml") {
            if (!xml_.hasError())
                xml_.raiseError(Message(
                    QUORINTH_MESSAGE("quorinth::KvtmlReader", "its top element is not <kvtml>")));
            return;
        }
        // Under <kvtml>, <entries> holds entries in the newer format and <e> in the first format.
        // Any other child, such as lessons or identifiers, is read through and dropped.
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
    Message error() const { return xml_.error(); }

private:
    // The next child of the current element; false at its end, or once the sink wants no more.
    bool nextStartElement() { return wanted_ && xml_.readNextStartElement(); }

    // Skipping goes through elementText, so an undefined entity inside a skipped element still
    // adds its warning.
    void skipElement() { elementText(); }

    // The text of the current element and of every element inside it, up to its end.
    std::string elementText()
    {
        QString text;
        // The loop runs until the depth falls below the depth at the element's start, which
        // happens once its end tag is read. Text from nested elements is gathered along the way.
        for (const int depth = xml_.depth(); xml_.depth() >= depth;) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::Characters:
                text += xml_.text();
                break;
            case QXmlStreamReader::EntityReference:
                // Defined in an external DTD, which is never read.
                findings_.push_back(findingOf(
                    file_, static_cast<int>(xml_.lineNumber()), Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::KvtmlReader",
                                             "the entity &%1; is not defined in the file and is "
                                             "left out"),
                            {xml_.name().toString().toStdString()})));
                break;
            // At the end of the document or on an error, this returns empty text and leaves the
            // error on the reader for scan's caller. Without this case the loop could keep calling
            // readNext on a reader that has stopped.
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
            // Both fields start empty, so a translation the entry lacks stays "". The entry number
            // is incremented before use, so the first entry is 1.
            SourceRecord record{static_cast<int>(xml_.lineNumber()), {"", ""}, {}, ++entries_};
            while (nextStartElement()) {
                const QString id = xml_.attribute(u"id");
                // Only translations 0 and 1 are taken. If one id appears twice, the later one
                // overwrites the earlier.
                if (xml_.name() != u"translation" || (id != u"0" && id != u"1")) {
                    skipElement();
                    continue;
                }
                const std::size_t column = id == u"0" ? 0 : 1;
                record.fields[column] = translationText();
            }
            // The record is passed even when both fields are empty. The sink's answer becomes
            // wanted_, and false ends every nextStartElement loop, so scan unwinds without reading
            // further.
            wanted_ = sink_(std::move(record));
        }
    }

    std::string translationText()
    {
        std::string text;
        // If a translation holds several <text> elements, the last one wins.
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
        SourceRecord record{static_cast<int>(xml_.lineNumber()), {"", ""}, {}, ++entries_};
        // Only the first <t> is the answer, and later ones are skipped. A repeated <o> overwrites
        // the clue instead.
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

    SafeXmlReader xml_;
    const std::filesystem::path &file_;
    std::vector<Finding> &findings_;
    const RecordSink &sink_;
    bool wanted_ = true;
    int entries_ = 0; // as a vocabulary program numbers them, empty ones too
};

} // namespace

bool looksLikeXml(std::string_view text)
{
    // Leading blanks are passed over. A text that is empty or all blanks is not XML.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return false;
    const std::string_view rest = text.substr(start);
    // The text must begin with either an XML declaration or a <kvtml> top element without one.
    return rest.starts_with("<?xml") || rest.starts_with("<kvtml");
}

void readKvtml(std::string_view bytes, const std::filesystem::path &file,
               std::vector<Finding> &findings, const RecordSink &sink)
{
    KvtmlScanner scanner(bytes, file, findings, sink);
    scanner.scan();
    // Records passed before the fault stay with the sink. Only the error, whether from scan or
    // from the XML itself, becomes a refusal of the whole file.
    if (scanner.hasError())
        throw cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::KvtmlReader",
                                                          "it is XML but no vocabulary file that "
                                                          "can be read (%1)"),
                                         {scanner.error()}));
}

const FormatReader &kvtmlReader()
{
    // Any XML that no earlier reader took: the reader says when it is no vocabulary.
    static const FunctionReader reader(
        {QUORINTH_TEXT("quorinth::FormatTable", "KDE vocabulary (KWordQuiz)"),
         {"kvtml"},
         {},
         {"application/x-kvtml"},
         FormatKind::Vocabulary,
         FormatInput::Xml},
        [](const SourceInput &input) { return looksLikeXml(input.text); },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            // The description is set before reading, so it is already on the table if readKvtml
            // throws.
            table.description =
                Message(QUORINTH_MESSAGE("quorinth::KvtmlReader", "a KDE vocabulary file (kvtml)"));
            // The raw bytes go to the XML reader, while detection above looks at the decoded text.
            readKvtml(input.bytes, input.file, table.findings, sink);
        });
    return reader;
}

} // namespace quorinth
