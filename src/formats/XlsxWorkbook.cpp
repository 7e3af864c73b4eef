// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/XlsxWorkbook.h"

#include "formats/CellNames.h"
#include "formats/FunctionReader.h"
#include "formats/ImportRefusal.h"
#include "formats/NumberFormat.h"
#include "formats/SafeXml.h"
#include "formats/WorkbookSource.h"
#include "text/RuntimeError.h"

#include <map>
#include <optional>
#include <vector>

namespace quorinth
{

namespace
{

// One per sheet element of xl/workbook.xml, in workbook order; member stays empty when the
// relationships part has no target for its id, and read() then passes the sheet over.
struct SheetEntry {
    std::string name;
    std::string id;     // of its relationship
    std::string member; // the ZIP member that holds it
};

// What the workbook's parts tell about reading a cell.
struct WorkbookParts {
    std::vector<SheetEntry> sheets;
    std::vector<std::string> sharedStrings;
    // One entry per xf inside cellXfs, in the part's order, so a cell's s attribute indexes it
    // directly; a style past the end shows its number in shortest form.
    std::vector<NumberFormat> styleFormats; // by a cell's style index
    bool mac1904 = false;
};

// Holds a reference to archive, which must outlive the reader. One TextBudget is spent on shared
// strings, styles and every sheet's builder alike.
class XlsxReader
{
public:
    XlsxReader(ZipArchive &archive, const std::filesystem::path &file)
        : archive_(archive)
        , file_(file)
        , budget_(file)
    {
    }

    WorkbookSheet read()
    {
        // The order matters: relationships are looked up by the ids readWorkbook collects, and
        // cells need the shared strings and style formats before any sheet is read.
        readWorkbook();
        readRelationships();
        readSharedStrings();
        readStyles();
        WorkbookSheet found{
            Message(QUORINTH_MESSAGE("quorinth::XlsxWorkbook", "an Excel workbook (.xlsx)")),
            {},
            0,
            {}};
        for (const SheetEntry &sheet : parts_.sheets) {
            // A sheet whose relationship was not found is skipped instead of refused.
            if (sheet.member.empty())
                continue;
            found.take(sheet.name, readSheet(sheet));
        }
        if (found.sheetsWithCells == 0)
            throw noSheetWithCells(file_);
        return found;
    }

private:
    [[noreturn]] void damaged(const std::string &member, const SafeXmlReader &xml) const
    {
        throw partDamaged(file_, member, xml.error());
    }

    // A missing member throws partMissing, so a required part is refused here and never read as
    // empty.
    std::string part(const std::string &member)
    {
        std::optional<std::string> bytes = archive_.read(member);
        if (!bytes)
            throw partMissing(file_, member);
        return std::move(*bytes);
    }

    // Parses member, calling onElement at every start element; a missing optional part is empty.
    template <typename OnElement>
    void parse(const std::string &member, bool optional, OnElement onElement)
    {
        // A missing optional part leaves the reader's defaults in place: no shared strings, no
        // style formats.
        if (optional && !archive_.contains(member))
            return;
        const std::string bytes = part(member);
        SafeXmlReader xml(bytes);
        // onElement may read further tokens itself (textRuns, skipCurrentElement), so the loop
        // resumes wherever the callback left the reader. It stops on Invalid too, and hasError
        // below then tells an error apart from the document's end.
        for (auto token = xml.readNext();
             token != QXmlStreamReader::Invalid && token != QXmlStreamReader::EndDocument;
             token = xml.readNext())
            if (token == QXmlStreamReader::StartElement)
                onElement(xml);
        if (xml.hasError())
            damaged(member, xml);
    }

    static std::string attribute(const SafeXmlReader &xml, QStringView name)
    {
        return xml.attribute(name).toStdString();
    }

    void readWorkbook()
    {
        parse("xl/workbook.xml", false, [this](SafeXmlReader &xml) {
            if (xml.name() == u"workbookPr") {
                const auto date1904 = xml.attribute(u"date1904");
                // Only "1" or "true" selects the 1904 date system; "0", "false" or no attribute
                // keeps the 1900 one.
                parts_.mac1904 = date1904 == u"1" || date1904 == u"true";
            } else if (xml.name() == u"sheet") {
                // Checked before the push, so there are never more than kMostSheets entries.
                if (parts_.sheets.size() == kMostSheets)
                    throw tooManySheets(file_);
                // r:id, the relationship's id.
                parts_.sheets.push_back({attribute(xml, u"name"), attribute(xml, u"id"), {}});
            }
        });
    }

    // The sheets' members, resolved against the xl/ folder; only the sheets' relationships are
    // kept, however many the part lists.
    void readRelationships()
    {
        // operator[] puts an empty target in for each sheet's id, so only those ids are matched
        // below and the map never grows past the number of sheets.
        std::map<std::string, std::string> targets;
        for (const SheetEntry &sheet : parts_.sheets)
            targets[sheet.id];
        parse("xl/_rels/workbook.xml.rels", true, [&targets](SafeXmlReader &xml) {
            if (xml.name() != u"Relationship")
                return;
            const auto target = targets.find(attribute(xml, u"Id"));
            if (target == targets.end())
                return;
            std::string member = attribute(xml, u"Target");
            // A relative target is under xl/: "worksheets/sheet1.xml" becomes
            // "xl/worksheets/sheet1.xml", while "/xl/worksheets/sheet2.xml" loses its slash. When
            // an Id appears twice, the last one wins.
            target->second = member.starts_with('/') ? member.substr(1) : "xl/" + member;
        });
        for (SheetEntry &sheet : parts_.sheets)
            sheet.member = targets[sheet.id];
    }

    // The text of the <t> elements inside the current element (rich text runs joined),
    // phonetic guides (<rPh>) left out.
    static std::string textRuns(SafeXmlReader &xml)
    {
        std::string text;
        // Runs until the depth falls below where it began, that is past the current element's end,
        // so the caller's parse loop carries on after it.
        for (const int depth = xml.depth(); xml.depth() >= depth;) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
                break;
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"t")
                text += xml.readElementText().toStdString();
            else if (xml.name() == u"rPh")
                xml.skipCurrentElement();
        }
        return text;
    }

    void readSharedStrings()
    {
        parse("xl/sharedStrings.xml", true, [this](SafeXmlReader &xml) {
            if (xml.name() != u"si")
                return;
            // Each si is kept, even an empty one, so that indices stay the positions in the part.
            std::string text = textRuns(xml);
            // Spent before the push, so the budget refuses a string before it is kept.
            budget_.spend(text.size() + TextBudget::kEntry);
            parts_.sharedStrings.push_back(std::move(text));
        });
    }

    void readStyles()
    {
        // Keyed by numFmtId; an xf finds a custom format only if its numFmt came earlier in the
        // part, since each xf looks it up as it is met.
        std::map<int, NumberFormat> customFormats;
        bool inCellFormats = false;
        parse("xl/styles.xml", true, [&](SafeXmlReader &xml) {
            if (xml.name() == u"numFmt") {
                budget_.spend(TextBudget::kEntry);
                customFormats[xml.attribute(u"numFmtId").toInt()] =
                    NumberFormat::ofCode(attribute(xml, u"formatCode"));
            } else if (xml.name() == u"cellStyleXfs" || xml.name() == u"dxfs") {
                // These also hold xf elements; turning collection off keeps their xfs out of the
                // cell styles.
                inCellFormats = false;
            } else if (xml.name() == u"cellXfs") {
                inCellFormats = true;
            } else if (xml.name() == u"xf" && inCellFormats) {
                budget_.spend(sizeof(NumberFormat));
                const int id = xml.attribute(u"numFmtId").toInt();
                const auto custom = customFormats.find(id);
                parts_.styleFormats.push_back(
                    custom == customFormats.end() ? NumberFormat::builtIn(id) : custom->second);
                // Skipping the xf's children (alignment, protection) keeps them from reaching this
                // callback.
                xml.skipCurrentElement();
            }
        });
    }

    // "B7" to its column; false when it is no cell reference.
    static bool parseReference(QStringView reference, int &column)
    {
        // "B7" gives column 2 and row 7; "AA10" gives 1*26+1 = 27. The 1 << 20 cap stops the sum
        // before it overflows; letters left over then make toInt fail, and the result is false.
        // "7" has no letters and is refused too, and so are lowercase letters.
        int letters = 0;
        column = 0;
        while (letters < reference.size() && reference[letters] >= u'A' &&
               reference[letters] <= u'Z' && column < 1 << 20)
            column = column * 26 + (reference[letters++].unicode() - u'A' + 1);
        bool isNumber = false;
        const int row = reference.mid(letters).toInt(&isNumber);
        return letters > 0 && isNumber && row > 0;
    }

    // The row's number: its r attribute, or the one after the row before. It is checked before
    // any sum, so that a number past the last row is refused instead of overflowing.
    int rowNumber(const QString &reference, int before, const std::string &sheet) const
    {
        bool isNumber = false;
        const qlonglong number = reference.toLongLong(&isNumber);
        // A missing, non-numeric or non-positive r follows the previous row: after row 5 it gives
        // 6. qlonglong keeps before + 1 from overflowing.
        const qlonglong row = isNumber && number > 0 ? number : qlonglong(before) + 1;
        if (row > kLastRow)
            throw cannotImport(file_,
                               Message(QUORINTH_MESSAGE("quorinth::XlsxWorkbook",
                                                        "its sheet %1 has a row numbered "
                                                        "%2, past the last row a sheet can "
                                                        "have (%3)"),
                                       {sheet, std::to_string(row), std::to_string(kLastRow)}));
        return static_cast<int>(row);
    }

    [[noreturn]] void refuseCell(const std::string &sheet, int row, int column,
                                 const Message &why) const
    {
        throw RuntimeError(file_, row, Message(kAtCell, {cellName(sheet, row, column), why}));
    }

    // The cell's text as the sheet shows it: a view of the shared string it refers to, or of
    // made. Reads to the end of the cell.
    std::string_view cellText(SafeXmlReader &xml, const std::string &sheet, int row, int column,
                              std::string &made)
    {
        // No t means a number; no s reads as 0 and so as style 0.
        const QString type = xml.attribute(u"t");
        const int style = xml.attribute(u"s").toInt();
        bool formula = false;
        std::optional<QString> value;
        made.clear();
        // Reads the children of c up to its end element, so the caller's parse loop resumes after
        // the cell.
        while (xml.readNextStartElement()) {
            if (xml.name() == u"v") {
                value = xml.readElementText();
            } else if (xml.name() == u"is") {
                made = textRuns(xml);
            } else {
                // Noted so that a formula with no cached v is refused below instead of being read
                // as empty.
                formula = formula || xml.name() == u"f";
                xml.skipCurrentElement();
            }
        }
        // An inline string wins even when a v is also present.
        if (type == u"inlineStr")
            return made;
        if (!value && formula)
            refuseCell(sheet, row, column, Message(kFormulaWithoutValue));
        // Whatever its type, a cell without a value is empty: "<v/>" is no shared string 0.
        if (!value || value->trimmed().isEmpty())
            return {};
        if (type == u"s") {
            bool isIndex = false;
            const qulonglong index = value->toULongLong(&isIndex);
            // With two shared strings, "2" is refused; the message quotes at most the first 20
            // characters of the value.
            if (!isIndex || index >= parts_.sharedStrings.size())
                refuseCell(sheet, row, column,
                           Message(kMissingSharedText, {value->left(20).toStdString()}));
            // A view into parts_.sharedStrings, which no longer changes once readSharedStrings is
            // done.
            return parts_.sharedStrings[index];
        }
        if (type == u"b")
            made = *value == u"1" ? "TRUE" : "FALSE";
        else if (type == u"str" || type == u"e")
            made = value->toStdString();
        else if (type == u"d")
            made = value->left(10).toStdString();
        else
            made = numberText(*value, style);
        // The view points into the caller's buffer, which the next cell's call clears, so it is
        // used before then.
        return made;
    }

    std::string numberText(const QString &value, int style) const
    {
        bool isNumber = false;
        const double number = value.toDouble(&isNumber);
        // A value that is not a number is kept as written.
        if (!isNumber)
            return value.toStdString();
        if (style < 0 || static_cast<std::size_t>(style) >= parts_.styleFormats.size())
            return shortestNumber(number);
        return parts_.styleFormats[static_cast<std::size_t>(style)].show(number, parts_.mac1904);
    }

    std::vector<SourceRecord> readSheet(const SheetEntry &entry)
    {
        SheetBuilder builder(file_, entry.name, budget_);
        // Row stays 0 until the first row element; column resets with each row, so a cell without
        // r becomes column 1 of its row.
        int row = 0;
        int column = 0;
        // One buffer is reused for every cell's made text.
        std::string made;
        parse(entry.member, false, [&](SafeXmlReader &xml) {
            if (xml.name() == u"row") {
                row = rowNumber(xml.attribute(u"r"), row, entry.name);
                column = 0;
            } else if (xml.name() == u"c") {
                int referencedColumn = 0;
                // A cell with no r, or one that is not a reference, goes one past the previous
                // cell.
                if (parseReference(xml.attribute(u"r"), referencedColumn))
                    column = referencedColumn;
                else
                    ++column;
                builder.put(row, column, cellText(xml, entry.name, row, column, made));
            }
        });
        return builder.take();
    }

    ZipArchive &archive_;
    std::filesystem::path file_;
    TextBudget budget_;
    WorkbookParts parts_;
};

} // namespace

bool isXlsx(const ZipArchive &archive)
{
    // Only the workbook part is asked for; zipHolds passes this test to the format's recognizer.
    return archive.contains("xl/workbook.xml");
}

WorkbookSheet readXlsx(ZipArchive &archive, const std::filesystem::path &file)
{
    return XlsxReader(archive, file).read();
}

const FormatReader &xlsxReader()
{
    static const FunctionReader reader(
        {QUORINTH_TEXT("quorinth::FormatTable", "Excel workbook"),
         {"xlsx"},
         {},
         {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
         FormatKind::Sheet,
         FormatInput::Bytes},
        [](const SourceInput &input) { return zipHolds(input.bytes, isXlsx); },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            // Each unpacked member is held to kLargestUnpacked.
            ZipArchive archive(input.bytes, input.file, kLargestUnpacked);
            passSheet(readXlsx(archive, input.file), table, sink);
        });
    return reader;
}

} // namespace quorinth
