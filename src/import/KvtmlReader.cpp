// SPDX-License-Identifier: GPL-3.0-or-later
#include "KvtmlReader.h"

#include "RuntimeError.h"

#include <QXmlStreamReader>

namespace quorinth
{

namespace
{

class KvtmlScanner
{
public:
    explicit KvtmlScanner(std::string_view bytes)
        : xml_(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())))
    {
    }

    // Empty with error() set when the document is not a vocabulary file.
    std::vector<SourceRecord> scan()
    {
        if (!xml_.readNextStartElement() || xml_.name() != u"kvtml") {
            if (!xml_.hasError())
                xml_.raiseError(QStringLiteral("its top element is not <kvtml>"));
            return {};
        }
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"entries")
                entries();
            else if (xml_.name() == u"e")
                oldEntry();
            else
                xml_.skipCurrentElement();
        }
        return std::move(records_);
    }

    bool hasError() const { return xml_.hasError(); }
    std::string error() const
    {
        return "line " + std::to_string(xml_.lineNumber()) + ": " +
               xml_.errorString().toStdString();
    }

private:
    void entries()
    {
        while (xml_.readNextStartElement()) {
            if (xml_.name() != u"entry") {
                xml_.skipCurrentElement();
                continue;
            }
            SourceRecord record{static_cast<int>(xml_.lineNumber()), {"", ""}};
            while (xml_.readNextStartElement()) {
                const auto id = xml_.attributes().value(QLatin1String("id"));
                if (xml_.name() != u"translation" || (id != u"0" && id != u"1")) {
                    xml_.skipCurrentElement();
                    continue;
                }
                // The attribute's text goes when the reader moves on.
                const std::size_t column = id == u"0" ? 0 : 1;
                record.fields[column] = translationText();
            }
            records_.push_back(std::move(record));
        }
    }

    std::string translationText()
    {
        std::string text;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"text")
                text = xml_.readElementText(QXmlStreamReader::IncludeChildElements).toStdString();
            else
                xml_.skipCurrentElement();
        }
        return text;
    }

    // The first format: <e><o>clue</o><t>answer</t></e>.
    void oldEntry()
    {
        SourceRecord record{static_cast<int>(xml_.lineNumber()), {"", ""}};
        bool answered = false;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"o") {
                record.fields[0] = xml_.readElementText().toStdString();
            } else if (xml_.name() == u"t" && !answered) {
                record.fields[1] = xml_.readElementText().toStdString();
                answered = true;
            } else {
                xml_.skipCurrentElement();
            }
        }
        records_.push_back(std::move(record));
    }

    QXmlStreamReader xml_;
    std::vector<SourceRecord> records_;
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

std::vector<SourceRecord> readKvtml(std::string_view bytes, const std::filesystem::path &file)
{
    KvtmlScanner scanner(bytes);
    std::vector<SourceRecord> records = scanner.scan();
    if (scanner.hasError())
        throw RuntimeError::unreadable(file, "cannot read the vocabulary file", scanner.error());
    return records;
}

} // namespace quorinth
