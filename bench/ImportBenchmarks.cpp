// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "quorinth --import" on a spreadsheet of 500 rows (a set at its largest), as CSV and as .xls;
// and a column choice in the preview of a large workbook.
#include "content/ContentCheck.h"
#include "import/ContentImport.h"
#include "import/ContentWriter.h"
#include "import/ImportPreview.h"
#include "support/ContentDirectory.h"
#include "support/ContentText.h"
#include "support/WorkbookFiles.h"

#include <benchmark/benchmark.h>

#include <string>

namespace quorinth::bench
{
namespace
{

// 500 rows as LibreOffice saves them with semicolons: clues of about 70 characters, with commas
// and an accented word, every fifth in quotes because it holds a quote, CR LF line ends; 36
// answers.
std::string spreadsheet()
{
    std::string text = "\xEF\xBB\xBF";
    for (int k = 1; k <= 500; ++k) {
        const std::string clue = "Clue number " + std::to_string(k) +
                                 ", about the caf\xC3\xA9 and the river, as the book tells it";
        text += (k % 5 == 0 ? "\"" + clue + " \"\"here\"\"\"" : clue) + ";Name " +
                std::to_string((k - 1) % 36 + 1) + "\r\n";
    }
    return text;
}

// The same rows as Excel 97-2003 saves them (.xls), the accent in Latin-1.
std::string workbook97()
{
    std::vector<std::vector<std::string>> rows;
    for (int k = 1; k <= 500; ++k) {
        const std::string clue = "Clue number " + std::to_string(k) +
                                 ", about the caf\xE9 and the river, as the book tells it";
        rows.push_back(
            {k % 5 == 0 ? clue + " \"here\"" : clue, "Name " + std::to_string((k - 1) % 36 + 1)});
    }
    return xlsOfRows(rows);
}

// Reading, recognising, splitting into a set and writing its files in memory, round trip
// through the game's reader included: the import without the file system.
void importInMemory(benchmark::State &state, const std::string &bytes, const char *file)
{
    for (auto _ : state) {
        ImportSource source = parseImportSource(bytes, file, {});
        std::vector<Finding> findings;
        const auto sets = splitIntoSets(source.rows, file, findings);
        benchmark::DoNotOptimize(contentFilesOf(sets, file, findings));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void ImportSpreadsheetInMemory(benchmark::State &state)
{
    importInMemory(state, spreadsheet(), "quiz.csv");
}
BENCHMARK(ImportSpreadsheetInMemory)->Unit(benchmark::kMicrosecond);

void ImportXlsInMemory(benchmark::State &state)
{
    importInMemory(state, workbook97(), "quiz.xls");
}
BENCHMARK(ImportXlsInMemory)->Unit(benchmark::kMicrosecond);

// The whole import as the command runs it, from the file to the renamed content files: staged in
// a hidden folder, checked with the content check (names not measured: that needs the window),
// then moved in place of the last run's files.
void ImportSpreadsheetIntoFolder(benchmark::State &state)
{
    const test::ContentDirectory directory;
    const auto source = directory.write("quiz.csv", spreadsheet());
    const auto checker = [](const std::filesystem::path &staged) {
        return checkContent(staged, test::fitsAnywhere, test::fitsAnywhere);
    };
    for (auto _ : state) {
        const ImportReport report =
            importContent(source, directory.path() / "quiz", {.replaceExisting = true}, checker);
        if (report.outcome != ImportOutcome::Written)
            state.SkipWithError("the spreadsheet was not imported");
    }
}
BENCHMARK(ImportSpreadsheetIntoFolder)->Unit(benchmark::kMicrosecond);

std::string rowsOf(int count)
{
    std::string rows;
    for (int row = 1; row <= count; ++row)
        rows += "<row r=\"" + std::to_string(row) + "\"><c t=\"inlineStr\"><is><t>Clue " +
                std::to_string(row) + "</t></is></c><c t=\"inlineStr\"><is><t>Name " +
                std::to_string(row % 36) + "</t></is></c></row>";
    return rows;
}

// A workbook of 500 rows whose 256 sheets all have cells: every reading parses them all, to name
// the sheet taken and count the others.
std::string workbookOfManySheets()
{
    std::vector<std::pair<std::string, std::string>> members;
    std::string sheets, relationships;
    for (int sheet = 1; sheet <= 256; ++sheet) {
        const std::string number = std::to_string(sheet);
        sheets += "<sheet name=\"S" + number + "\" r:id=\"r" + number + "\"/>";
        relationships +=
            "<Relationship Id=\"r" + number + "\" Target=\"worksheets/s" + number + ".xml\"/>";
        members.emplace_back("xl/worksheets/s" + number + ".xml",
                             "<worksheet><sheetData>" + rowsOf(sheet == 1 ? 500 : 50) +
                                 "</sheetData></worksheet>");
    }
    members.emplace_back("xl/workbook.xml",
                         "<workbook xmlns:r=\"r\"><sheets>" + sheets + "</sheets></workbook>");
    members.emplace_back("xl/_rels/workbook.xml.rels",
                         "<Relationships>" + relationships + "</Relationships>");
    return zipOf(members);
}

// A choice of columns in the preview: the file read again, its workbook parsed again (the first
// choice, or every choice before the sheet was kept) or not.
void PreviewColumnChoice(benchmark::State &state)
{
    const test::ContentDirectory directory;
    const auto file = directory.write("quiz.xlsx", workbookOfManySheets());
    SourceFile kept(file);
    const bool keepsTheSheet = state.range(0) == 1;
    for (auto _ : state) {
        const ImportOptions choice{.noHeader = true, .columns = ColumnChoice{0, 1}};
        const ImportPreview preview =
            keepsTheSheet ? previewImport(kept, choice) : previewImport(file, choice);
        if (preview.sets.empty())
            state.SkipWithError("the workbook was not read");
    }
}
BENCHMARK(PreviewColumnChoice)->ArgName("kept")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorinth::bench
