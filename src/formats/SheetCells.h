// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DelimitedText.h"
#include "text/Message.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorinth
{

// A cell's name in front of what is wrong with it, the same in every language.
inline constexpr MessagePattern kAtCell{nullptr, "%1: %2"};
// A formula cell saved by a program that keeps no results.
inline constexpr MessagePattern kFormulaWithoutValue =
    QUORINTH_MESSAGE("quorinth::SheetCells", "its formula has no saved value; open the workbook in "
                                             "its spreadsheet program and save it again");
// A cell that refers to a shared text the workbook lacks, its number as %1.
inline constexpr MessagePattern kMissingSharedText =
    QUORINTH_MESSAGE("quorinth::SheetCells", "it refers to shared text number %1, which the "
                                             "workbook does not have; the workbook is damaged");

// The sheet a workbook's rows come from: its first sheet with any cells.
struct WorkbookSheet {
    Message kind;            // "an Excel workbook (.xlsx)" and the like
    std::string name;        // as the sheet's tab shows it
    int sheetsWithCells = 0; // in the whole workbook, this one included
    // One record for each row with cells, line being the row's number (from 1) and field n the
    // text of column n (from 0); empty trailing columns are left out.
    std::vector<SourceRecord> records;

    // Counts a sheet read in the workbook's order, and keeps it when it is the first with cells.
    void take(const std::string &sheetName, std::vector<SourceRecord> &&sheetRecords)
    {
        if (sheetRecords.empty() || sheetsWithCells++ > 0)
            return;
        name = sheetName;
        records = std::move(sheetRecords);
    }
};

// Past these a sheet holds nothing a quiz reads: the last row a spreadsheet program has (Excel's
// and LibreOffice's), the columns past the first 64, sheets past the first 256.
constexpr int kLastRow = 1 << 20;
constexpr int kWidestSheet = 64;
constexpr std::size_t kMostSheets = 256;

// A number as a sheet shows it in general format: its shortest decimal form that reads back as
// the same double, without a trailing ".0", with an exponent only when very large or very small
// (1990, 0.1, 1000000, 1e+21), and at most the 15 significant digits a spreadsheet keeps (0.1 +
// 0.2 is 0.3, 1/3 is 0.333333333333333).
std::string shortestNumber(double value);
// A spreadsheet date serial as YYYY-MM-DD: days since 1899-12-30, or since 1904-01-01 in a
// workbook of the old Mac date system; the time of day is dropped. A serial that is no date of a
// four-digit year (not a number, infinite, or too far either way) is shown as the number.
std::string dateOfSerial(double serial, bool mac1904);
// The date of a whole serial as YYYY-MM-DD, or nothing when it is no date of a four-digit year.
std::optional<std::string> dateOfDay(long long day, bool mac1904);

// What a workbook's reader holds of its cells: their text, and a string's worth for each cell and
// each entry of a list a cell refers to (shared strings, number formats). It is capped (at 32 MiB,
// as a workbook's unpacked parts are) as cells are read, and anything that expands (a shared string
// a cell copies, a repeated row or column, blanks written as a count) is counted before it is made,
// so that a small crafted file cannot make the reader hold gigabytes.
class TextBudget
{
public:
    // A cell's or an entry's cost besides its text.
    static constexpr std::size_t kEntry = sizeof(std::string);

    explicit TextBudget(const std::filesystem::path &file);

    // Throws RuntimeError about the whole file when copies of bytes would pass the cap.
    void require(std::size_t bytes, std::size_t copies = 1) const;
    // Counts bytes against the cap, throwing as require() does.
    void spend(std::size_t bytes);

private:
    std::filesystem::path file_;
    std::size_t left_;
};

// Collects a sheet's cells in reading order into records, refusing a sheet too large for any quiz
// (so that a crafted file cannot make the reader hold millions of cells).
class SheetBuilder
{
public:
    SheetBuilder(const std::filesystem::path &file, std::string sheet, TextBudget &budget);

    // Cells of a row are put in order of column; rows in order of row. Empty text and columns
    // past the widest sheet are skipped; the text is counted against the budget before it is
    // copied. Throws RuntimeError about the whole file past the largest sheet a quiz can come from.
    void put(int row, int column, std::string_view text);
    // The records, with empty trailing columns left out.
    std::vector<SourceRecord> take();

private:
    std::filesystem::path file_;
    std::string sheet_;
    TextBudget &budget_;
    std::vector<SourceRecord> records_;
    std::size_t cells_ = 0;
};

} // namespace quorinth
