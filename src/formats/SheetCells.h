// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DelimitedText.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// The sheet a workbook's rows come from: its first sheet with any cells.
struct WorkbookSheet {
    std::string kind;        // "an Excel workbook (.xlsx)" and the like
    std::string name;        // as the sheet's tab shows it
    int sheetsWithCells = 0; // in the whole workbook, this one included
    // One record for each row with cells, line being the row's number (from 1) and field n the
    // text of column n (from 0); empty trailing columns are left out.
    std::vector<SourceRecord> records;
};

// Past these a sheet holds nothing a quiz reads: the last row a spreadsheet program has (Excel's
// and LibreOffice's), the columns past the first 64, sheets past the first 256.
constexpr int kLastRow = 1 << 20;
constexpr int kWidestSheet = 64;
constexpr std::size_t kMostSheets = 256;

// A number as a sheet shows it in general format: its shortest decimal form that reads back as
// the same double, without a trailing ".0" (1990, 0.1, 1e+21), and at most the 15 significant
// digits a spreadsheet keeps (0.1 + 0.2 is 0.3, 1/3 is 0.333333333333333).
std::string shortestNumber(double value);
// A spreadsheet date serial as YYYY-MM-DD: days since 1899-12-30, or since 1904-01-01 in a
// workbook of the old Mac date system; the time of day is dropped. A serial that is no date of a
// four-digit year (not a number, infinite, or too far either way) is shown as the number.
std::string dateOfSerial(double serial, bool mac1904);

// What a number format shows of a number, read from its code.
struct NumberFormat {
    bool date = false; // year, month or day
    bool hours = false;
    bool minutes = false;
    bool seconds = false;
    // The unit in brackets ('h', 'm' or 's', as in "[h]:mm:ss"), which counts on past the next
    // larger unit, and how many digits it shows at least.
    char elapsed = 0;
    int elapsedDigits = 1;
    // The texts of a format of text alone ("TRUE";"TRUE";"FALSE", which LibreOffice gives a
    // boolean), each shown instead of a number: for a positive number, a negative one and zero,
    // as many as it has.
    std::vector<std::string> texts;
};

// The parts of a number format's code as a spreadsheet reads them. Dates and times come from its
// first section: letters in quotes, after a backslash or in other brackets ("[Red]", "[$-409]")
// are text, "m" is minutes after an hour or before seconds and a month otherwise, "General" and
// "AM/PM" are no date. A code with no part, "0.00" or "General", shows numbers.
NumberFormat numberFormat(std::string_view code);
// The code of one of Excel's built-in number formats, which a workbook refers to by number only
// (14 is a date, 21 a time); "General" for any other number.
std::string_view excelBuiltInFormat(int id);
// A number as its format shows it: a format's text for its sign; a date-time serial in one form
// whatever the format's order and separators: YYYY-MM-DD for a date, HH:MM or HH:MM:SS (MM:SS
// without hours) for a time, the two joined by a space, an elapsed time with its first unit
// counting on ("195:18:35"); and shortestNumber for a format of neither or a serial that is no
// date.
std::string numberAsShown(double value, const NumberFormat &format, bool mac1904);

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
