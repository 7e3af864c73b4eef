// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsxWorkbook.h"

#include "RuntimeError.h"

#include <QXmlStreamReader>

#include <map>
#include <set>
#include <vector>

namespace quorinth
{

namespace
{

// Kept in the order workbook.xml lists the sheets.
struct SheetEntry {
    std::string name;
    std::string member; // the ZIP member that holds it
};

// What the workbook's parts tell about reading a cell.
struct WorkbookParts {
    std::vector<SheetEntry> sheets;
    std::vector<std::string> sharedStrings;
    // Indexed like the xf elements inside cellXfs, which is the number a cell's s attribute gives.
    std::vector<bool> dateStyles; // by a cell's style index: a number shown as a date
    bool mac1904 = false;
};

// read fills parts_ from the workbook, shared strings and styles before any sheet is read, because
// cellText looks up shared strings and date styles in parts_.
class XlsxReader
{
public:
    XlsxReader(ZipArchive &archive, const std::filesystem::path &file)
        : archive_(archive)
        , file_(file)
    {
    }

    WorkbookSheet read()
    {
        readWorkbook();
        readSharedStrings();
        readStyles();
        WorkbookSheet found{"an Excel workbook (.xlsx)", {}, 0, {}};
        for (const SheetEntry &sheet : parts_.sheets) {
            std::vector<SourceRecord> records = readSheet(sheet);
            if (records.empty())
                continue;
            // The post-increment makes only the first sheet with cells become the result. Later
            // sheets with cells are still read, but only counted.
            if (found.sheetsWithCells++ == 0) {
                found.name = sheet.name;
                found.records = std::move(records);
            }
        }
        if (found.sheetsWithCells == 0)
            throw RuntimeError::unreadable(file_, "cannot import", "none of its sheets has cells");
        return found;
    }

private:
    [[noreturn]] void damaged(const std::string &member, const QXmlStreamReader &xml) const
    {
        throw RuntimeError::unreadable(file_, "cannot import",
                                       "its part " + member + " is damaged (line " +
                                           std::to_string(xml.lineNumber()) + ": " +
                                           xml.errorString().toStdString() + ")");
    }

    std::string part(const std::string &member)
    {
        std::optional<std::string> bytes = archive_.read(member);
        if (!bytes)
            throw RuntimeError::unreadable(file_, "cannot import",
                                           "its part " + member + " is missing");
        return std::move(*bytes);
    }

    // Parses member, calling onElement at every start element; a missing optional part is empty.
    template <typename OnElement>
    void parse(const std::string &member, bool optional, OnElement onElement)
    {
        // Only an absent optional part is skipped; one that is present but damaged still throws.
        if (optional && !archive_.contains(member))
            return;
        const std::string bytes = part(member);
        // fromRawData does not copy, so bytes must outlive xml; both live in this scope.
        QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
        // onElement first gets the element where readToTopElement stopped, then every later start
        // element. A callback that reads further (textRuns, cellText, skipCurrentElement) moves
        // the reader past those children, so the loop never sees them.
        if (readToTopElement(xml)) {
            onElement(xml);
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement)
                    onElement(xml);
        }
        // Errors raised while a callback was reading also surface here.
        if (xml.hasError())
            damaged(member, xml);
    }

    static std::string attribute(const QXmlStreamReader &xml, QStringView name)
    {
        return attributeOf(xml, name).toStdString();
    }

    // Relationship ids to their targets, resolved against the xl/ folder.
    std::map<std::string, std::string> relationships()
    {
        std::map<std::string, std::string> targets;
        parse("xl/_rels/workbook.xml.rels", true, [&targets](QXmlStreamReader &xml) {
            if (xml.name() != u"Relationship")
                return;
            std::string target = attribute(xml, u"Target");
            // An absolute target such as "/xl/worksheets/a.xml" loses its slash; a relative one
            // such as "worksheets/a.xml" becomes "xl/worksheets/a.xml". A repeated Id keeps the
            // last target.
            target = target.starts_with('/') ? target.substr(1) : "xl/" + target;
            targets[attribute(xml, u"Id")] = target;
        });
        return targets;
    }

    void readWorkbook()
    {
        const std::map<std::string, std::string> targets = relationships();
        parse("xl/workbook.xml", false, [this, &targets](QXmlStreamReader &xml) {
            if (xml.name() == u"workbookPr") {
                const auto date1904 = attributeOf(xml, u"date1904");
                // Only "1" or "true" selects the 1904 system; an absent or other value leaves the
                // 1900 system.
                parts_.mac1904 = date1904 == u"1" || date1904 == u"true";
            } else if (xml.name() == u"sheet") {
                // r:id, the relationship's id.
                const auto target = targets.find(attribute(xml, u"id"));
                // A sheet whose id has no relationship is left out.
                if (target != targets.end())
                    parts_.sheets.push_back({attribute(xml, u"name"), target->second});
            }
        });
    }

    // The text of the <t> elements inside the current element (rich text runs joined),
    // phonetic guides (<rPh>) left out.
    static std::string textRuns(QXmlStreamReader &xml)
    {
        std::string text;
        // depth counts the open elements, starting with the current one. readElementText and
        // skipCurrentElement consume their own end tags, so only other elements change depth. For
        // <si><r><t>Ab</t></r><r><t>c</t></r></si> the result is "Abc", returned at </si>.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement)
                --depth;
            else if (token != QXmlStreamReader::StartElement)
                continue;
            else if (xml.name() == u"t")
                text += xml.readElementText().toStdString();
            else if (xml.name() == u"rPh")
                xml.skipCurrentElement();
            else
                ++depth;
        }
        return text;
    }

    void readSharedStrings()
    {
        parse("xl/sharedStrings.xml", true, [this](QXmlStreamReader &xml) {
            if (xml.name() == u"si")
                parts_.sharedStrings.push_back(textRuns(xml));
        });
    }

    // Excel's built-in date formats, then any custom format with day or year letters outside
    // quotes and brackets (so "[Red]0" or "0 \"days\"" are not taken for one).
    static bool isDateFormat(int id, const std::string &code)
    {
        // The id is checked first, so a built-in date format needs no code in styles.xml.
        if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
            return true;
        // A quote toggles quoting, and unquoted brackets open or close a bracketed part. In
        // "[Red]0" the d is bracketed; in 0 "days" the d and y are quoted; "yyyy" returns true at
        // its first y.
        bool quoted = false;
        bool bracketed = false;
        for (const char c : code) {
            if (c == '"')
                quoted = !quoted;
            else if (!quoted && (c == '[' || c == ']'))
                bracketed = c == '[';
            else if (!quoted && !bracketed && (c == 'd' || c == 'D' || c == 'y' || c == 'Y'))
                return true;
        }
        return false;
    }

    void readStyles()
    {
        // The parse is a single pass, so a custom format is found only if its numFmt comes before
        // the xf that uses it.
        std::map<int, std::string> customFormats;
        bool inCellFormats = false;
        parse("xl/styles.xml", true, [&](QXmlStreamReader &xml) {
            if (xml.name() == u"numFmt") {
                customFormats[attributeOf(xml, u"numFmtId").toInt()] =
                    attribute(xml, u"formatCode");
            } else if (xml.name() == u"cellStyleXfs" || xml.name() == u"dxfs") {
                // xf elements also appear in cellStyleXfs and dxfs; only those in cellXfs are the
                // styles cells refer to.
                inCellFormats = false;
            } else if (xml.name() == u"cellXfs") {
                inCellFormats = true;
            } else if (xml.name() == u"xf" && inCellFormats) {
                const int id = attributeOf(xml, u"numFmtId").toInt();
                const auto custom = customFormats.find(id);
                parts_.dateStyles.push_back(
                    isDateFormat(id, custom == customFormats.end() ? "" : custom->second));
                // The xf's children are skipped, so none of them reaches this callback.
                xml.skipCurrentElement();
            }
        });
    }

    // "B7" to its row and column; false when it is no cell reference.
    static bool parseReference(QStringView reference, int &row, int &column)
    {
        // Letters are read as base 26 with A as 1: "B7" gives column 2 and row 7, and "AA3" gives
        // column 27. The bound stops the column before it could overflow int. "7" and "B0" are
        // refused.
        int letters = 0;
        column = 0;
        while (letters < reference.size() && reference[letters] >= u'A' &&
               reference[letters] <= u'Z' && column < 1 << 20)
            column = column * 26 + (reference[letters++].unicode() - u'A' + 1);
        bool isNumber = false;
        row = reference.mid(letters).toInt(&isNumber);
        return letters > 0 && isNumber && row > 0;
    }

    // Consumes the cell's children up to its end tag. An inline string is returned as it stands;
    // otherwise the saved value is read according to the t attribute.
    std::string cellText(QXmlStreamReader &xml, const std::string &sheet, int row, int column)
    {
        const QString type = attributeOf(xml, u"t");
        const int style = attributeOf(xml, u"s").toInt();
        bool formula = false;
        std::optional<QString> value;
        std::string inlineText;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                value = xml.readElementText();
            } else if (xml.name() == u"is") {
                inlineText = textRuns(xml);
            } else {
                formula = formula || xml.name() == u"f";
                xml.skipCurrentElement();
            }
        }
        if (type == u"inlineStr")
            return inlineText;
        // A formula without a saved value is an error naming the cell; a cell with neither formula
        // nor value is empty text.
        if (!value) {
            if (formula)
                throw RuntimeError(file_, row,
                                   cellName(sheet, row, column) +
                                       ": its formula has no saved value; open the workbook in "
                                       "its spreadsheet program and save it again");
            return {};
        }
        if (type == u"s") {
            // A value that does not parse as a number gives index 0, and an index past the shared
            // strings gives empty text.
            const std::size_t index = value->toULong();
            return index < parts_.sharedStrings.size() ? parts_.sharedStrings[index] : "";
        }
        if (type == u"b")
            return *value == u"1" ? "TRUE" : "FALSE";
        if (type == u"str" || type == u"e")
            return value->toStdString();
        // Keeps the first ten characters, the date part of an ISO 8601 date-time, and drops any
        // time.
        if (type == u"d")
            return value->left(10).toStdString();
        bool isNumber = false;
        const double number = value->toDouble(&isNumber);
        if (!isNumber)
            return value->toStdString();
        // A missing s attribute gives style 0; a style outside dateStyles is not a date.
        const bool date = style >= 0 &&
                          static_cast<std::size_t>(style) < parts_.dateStyles.size() &&
                          parts_.dateStyles[static_cast<std::size_t>(style)];
        return date ? dateOfSerial(number, parts_.mac1904) : shortestNumber(number);
    }

    std::vector<SourceRecord> readSheet(const SheetEntry &entry)
    {
        SheetBuilder builder(file_, entry.name);
        int row = 0;
        int column = 0;
        // A row without a positive r follows the previous row, and columns restart in each row. A
        // cell without a valid reference takes the column after the previous cell, so <row
        // r="5"><c r="C5"/><c/></row> gives columns 3 and 4 of row 5.
        parse(entry.member, false, [&](QXmlStreamReader &xml) {
            if (xml.name() == u"row") {
                const int number = attributeOf(xml, u"r").toInt();
                row = number > 0 ? number : row + 1;
                column = 0;
            } else if (xml.name() == u"c") {
                int referencedRow = 0;
                int referencedColumn = 0;
                if (parseReference(attributeOf(xml, u"r"), referencedRow, referencedColumn))
                    column = referencedColumn;
                else
                    ++column;
                builder.put(row, column, cellText(xml, entry.name, row, column));
            }
        });
        return builder.take();
    }

    ZipArchive &archive_;
    std::filesystem::path file_;
    WorkbookParts parts_;
};

} // namespace

// Only the workbook part is checked; the other parts are checked when they are read.
bool isXlsx(const ZipArchive &archive)
{
    return archive.contains("xl/workbook.xml");
}

WorkbookSheet readXlsx(ZipArchive &archive, const std::filesystem::path &file)
{
    return XlsxReader(archive, file).read();
}

} // namespace quorinth
