// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatTable.h"
#include "formats/KvtmlReader.h"
#include "formats/MoodleXmlQuestions.h"
#include "formats/WorkbookSource.h"
#include "import/ContentImport.h"
#include "support/WorkbookFiles.h"
#include "text/RuntimeError.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorinth
{
namespace
{

// Joins times copies of text; a count of zero or less gives an empty string.
std::string repeated(const std::string &text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// levels opening tags, then as many closing ones, so the nesting is levels deep.
std::string nested(const std::string &open, const std::string &close, int levels)
{
    return repeated(open, levels) + repeated(close, levels);
}

// A string cell whose paragraph may hold markup, such as text:s runs of spaces, besides plain
// text.
std::string odsCell(const std::string &text)
{
    return "<table:table-cell office:value-type=\"string\"><text:p>" + text +
           "</text:p></table:table-cell>";
}

// The one question expected wherever a file is read in spite of the odd markup around it.
const std::string kOdsRow =
    "<table:table-row>" + odsCell("Capital of France") + odsCell("Paris") + "</table:table-row>";

// A single sheet named Sheet1, the name the messages quote.
std::string odsTable(const std::string &rows)
{
    return odsWith("<table:table table:name=\"Sheet1\">" + rows + "</table:table>");
}

// Two inline-string cells, a and b, with no r attribute, so their place follows from their order.
const std::string kXlsxCells =
    "<c t=\"inlineStr\"><is><t>a</t></is></c><c t=\"inlineStr\"><is><t>b</t></is></c>";

// A sheet whose cell A1 refers to shared string index, of a list of one.
std::string sharedStringAt(const std::string &index)
{
    // The list holds one string, so any index but 0 refers to nothing.
    return xlsxWith("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>" + index + "</v></c></row>",
                    "<sst><si><t>first</t></si></sst>");
}

std::string moodleXml(const std::string &inside)
{
    return "<?xml version=\"1.0\"?>\n<quiz>" + inside + "</quiz>\n";
}

std::string kvtml(const std::string &clue, const std::string &answer)
{
    // Translation 0 holds the clue and translation 1 the answer.
    return "<?xml version=\"1.0\"?>\n<kvtml><entries><entry><translation id=\"0\"><text>" + clue +
           "</text></translation><translation id=\"1\"><text>" + answer +
           "</text></translation></entry></entries></kvtml>\n";
}

// An element with that many attributes of its own, besides any namespace declarations.
std::string attributes(int count)
{
    // Names a0, a1 and so on never repeat, so only the count of attributes can be at fault.
    std::string all;
    for (int i = 0; i < count; ++i)
        all += " a" + std::to_string(i) + "=\"1\"";
    return all;
}

struct HostileFile {
    const char *name;
    // The message must quote this name followed by ": ".
    const char *file; // named so, with its kind's extension
    // A function, so that the bytes, megabytes in some cases, are built only when their case runs.
    std::string (*bytes)();
    // Any part of the message, which must contain it.
    const char *said; // in the refusal, or the first finding, after the file's name
};

void PrintTo(const HostileFile &file, std::ostream *out)
{
    *out << file.name;
}

class HostileFiles : public ::testing::TestWithParam<HostileFile>
{
};

// Each is refused, or its cell named, at little cost in memory and time whatever it would expand
// to; nothing overflows on the way (the sanitized build checks that too).
TEST_P(HostileFiles, AreRefusedNamingTheFileAndWhatIsWrong)
{
    // Filled from a thrown RuntimeError or from the first finding; stays empty if neither comes,
    // so both checks below fail.
    std::string said;
    try {
        const ImportSource source = parseImportSource(GetParam().bytes(), GetParam().file, {});
        said = source.findings.empty() ? "" : formatFinding(source.findings.front());
    } catch (const RuntimeError &error) {
        said = error.what();
    }
    // The file must be named, with its colon, as well as the fault.
    EXPECT_NE(said.find(std::string(GetParam().file) + ": "), std::string::npos) << said;
    EXPECT_NE(said.find(GetParam().said), std::string::npos) << said;
}

// The last argument names each instance after its name field, so those names must stay unique and
// usable as gtest names.
INSTANTIATE_TEST_SUITE_P(
    Import, HostileFiles,
    ::testing::Values(
        // Copies of text: one shared string in many cells, blanks written as a count, repeats.
        HostileFile{"SharedStringCopiedIntoEveryCell", "book.xlsx",
                    [] {
                        // The file holds the 100,000 characters once, but 2000 rows of two cells
                        // each refer to them, 4000 copies or 400 million characters in all.
                        return xlsxWith(repeated("<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>0</v>"
                                                 "</c></row>",
                                                 2000),
                                        "<sst><si><t>" + std::string(100'000, 'x') +
                                            "</t></si></sst>");
                    },
                    "too large to import"},
        HostileFile{
            "EmptySharedStringsByTheMillion", "book.xlsx",
            [] { return xlsxWith(kXlsxCells, "<sst>" + repeated("<si/>", 1'100'000) + "</sst>"); },
            "too large to import"},
        HostileFile{"BlanksWrittenAsACount", "book.ods",
                    [] {
                        // 40,000 runs of 1000 spaces would expand to 40 million spaces in one
                        // cell.
                        return odsTable("<table:table-row>" +
                                        odsCell(repeated("<text:s text:c=\"1000\"/>", 40'000)) +
                                        "</table:table-row>");
                    },
                    "too large to import"},
        HostileFile{
            "CellRepeatedOverRowsAndColumns", "book.ods",
            [] {
                // 3000 rows of 64 cells, each a million spaces, would expand to about 192 billion
                // characters.
                return odsTable(
                    "<table:table-row table:number-rows-repeated=\"3000\"><table:table-cell "
                    "table:number-columns-repeated=\"64\" office:value-type=\"string\">"
                    "<text:p>" +
                    repeated("<text:s text:c=\"1000\"/>", 1000) +
                    "</text:p></table:table-cell></table:table-row>");
            },
            "too large to import"},
        // Nesting and namespaces, which cost Qt's reader time with the square of their number.
        HostileFile{"RowGroupsNestedDeeperThanTheStack", "book.ods",
                    [] {
                        // 20,000 levels against the limit of 256 quoted in the message.
                        return odsTable(
                            nested("<table:table-row-group>", "</table:table-row-group>", 20'000));
                    },
                    "content.xml is damaged (line 1: elements nested more than 256 deep"},
        HostileFile{"NamespaceAtEveryLevelOfASheet", "book.xlsx",
                    [] { return xlsxWith(nested("<a xmlns:p=\"u\">", "</a>", 20'000)); },
                    "sheet1.xml is damaged (line 1: more than 128 namespace declarations"},
        HostileFile{"NamespaceAtEveryLevelOfAQuestionBank", "bank.xml",
                    [] { return moodleXml(nested("<a xmlns:p=\"u\">", "</a>", 50'000)); },
                    "line 2: more than 128 namespace declarations"},
        HostileFile{"ThousandsOfNamespacesOnOneElement", "book.ods",
                    [] {
                        // 5000 declarations on one element, against the limit of 128.
                        std::string declarations;
                        for (int i = 0; i < 5000; ++i)
                            declarations += " xmlns:q" + std::to_string(i) + "=\"u\"";
                        return odsTable("<a" + declarations + "/>" + kOdsRow);
                    },
                    "more than 128 namespace declarations"},
        HostileFile{"AttributesByTheThousand", "bank.xml",
                    [] { return moodleXml("\n<question" + attributes(20'000) + "/>"); },
                    "line 3: an element has more than 100 attributes"},
        HostileFile{"DocumentTypeWithAttributeDefaults", "words.kvtml",
                    [] {
                        return "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ATTLIST kvtml a "
                               "CDATA \"1\">]>\n" +
                               kvtml("a", "b");
                    },
                    "line 2: it declares a document type (DTD) of its own"},
        // Counts past any quiz, and numbers past any sheet.
        HostileFile{"MoreSheetsThanAnyQuiz", "book.xlsx",
                    [] {
                        // 257 sheets, one past the limit; all share one relation id, since the
                        // count alone is refused.
                        return zipOf(
                            {{"xl/workbook.xml", "<workbook><sheets>" +
                                                     repeated("<sheet name=\"S\" r:id=\"rId1\" "
                                                              "xmlns:r=\"r\"/>",
                                                              257) +
                                                     "</sheets></workbook>"}});
                    },
                    "more than 256 sheets"},
        HostileFile{"MoreTablesThanAnyQuiz", "book.ods",
                    [] { return odsWith(repeated("<table:table table:name=\"S\"/>", 257)); },
                    "more than 256 sheets"},
        HostileFile{"RowPastAnyInt", "book.xlsx",
                    [] { return xlsxWith("<row r=\"2147483648\">" + kXlsxCells + "</row>"); },
                    "its sheet Sheet1 has a row numbered 2147483648, past the last row"},
        HostileFile{"RowAfterTheLast", "book.xlsx",
                    [] {
                        // 1048576 is the last row allowed; the next row, with no r attribute,
                        // takes the number after it, 1048577.
                        return xlsxWith("<row r=\"1048576\">" + kXlsxCells + "</row><row>" +
                                        kXlsxCells + "</row>");
                    },
                    "a row numbered 1048577"},
        HostileFile{"RepeatedRowsPastAnyInt", "book.ods",
                    [] {
                        // Two runs of 2147483647 rows add up past any int, and the text row after
                        // them lies past the last row.
                        return odsTable(repeated("<table:table-row table:number-rows-repeated="
                                                 "\"2147483647\"><table:table-cell/>"
                                                 "</table:table-row>",
                                                 2) +
                                        kOdsRow);
                    },
                    "its sheet Sheet1 has text past row 1048576"},
        // A cell that refers to no shared string is damaged, not empty or the first string.
        HostileFile{"NegativeSharedStringNumber", "book.xlsx", [] { return sharedStringAt("-1"); },
                    "error: Sheet1!A1: it refers to shared text number -1, which the workbook "
                    "does not have"},
        HostileFile{"SharedStringNumberThatIsNoNumber", "book.xlsx",
                    [] { return sharedStringAt("abc"); },
                    "Sheet1!A1: it refers to shared text number abc"},
        HostileFile{"SharedStringNumberPastTheList", "book.xlsx",
                    [] { return sharedStringAt("1"); },
                    "Sheet1!A1: it refers to shared text number 1,"}),
    [](const ::testing::TestParamInfo<HostileFile> &info) { return info.param.name; });

using Records = std::vector<std::vector<std::string>>;

struct ReadFile {
    const char *name;
    std::string (*bytes)();
    // Each record's fields as the reader gives them, with nothing cut or added.
    Records expected; // each record's fields
};

void PrintTo(const ReadFile &file, std::ostream *out)
{
    *out << file.name;
}

class FilesNearTheLimits : public ::testing::TestWithParam<ReadFile>
{
};

// What a real file can have is read as the sheet shows it: the limits leave it alone, and odd
// part names or empty values mislead no one.
TEST_P(FilesNearTheLimits, AreReadAsTheyShow)
{
    // The name "book" has no extension, so the reader is chosen by content, and looksLikeWorkbook
    // decides whether it is taken as a binary workbook.
    const std::string bytes = GetParam().bytes();
    const SourceInput input{"book", bytes, bytes};
    const FormatReader *reader = recognisingReader(input, looksLikeWorkbook(bytes));
    ASSERT_NE(reader, nullptr);
    Records read;
    SourceTable table;
    // True each time, so every record is read.
    reader->read(input, table, [&read](SourceRecord &&record) {
        read.push_back(std::move(record.fields));
        return true;
    });
    EXPECT_EQ(read, GetParam().expected);
}

// Style 0 has the general format and style 1 the built-in format 14, which the expected results
// show as dates.
const std::string kDateStyles =
    "<styleSheet><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";

// Each row is a text cell "d" followed by a cell in style 1 holding the serial as written.
std::string dateCells(const std::vector<std::string> &serials)
{
    std::string rows;
    for (const std::string &serial : serials)
        rows += "<row><c t=\"inlineStr\"><is><t>d</t></is></c><c s=\"1\"><v>" + serial +
                "</v></c></row>";
    return rows;
}

// Shared strings 0, 1 and 2, in that order.
const std::string kStrings = "<sst><si><t>Capital of France</t></si><si><t>Paris</t></si><si><t>"
                             "Capital of Italy</t></si></sst>";
// Left open so that callers can add cells before closing the row.
const std::string kFrance =
    "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>";

// A workbook of one row, with its parts named as rename makes their names.
std::string renamedParts(std::string (*rename)(std::string))
{
    // The parts are listed first, so they can be renamed before they are packed.
    ZipMembers parts = xlsxParts(kFrance + "</row>", kStrings);
    for (auto &[name, bytes] : parts)
        name = rename(name);
    return zipOf(parts);
}

INSTANTIATE_TEST_SUITE_P(
    Import, FilesNearTheLimits,
    ::testing::Values(
        // A serial that is no date of a four-digit year is the number it is.
        ReadFile{"DateSerialsPastAnyDate",
                 [] {
                     // Values that are not finite, or too large, show as numbers. 2958465 is still
                     // a date, 9999-12-31, while 2958466 stays a number. 25569.75 shows as
                     // 1970-01-01 because the date format hides its time.
                     return xlsxWith(dateCells({"NaN", "inf", "-inf", "1e300", "-1e300", "2958465",
                                                "2958466", "25569.75"}),
                                     "<sst/>", kDateStyles);
                 },
                 {{"d", "nan"},
                  {"d", "inf"},
                  {"d", "-inf"},
                  {"d", "1e+300"},
                  {"d", "-1e+300"},
                  {"d", "9999-12-31"},
                  {"d", "2958466"},
                  {"d", "1970-01-01"}}},
        // Parts named as some writers name them, found as spreadsheet programs find them.
        ReadFile{"PartsInOtherCapitals",
                 [] {
                     // The shared strings part takes a capital S; every other part keeps its name
                     // after the first three characters, under "XL/".
                     return renamedParts([](std::string name) {
                         return name == "xl/sharedStrings.xml" ? "xl/SharedStrings.xml"
                                                               : "XL/" + name.substr(3);
                     });
                 },
                 {{"Capital of France", "Paris"}}},
        ReadFile{"PartsWithBackslashes",
                 [] {
                     // Every slash in a part's name becomes a backslash.
                     return renamedParts([](std::string name) {
                         std::ranges::replace(name, '/', '\\');
                         return name;
                     });
                 },
                 {{"Capital of France", "Paris"}}},
        // An empty value is an empty cell: no shared string 0, no FALSE.
        ReadFile{"EmptyValues",
                 [] {
                     // C1, an empty shared-string value, and D1, an empty boolean, give no fields,
                     // so row 1 keeps two. B2 leaves row 2 with its clue alone.
                     return xlsxWith(kFrance +
                                         "<c r=\"C1\" t=\"s\"><v/></c><c r=\"D1\" t=\"b\"><v>"
                                         "</v></c></row><row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v>"
                                         "</c><c r=\"B2\" t=\"s\"><v/></c></row>",
                                     kStrings);
                 },
                 {{"Capital of France", "Paris"}, {"Capital of Italy"}}},
        ReadFile{"RowGroupsNestedAsDeepAsAllowed",
                 [] {
                     // 200 levels, within the limit of 256.
                     return odsTable(
                         nested("<table:table-row-group>", "</table:table-row-group>", 200) +
                         kOdsRow);
                 },
                 {{"Capital of France", "Paris"}}},
        // LibreOffice fills a sheet to its last row with empty repeated rows.
        ReadFile{"TextInTheLastRow",
                 [] {
                     // The text row is row 1048576, the last. The 1048576 empty rows after it
                     // carry no text, so they are not text past the last row.
                     return odsTable("<table:table-row table:number-rows-repeated=\"1048575\">"
                                     "<table:table-cell/></table:table-row>" +
                                     kOdsRow +
                                     "<table:table-row table:number-rows-repeated=\"1048576\">"
                                     "<table:table-cell/></table:table-row>");
                 },
                 {{"Capital of France", "Paris"}}},
        // Markup that only looks like attributes (in text, comments, CDATA, values) is not
        // counted as any; namespace declarations are counted apart.
        ReadFile{"AttributesThatAreText",
                 [] {
                     // 150 attributes, over the limit of 100, but only inside a comment and CDATA;
                     // x's value holds 150 " y=>" pieces that are text too.
                     const std::string tag = "<p" + attributes(150) + ">";
                     return moodleXml("<!--" + tag + "-->\n<question type=\"shortanswer\" x=\"" +
                                      repeated(" y=>", 150) + "\"><questiontext><text><![CDATA[" +
                                      tag +
                                      "Capital of France]]></text></questiontext><answer "
                                      "fraction=\"100\"><text>Paris</text></answer></question>");
                 },
                 {{"Capital of France", "Paris"}}},
        ReadFile{"LibreOfficeRootDeclarations",
                 [] {
                     // 120 declarations, under 128, beside 100 ordinary attributes, exactly at the
                     // limit, since only more than 100 is refused.
                     std::string declarations;
                     for (int i = 0; i < 120; ++i)
                         declarations +=
                             " xmlns:n" + std::to_string(i) + "=\"u" + std::to_string(i) + "\"";
                     return odsTable("<a" + declarations + attributes(100) + "/>" + kOdsRow);
                 },
                 {{"Capital of France", "Paris"}}}),
    [](const ::testing::TestParamInfo<ReadFile> &info) { return info.param.name; });

// UTF-16 with its byte order mark, as Windows' editors save it.
std::string utf16(const std::string &utf8)
{
    // The UTF-16 code units are copied from memory two bytes each, after the FF FE byte order
    // mark.
    const QString text = QString::fromStdString(utf8);
    return std::string("\xFF\xFE", 2) + std::string(reinterpret_cast<const char *>(text.utf16()),
                                                    static_cast<std::size_t>(text.size()) * 2);
}

// The reader takes the text a piece at a time: a character across a piece's end comes whole,
// whichever of its bytes, or in UTF-16 of its surrogates, the piece ends at.
TEST(XmlReadInPieces, KeepsCharactersWhole)
{
    for (const bool wide : {false, true}) {
        // Offsets 0 to 3 shift the four-byte characters, so a piece can end at each of their
        // bytes.
        for (std::size_t offset = 0; offset < 4; ++offset) {
            SCOPED_TRACE((wide ? "UTF-16, offset " : "UTF-8, offset ") + std::to_string(offset));
            // 600,000 characters of four bytes, 2.4 MB in UTF-8, so reading spans many pieces; in
            // UTF-16 each is a surrogate pair.
            const std::string clue =
                std::string(offset, 'x') + repeated("\xF0\x9F\x98\x80", 600'000);
            const std::string bytes = wide ? utf16(kvtml(clue, "a")) : kvtml(clue, "a");
            std::vector<std::string> fields;
            std::vector<Finding> findings;
            // Called directly on the bytes, without recognition; the findings are collected but
            // not checked.
            readKvtml(bytes, "words.kvtml", findings, [&fields](SourceRecord &&record) {
                fields = std::move(record.fields);
                return true;
            });
            // Not EXPECT_EQ: the clue is megabytes long.
            EXPECT_TRUE(fields == std::vector<std::string>({clue, "a"}));
        }
    }
}

} // namespace
} // namespace quorinth
