// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ContentImport.h"
#include "support/WorkbookFiles.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorinth
{
namespace
{

using Rows = std::vector<std::pair<std::string, std::string>>;

// Fixture workbooks are looked up under the workbooks directory of the path that
// QUORINTH_IMPORT_DATA_DIR names.
const std::filesystem::path kData(QUORINTH_IMPORT_DATA_DIR);

// Keeps only each row's clue and answer, in order, so a comparison fails and prints on just those
// two texts.
Rows rowsOf(const ImportSource &source)
{
    Rows rows;
    for (const ImportRow &row : source.rows)
        rows.emplace_back(row.clue, row.answer);
    return rows;
}

// Reads the whole file unformatted, and binary mode keeps every byte as it is; a file that cannot
// be opened gives an empty string.
std::string bytesOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// One saved workbook to read: its name under the workbooks directory, the rows it must give, and
// the findings it must report once their path is cut off.
struct LibreOfficeBook {
    const char *name;
    Rows expected;                 // empty: the rows of the CSV that shownBy names
    const char *shownBy = nullptr; // the CSV the workbook was made from when not given
    // Each finding's formatted text after the workbook's path, as in kNoteBeside; it is empty when
    // the workbook must read without a finding.
    std::vector<std::string> said = {};
};

void PrintTo(const LibreOfficeBook &book, std::ostream *out)
{
    *out << book.name;
}

class LibreOfficeWorkbooks : public ::testing::TestWithParam<LibreOfficeBook>
{
};

// The same sheet saved by LibreOffice in each format gives what its CSV gives, so the board and
// clues are the same; numbers and dates read as the sheet shows them.
TEST_P(LibreOfficeWorkbooks, ReadAsTheSheetShowsIt)
{
    const std::filesystem::path book = kData / "workbooks" / GetParam().name;
    const ImportSource source = readImportSource(book, {});
    Rows expected = GetParam().expected;
    // An empty expectation is filled from a CSV. capitals-40.xlsx is compared with
    // capitals-40.csv. dates-times.ods, whose shownBy is set, is compared with
    // dates-times-shown.csv, because replace_filename swaps the whole name.
    if (expected.empty()) {
        std::filesystem::path csv = book;
        csv.replace_extension(".csv");
        if (GetParam().shownBy != nullptr)
            csv.replace_filename(GetParam().shownBy);
        expected = rowsOf(readImportSource(csv, {}));
    }
    EXPECT_EQ(rowsOf(source), expected) << describeSource(source);
    std::vector<std::string> said;
    for (const Finding &finding : source.findings)
        said.push_back(formatFinding(finding).substr(book.string().size()));
    EXPECT_EQ(said, GetParam().said);
}

// The cells read as the sheet shows them: a year as a whole number, a date as YYYY-MM-DD, and a
// third to fifteen significant digits.
const Rows kNumbersAndDates{{"Year the Berlin Wall fell", "1989"},
                            {"Date of the first Moon landing", "1969-07-20"},
                            {"Half as a decimal", "0.5"},
                            {"A third", "0.333333333333333"},
                            {"Capital of France", "Paris"}};

const Rows kCapitals{{"France", "Paris"}, {"Italy", "Rome"}, {"Spain", "Madrid"}};
// The note at E6 lies beside the table at B3, whose clue and answer columns are B and C, so it is
// reported by its cell and left out.
const std::vector<std::string> kNoteBeside{
    ": warning: offset-table!E6: this row has text only beside the clue's and the answer's "
    "columns (B and C); it is left out, and so is every other such row"};

INSTANTIATE_TEST_SUITE_P(
    SavedByLibreOffice, LibreOfficeWorkbooks,
    ::testing::Values(LibreOfficeBook{"capitals-40.xlsx", {}},
                      LibreOfficeBook{"capitals-40.ods", {}},
                      LibreOfficeBook{"capitals-40.xls", {}},
                      LibreOfficeBook{"capitals-80.xlsx", {}},
                      LibreOfficeBook{"numbers-dates.xlsx", kNumbersAndDates},
                      LibreOfficeBook{"numbers-dates.ods", kNumbersAndDates},
                      LibreOfficeBook{"numbers-dates.xls", kNumbersAndDates},
                      // Formulas, dates, times, an empty first sheet, a chart on the sheet.
                      LibreOfficeBook{"formulas-dates.xls", {}},
                      // Times as LibreOffice's own CSV export shows them, dates as YYYY-MM-DD.
                      LibreOfficeBook{"dates-times.xlsx", {}, "dates-times-shown.csv"},
                      LibreOfficeBook{"dates-times.ods", {}, "dates-times-shown.csv"},
                      // A table at B3, and a note beside it in E6.
                      LibreOfficeBook{"offset-table.xlsx", kCapitals, nullptr, kNoteBeside},
                      LibreOfficeBook{"offset-table.ods", kCapitals, nullptr, kNoteBeside},
                      // A quiz template's header names the columns; the number picks an option.
                      LibreOfficeBook{"quiz-template.xlsx",
                                      {{"Capital of France", "Paris"},
                                       {"Capital of Italy", "Rome"},
                                       {"Capital of Spain", "Madrid"}}}));

// The 80 rows of this workbook must split into two sets; the findings that splitIntoSets fills in
// are not checked here.
TEST(Workbooks, EightyRowsMakeTwoSets)
{
    const std::filesystem::path book = kData / "workbooks" / "capitals-80.xlsx";
    std::vector<Finding> findings;
    const auto sets = splitIntoSets(readImportSource(book, {}).rows, book, findings);
    EXPECT_EQ(sets.size(), 2U);
}

// As Excel writes a workbook: an empty first sheet, shared strings, a date, a formula's cached
// value, rich text and a hidden row.
TEST(Workbooks, ExcelStyleWorkbookFromItsFirstSheetWithCells)
{
    // The process id in the name keeps runs of this test at the same time from writing to one
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("excel-" + std::to_string(getpid()) + ".xlsx");
    // libxlsxwriter counts rows and columns from zero, so row 0 is the sheet's first row. Row 2 is
    // left empty, and the expected rows show that it gives no row.
    lxw_workbook *workbook = workbook_new(file.c_str());
    workbook_add_worksheet(workbook, "Empty");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Quiz");
    // The Notes sheet gets a cell so that two sheets have cells; the Empty sheet has none, and
    // Quiz is the first sheet with cells.
    workbook_add_worksheet(workbook, "Notes");
    worksheet_write_string(workbook_get_worksheet_by_name(workbook, "Notes"), 0, 0, "x", nullptr);
    lxw_format *date = workbook_add_format(workbook);
    format_set_num_format(date, "dd/mm/yyyy");
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    worksheet_write_string(sheet, 0, 0, "Moon landing", nullptr);
    // The date is stored with a dd/mm/yyyy format but must read as 1969-07-20.
    lxw_datetime landing{1969, 7, 20, 0, 0, 0};
    worksheet_write_datetime(sheet, 0, 1, &landing, date);
    worksheet_write_string(sheet, 1, 0, "Six times seven", nullptr);
    // The formula is written with 42 as its cached value, and 42 is what the read must give.
    worksheet_write_formula_num(sheet, 1, 1, "=6*7", nullptr, 42);
    // Each run pairs a format with its text. The field takes a non-const char pointer, hence the
    // casts, and the list of runs ends with a null pointer.
    lxw_rich_string_tuple capital{bold, const_cast<char *>("Capital ")};
    lxw_rich_string_tuple rest{nullptr, const_cast<char *>("of France")};
    lxw_rich_string_tuple *runs[] = {&capital, &rest, nullptr};
    worksheet_write_rich_string(sheet, 3, 0, runs, nullptr);
    worksheet_write_string(sheet, 3, 1, "Paris", nullptr);
    // The fields are hidden, outline level and collapsed. Row index 3, the Capital of France row,
    // is hidden, yet it must still be read, with its two runs joined.
    lxw_row_col_options hidden{LXW_TRUE, 0, LXW_FALSE};
    worksheet_set_row_opt(sheet, 3, LXW_DEF_ROW_HEIGHT, nullptr, &hidden);
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    const ImportSource source = readImportSource(file, {});
    // The file is removed before the checks, so a failing check does not leave it behind.
    std::filesystem::remove(file);
    EXPECT_EQ(rowsOf(source), (Rows{{"Moon landing", "1969-07-20"},
                                    {"Six times seven", "42"},
                                    {"Capital of France", "Paris"}}));
    // Three sheets were added, yet the description counts two, leaving out the one with no cells.
    EXPECT_NE(describeSource(source).find("\"Quiz\", the first of 2 sheets"), std::string::npos)
        << describeSource(source);
}

// A workbook problem is named by its sheet and cell where a CSV would give a line. Row 2 holds a
// clue in A2 but nothing in B2, so the error names Sheet1!B2.
TEST(Workbooks, ProblemsAreNamedByTheirCell)
{
    const ImportSource source = parseImportSource(
        xlsxWith("<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c></row>", "<sst><si><t>Lonely "
                                                                        "clue</t></si></sst>"),
        "book.xlsx", {});
    ASSERT_EQ(source.findings.size(), 1U);
    EXPECT_EQ(formatFinding(source.findings[0]),
              "book.xlsx: error: Sheet1!B2: this row has no answer (the clue goes in the first "
              "column and the answer in the second)");

    // A formula in B7 with no cached value gives nothing to read. Only the start of the sentence,
    // which names the cell, is compared.
    const ImportSource uncached = parseImportSource(
        xlsxWith("<row r=\"7\"><c r=\"A7\" t=\"inlineStr\"><is><t>Sum</t></is></c>"
                 "<c r=\"B7\"><f>1+1</f></c></row>"),
        "book.xlsx", {});
    ASSERT_EQ(uncached.findings.size(), 1U);
    EXPECT_EQ(uncached.findings[0].sentence.substr(0, 26), "Sheet1!B7: its formula has");
}

// A file that must be refused, and a piece of text that the refusal's sentence must contain.
struct Refusal {
    const char *what;
    std::string bytes;
    const char *named; // in the message
};

void PrintTo(const Refusal &refusal, std::ostream *out)
{
    *out << refusal.what;
}

class RefusedFiles : public ::testing::TestWithParam<Refusal>
{
};

// Each is refused before it costs much memory or time, with what is wrong named.
TEST_P(RefusedFiles, AreNamedForWhatIsWrong)
{
    // The parse must throw RuntimeError. Returning counts as a failure, and an exception of any
    // other type escapes to the test framework.
    try {
        parseImportSource(GetParam().bytes, "book", {});
        ADD_FAILURE() << "not refused";
    } catch (const RuntimeError &error) {
        EXPECT_NE(error.sentence().find(GetParam().named), std::string::npos) << error.sentence();
    }
}

// A workbook part whose ZIP headers promise 10 bytes where 4,000 unpack: a bomb that lies.
std::string understatedPart()
{
    std::string bytes = zipOf({{"xl/workbook.xml", "<workbook>" + std::string(4000, ' ')}});
    // The one part is 4,010 bytes. In the ZIP format, the four bytes at offset 22 past the local
    // header's signature, and at offset 24 past the central directory's, hold the unpacked size.
    // Each is overwritten with 10, little-endian, and the explicit length keeps the zero bytes.
    for (const auto &[signature, offset] : {std::pair{"PK\x03\x04", 22}, {"PK\x01\x02", 24}})
        bytes.replace(bytes.find(signature) + offset, 4, std::string("\x0A\0\0\0", 4));
    return bytes;
}

std::string truncatedWorkbook()
{
    // Half of a real workbook keeps its first bytes but loses its end, which is where a ZIP file
    // keeps its central directory.
    const std::string whole = bytesOf(kData / "workbooks" / "capitals-40.xlsx");
    return whole.substr(0, whole.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedFiles,
    ::testing::Values(
        // 40 MiB of zeros packs into about 40 KB.
        Refusal{"ZIP bomb", xlsxWith(std::string(40 << 20, ' ')), "ZIP bomb"},
        Refusal{"understated part", understatedPart(), "does not unpack to the size"},
        Refusal{"XML bomb",
                xlsxWith("", "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"aaaaaaaaaa\">"
                             "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]><sst><si><t>&b;"
                             "</t></si></sst>"),
                "document type (DTD)"},
        Refusal{"encrypted ZIP", zipOf({{"xl/workbook.xml", "<workbook/>"}}, "secret"),
                "encrypted"},
        Refusal{"password-protected xlsx",
                std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0') +
                    std::string("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32),
                "encrypted workbook"},
        Refusal{"truncated workbook", truncatedWorkbook(), "damaged or incomplete"},
        Refusal{"Word document", zipOf({{"word/document.xml", "<document/>"}}), "Word document"},
        Refusal{"picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "not text"}));

// Quizlet's export names its columns the other way round from a board: the term is the name.
TEST(HeaderColumns, PickTheColumnsTheyNameInAnyCaseAndSpacing)
{
    // The header names the clue column DEFINITION and the answer column term, in capitals and in
    // lower case, with blanks around. The # and Time limit columns are passed over, and no finding
    // is made.
    const ImportSource source = parseImportSource(
        "#,Time limit, DEFINITION ,term\n1,20,Capital of France,Paris\n", "quiz.csv", {});
    EXPECT_EQ(rowsOf(source), (Rows{{"Capital of France", "Paris"}}));
    EXPECT_TRUE(source.findings.empty());
}

} // namespace
} // namespace quorinth
