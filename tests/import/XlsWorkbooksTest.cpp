// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/XlsWorkbook.h"
#include "support/WorkbookFiles.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace quorinth
{
namespace
{

// The records a cell is written in: its row and column (from 0) and its extended format.
std::string place(std::uint16_t row, std::uint16_t column, std::uint16_t format = 0)
{
    return littleEndian16(row) + littleEndian16(column) + littleEndian16(format);
}

std::string number(std::uint16_t row, std::uint16_t column, double value, std::uint16_t format = 0)
{
    return biffRecord(0x0203, place(row, column, format) + littleEndianDouble(value));
}

std::string rk(std::uint16_t row, std::uint16_t column, std::uint32_t value,
               std::uint16_t format = 0)
{
    return biffRecord(0x027E, place(row, column, format) + littleEndian32(value));
}

std::string label(std::uint16_t row, std::uint16_t column, const std::string &text)
{
    return biffRecord(0x0204, place(row, column) + text);
}

std::string labelSst(std::uint16_t row, std::uint16_t column, std::uint32_t index)
{
    return biffRecord(0x00FD, place(row, column) + littleEndian32(index));
}

// A formula whose value, as last computed, is result's 8 bytes; its tokens are left out.
std::string formula(std::uint16_t row, std::uint16_t column, const std::string &result,
                    std::uint16_t format = 0)
{
    return biffRecord(0x0006, place(row, column, format) + result + std::string(8, '\0'));
}

// A formula's value that is no number: 0 a text (in a STRING record next), 1 a boolean, 2 an
// error, 3 an empty text.
std::string valueOfKind(char kind, char value = 0)
{
    return std::string{kind, 0, value, 0, 0, 0, '\xFF', '\xFF'};
}

std::string sharedStrings(const std::vector<std::string> &strings)
{
    std::string data = littleEndian32(static_cast<std::uint32_t>(strings.size()));
    data += data;
    for (const std::string &string : strings)
        data += biffString(string);
    return biffRecord(0x00FC, data);
}

std::string extendedFormat(std::uint16_t format)
{
    return biffRecord(0x00E0, littleEndian16(0) + littleEndian16(format) + std::string(16, '\0'));
}

std::string chartPart(const std::string &records)
{
    return biffRecord(0x0809,
                      littleEndian16(0x0600) + littleEndian16(0x0020) + std::string(12, '\0')) +
           records + biffRecord(0x000A, "");
}

std::string utf16(std::u16string_view text)
{
    std::string bytes;
    for (const char16_t unit : text)
        bytes += littleEndian16(unit);
    return bytes;
}

std::string xls(const std::string &globals, const std::vector<BiffSheet> &sheets)
{
    return compoundFileOf({{"Workbook", biffWorkbook(8, globals, sheets)}});
}

std::string oneSheet(const std::string &records, const std::string &globals = "")
{
    return xls(globals, {{"Sheet1", 0, records}});
}

// Formats 164 and 165 of the workbook's own, then extended formats 0 to 5: General, its two, and
// Excel's built-in dates and times 14, 21 and 22.
const std::string kFormats =
    biffRecord(0x041E, littleEndian16(164) + biffString("yyyy\\-mm\\-dd")) +
    biffRecord(0x041E, littleEndian16(165) + biffString("[h]:mm:ss")) + extendedFormat(0) +
    extendedFormat(164) + extendedFormat(165) + extendedFormat(14) + extendedFormat(21) +
    extendedFormat(22);

std::string cellsOfEveryKind()
{
    const std::string mulRk =
        biffRecord(0x00BD, littleEndian16(3) + littleEndian16(0) + littleEndian16(0) +
                               littleEndian32(1989 << 2 | 2) + littleEndian16(3) +
                               littleEndian32(25404 << 2 | 2) + littleEndian16(1));
    return oneSheet(
        labelSst(0, 0, 0) + labelSst(0, 1, 1) + label(1, 0, biffString("Half")) +
            number(1, 1, 0.5) +
            // An integer, an integer in hundredths, a double's high half, a negative integer.
            rk(2, 0, 1989 << 2 | 2) + rk(2, 1, 12345 << 2 | 3) + rk(2, 2, 0x3FF80000) +
            rk(2, 3, static_cast<std::uint32_t>(-40) << 2 | 2) + mulRk +
            formula(4, 0, littleEndianDouble(42)) + formula(4, 1, valueOfKind(0)) +
            biffRecord(0x04BC, std::string(10, '\0')) + biffRecord(0x0207, biffString("Paris")) +
            formula(5, 0, valueOfKind(1, 1)) + formula(5, 1, valueOfKind(2, 0x07)) +
            formula(6, 0, valueOfKind(3)) + biffRecord(0x0205, place(6, 1) + std::string(2, '\0')) +
            biffRecord(0x0205, place(7, 0) + "\x2A\x01") + number(7, 1, 0.4375, 4) +
            number(8, 0, 25404.5, 5) + number(8, 1, 703115.0 / 86400, 2) + number(9, 0, 25404, 1) +
            label(9, 1, biffString(utf16(u"東京"), false, true)),
        kFormats + sharedStrings({"Capital of France", "Paris"}));
}

// Strings carried on into CONTINUE records: characters that change width there after a flags
// byte, rich text runs and phonetic data split without one, a string that starts a record.
std::string stringsAcrossRecords()
{
    const std::string first =
        littleEndian32(4) + littleEndian32(4) + littleEndian16(16) + '\0' + "Capital of ";
    const std::string second = '\x01' + utf16(u"Japan") + littleEndian16(5) + '\x0C' +
                               littleEndian16(1) + littleEndian32(3) + "Tokyo" +
                               std::string(2, '\0');
    const std::string third =
        std::string("\0\0abc", 5) + biffString("Sea") + littleEndian16(4) + '\x01';
    const std::string fourth = std::string(1, '\0') + "Nile";
    return oneSheet(labelSst(0, 0, 0) + labelSst(0, 1, 1) + labelSst(1, 0, 2) + labelSst(1, 1, 3),
                    biffRecord(0x00FC, first) + biffRecord(0x003C, second) +
                        biffRecord(0x003C, third) + biffRecord(0x003C, fourth));
}

// Excel 5 and 95 keep text in the code page of the workbook, and in a stream named "Book".
std::string excel95Workbook()
{
    const auto text = [](const std::string &bytes) {
        return littleEndian16(static_cast<std::uint16_t>(bytes.size())) + bytes;
    };
    const std::string globals = biffRecord(0x0042, littleEndian16(1251)) +
                                biffRecord(0x0022, littleEndian16(1)) +
                                biffRecord(0x041E, littleEndian16(164) + "\x05hh:mm") +
                                extendedFormat(0) + extendedFormat(14) + extendedFormat(164);
    const std::string cells =
        label(0, 0, text("Capital of Russia")) +
        biffRecord(0x00D6,
                   place(0, 1) + text("\xCC\xEE\xF1\xEA\xE2\xE0") + std::string("\x01\0\0", 3)) +
        label(1, 0, text("Moon landing")) + number(1, 1, 23942, 1) + label(2, 0, text("Bell")) +
        number(2, 1, 0.375, 2) + label(3, 0, text("Tea")) + formula(3, 1, valueOfKind(0)) +
        biffRecord(0x0207, text("\xD7\xE0\xE9"));
    return compoundFileOf({{"Book", biffWorkbook(5, globals, {{"Sheet1", 0, cells}})}});
}

// A chart sheet and a macro sheet before the first worksheet with cells, and a chart drawn on it
// between its cells.
std::string chartsAndMacros()
{
    return xls("", {{"Chart1", 2, biffRecord(0x1002, std::string(16, '\0'))},
                    {"Empty", 0, ""},
                    {"Macro1", 1, label(0, 0, biffString("macro"))},
                    {"Quiz", 0,
                     label(0, 0, biffString("Sun")) + label(0, 1, biffString("Star")) +
                         chartPart(biffRecord(0x1002, std::string(16, '\0'))) +
                         label(1, 0, biffString("Moon")) + label(1, 1, biffString("Satellite"))},
                    {"Notes", 0, label(0, 0, biffString("x"))}});
}

// Sheets that say they span a million rows and every column hold what their cells hold.
std::string sheetsDeclaringMillionsOfCells()
{
    const std::string dimensions =
        biffRecord(0x0200, littleEndian32(0) + littleEndian32(1'000'000) + littleEndian16(0) +
                               littleEndian16(256) + littleEndian16(0));
    const std::string cells =
        dimensions + label(0, 0, biffString("a")) + label(999'999 % 65536, 255, biffString("b"));
    return xls("", {{"A", 0, cells}, {"B", 0, cells}, {"C", 0, cells}, {"D", 0, cells}});
}

struct ReadXls {
    const char *name;
    std::string (*bytes)();
    std::vector<std::vector<std::string>> records;
    const char *sheet;
    int sheetsWithCells;
};

void PrintTo(const ReadXls &book, std::ostream *out)
{
    *out << book.name;
}

class XlsWorkbooks : public ::testing::TestWithParam<ReadXls>
{
};

TEST_P(XlsWorkbooks, ReadAsExcelShowsThem)
{
    const std::string bytes = GetParam().bytes();
    const WorkbookSheet sheet = readXls(bytes, "book.xls");
    std::vector<std::vector<std::string>> records;
    for (const SourceRecord &record : sheet.records)
        records.push_back(record.fields);
    EXPECT_EQ(records, GetParam().records);
    EXPECT_EQ(sheet.name, GetParam().sheet);
    EXPECT_EQ(sheet.sheetsWithCells, GetParam().sheetsWithCells);
}

INSTANTIATE_TEST_SUITE_P(
    Written, XlsWorkbooks,
    ::testing::Values(
        ReadXls{"CellsOfEveryKind",
                cellsOfEveryKind,
                {{"Capital of France", "Paris"},
                 {"Half", "0.5"},
                 {"1989", "123.45", "1.5", "-40"},
                 {"1989", "1969-07-20"},
                 {"42", "Paris"},
                 {"TRUE", "#DIV/0!"},
                 {"", "FALSE"},
                 {"#N/A", "10:30:00"},
                 {"1969-07-20 12:00", "195:18:35"},
                 {"1969-07-20", "東京"}},
                "Sheet1",
                1},
        ReadXls{"StringsAcrossRecords",
                stringsAcrossRecords,
                {{"Capital of Japan", "Tokyo"}, {"Sea", "Nile"}},
                "Sheet1",
                1},
        ReadXls{"Excel95Workbook",
                excel95Workbook,
                {{"Capital of Russia", "Москва"},
                 {"Moon landing", "1969-07-20"},
                 {"Bell", "09:00"},
                 {"Tea", "Чай"}},
                "Sheet1",
                1},
        ReadXls{"ChartsAndMacros",
                chartsAndMacros,
                {{"Sun", "Star"}, {"Moon", "Satellite"}},
                "Quiz",
                2},
        ReadXls{"SheetsDeclaringMillionsOfCells", sheetsDeclaringMillionsOfCells, {{"a"}}, "A", 4},
        ReadXls{"StreamWithoutAContainer",
                [] {
                    return biffWorkbook(8, "", {{"Sheet1", 0, label(0, 0, biffString("a"))}});
                },
                {{"a"}},
                "Sheet1",
                1}),
    [](const ::testing::TestParamInfo<ReadXls> &info) { return info.param.name; });

std::uint32_t doubleWordAt(const std::string &bytes, std::size_t at)
{
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, 4);
    return value;
}

// The Workbook stream of a compound file written by compoundFileOf (sectors of 512 bytes): its
// directory entry, where the allocation table is, and its chain of sectors.
struct StreamSectors {
    std::size_t entry = 0;
    std::size_t table = 0;
    std::vector<std::uint32_t> chain;
};

StreamSectors workbookSectors(const std::string &container)
{
    StreamSectors sectors;
    sectors.entry = (doubleWordAt(container, 0x30) + 1) * 512;
    while (container.compare(sectors.entry, 16, utf16(u"Workbook")) != 0)
        sectors.entry += 128;
    sectors.table = (doubleWordAt(container, 0x4C) + 1) * 512;
    for (std::uint32_t sector = doubleWordAt(container, sectors.entry + 0x74); sector < 0xFFFFFFF0;
         sector = doubleWordAt(container, sectors.table + 4 * sector))
        sectors.chain.push_back(sector);
    return sectors;
}

// A workbook of 5,000 bytes, in sectors of the allocation table rather than the small ones.
std::string largeWorkbook()
{
    return oneSheet(label(0, 0, biffString("a")) + biffRecord(0x0001, std::string(5000, '\0')));
}

// Its fifth sector leads back to its second: the chain never reaches its end.
std::string sectorsInALoop()
{
    std::string container = largeWorkbook();
    const StreamSectors sectors = workbookSectors(container);
    container.replace(sectors.table + 4 * sectors.chain[4], 4, littleEndian32(sectors.chain[1]));
    return container;
}

std::string streamOfGigabytes()
{
    std::string container = largeWorkbook();
    container.replace(workbookSectors(container).entry + 0x78, 4, littleEndian32(0xFFFFFFF0));
    return container;
}

struct RefusedXls {
    const char *name;
    std::string (*bytes)();
    const char *said; // in the refusal, after "cannot import book.xls: "
};

void PrintTo(const RefusedXls &book, std::ostream *out)
{
    *out << book.name;
}

class RefusedXlsWorkbooks : public ::testing::TestWithParam<RefusedXls>
{
};

// Each is refused at little cost, saying what is wrong; nothing is read past the file's bytes
// (the sanitized build checks that too).
TEST_P(RefusedXlsWorkbooks, SayWhatIsWrong)
{
    const std::string bytes = GetParam().bytes();
    try {
        readXls(bytes, "book.xls");
        ADD_FAILURE() << "not refused";
    } catch (const RuntimeError &error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().said), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedXlsWorkbooks,
    ::testing::Values(
        RefusedXls{"ProtectedByAPassword",
                   [] {
                       return oneSheet(label(0, 0, biffString("a")),
                                       biffRecord(0x002F, std::string(54, '\x01')));
                   },
                   "book.xls: it is an encrypted workbook (protected by a password); save it "
                   "without a password"},
        RefusedXls{"Excel4Workbook",
                   [] {
                       return biffRecord(0x0409, littleEndian16(0) + littleEndian16(0x0010) +
                                                     littleEndian16(0)) +
                              biffRecord(0x000A, "");
                   },
                   "book.xls: it is an Excel 4 (or older) workbook: save it in a newer format"},
        RefusedXls{"LabelClaimingSixtyThousandCharacters",
                   [] { return oneSheet(label(0, 0, littleEndian16(60'000) + '\0' + "short")); },
                   "it is damaged: a record is shorter than its contents"},
        RefusedXls{"RecordPastTheStream",
                   [] {
                       std::string stream =
                           biffWorkbook(8, "", {{"Sheet1", 0, label(0, 0, biffString("a"))}});
                       return stream.substr(0, stream.size() - 6);
                   },
                   "it is damaged: a record is cut short"},
        RefusedXls{"SheetWithoutItsEnd",
                   [] {
                       std::string stream =
                           biffWorkbook(8, "", {{"Sheet1", 0, label(0, 0, biffString("a"))}});
                       return stream.substr(0, stream.size() - 4);
                   },
                   "its sheet Sheet1 has no end"},
        RefusedXls{"SectorsInALoop", sectorsInALoop, "its Workbook stream ends before its size"},
        RefusedXls{"StreamOfGigabytes", streamOfGigabytes,
                   "it is a damaged Office file (it lists no stream that can be read)"},
        RefusedXls{"WordDocument",
                   [] {
                       return compoundFileOf({{"WordDocument", std::string(600, '\0')}});
                   },
                   "it is a Word document, not a workbook"},
        RefusedXls{"SharedStringPastTheTable",
                   [] { return oneSheet(labelSst(0, 1, 5), sharedStrings({"one"})); },
                   "book.xls:1: Sheet1!B1: it refers to shared text number 5, which the workbook "
                   "does not have"},
        RefusedXls{"RowOfNumbersOfTheWrongLength",
                   [] {
                       return oneSheet(biffRecord(
                           0x00BD, littleEndian16(0) + littleEndian16(0) + littleEndian16(0) +
                                       littleEndian32(2) + littleEndian16(7)));
                   },
                   "a row of numbers has the wrong length"},
        // Two sheets listed at one place: the BOUNDSHEET given says its sheet begins where sheet
        // S does, after the BOF (20 bytes), itself (13), S's (13) and EOF (4).
        RefusedXls{"SheetsAtOnePlace",
                   [] {
                       return xls(biffRecord(0x0085, littleEndian32(50) + std::string(2, '\0') +
                                                         biffString("B", true)),
                                  {{"S", 0, label(0, 0, biffString("a"))}});
                   },
                   "its sheet S is said to begin inside another part"},
        RefusedXls{"CodePageOfNoComputer",
                   [] {
                       return compoundFileOf(
                           {{"Book",
                             biffWorkbook(5, biffRecord(0x0042, littleEndian16(999)), {})}});
                   },
                   "its text is in code page 999, which cannot be read here"}),
    [](const ::testing::TestParamInfo<RefusedXls> &info) { return info.param.name; });

} // namespace
} // namespace quorinth
