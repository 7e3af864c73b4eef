// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/HeaderGuess.h"

#include "import/HeaderColumns.h"
#include "import/TitleKey.h"
#include "import/TitleWords.h"
#include "text/Ascii.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace quorinth
{

namespace
{

bool isBlankCell(const std::string &cell)
{
    // A cell of spaces, tabs or line breaks alone is blank.
    return trimmed(cell).empty();
}

// "12", "-0.5", "1,5", "1969-07-20", "20/07/1969": what a sheet shows of a number or a date.
bool isNumberOrDate(const std::string &cell)
{
    const std::string_view text = trimmed(cell);
    // At least one digit is needed, so "-" or "/" alone is not a number, and any letter fails it:
    // "1st" is no number.
    return std::ranges::any_of(text, isAsciiDigit) && std::ranges::all_of(text, [](char c) {
               return isAsciiDigit(c) ||
                      std::string_view("+-.,/: ").find(c) != std::string_view::npos;
           });
}

std::size_t firstFilledColumn(const SourceRecord &row)
{
    // Gives the number of fields when every cell is blank.
    return static_cast<std::size_t>(std::ranges::find_if_not(row.fields, isBlankCell) -
                                    row.fields.begin());
}

std::size_t filledCells(const SourceRecord &row)
{
    return static_cast<std::size_t>(
        std::count_if(row.fields.begin(), row.fields.end(),
                      [](const std::string &f) { return !isBlankCell(f); }));
}

const std::string &cellOf(const SourceRecord &row, std::size_t column)
{
    // A row shorter than the column reads as a blank cell there.
    static const std::string none;
    return column < row.fields.size() ? row.fields[column] : none;
}

// Whether column holds words in the header above numbers or dates alone in the body.
bool titlesNumbers(const SourceRecord &header, std::span<const SourceRecord> body,
                   std::size_t column)
{
    const std::string &title = cellOf(header, column);
    // A title cell that is blank or is itself a number cannot title a column of numbers.
    if (isBlankCell(title) || isNumberOrDate(title))
        return false;
    int numbers = 0;
    for (const SourceRecord &row : body) {
        const std::string &cell = cellOf(row, column);
        if (isBlankCell(cell))
            continue;
        if (!isNumberOrDate(cell))
            return false;
        ++numbers;
    }
    // Blank cells below are passed over, but at least one number is needed: a column empty under
    // its title does not count.
    return numbers > 0;
}

bool titlesNumbers(const SourceRecord &header, std::span<const SourceRecord> body)
{
    for (std::size_t column = 0; column < header.fields.size(); ++column)
        if (titlesNumbers(header, body, column))
            return true;
    return false;
}

// A word that names a kind ("Country", "Countries"), or two or three words without a number
// with one such among them ("English word", "Country name", not "Name 1").
bool namesKind(const std::string &cell)
{
    // The whole title's key is tried first, and single words of the title only when it has two or
    // three words.
    if (namesWhatAColumnHolds(titleKey(cell)))
        return true;
    const std::vector<std::string> words = titleWords(cell);
    return words.size() >= 2 && words.size() <= 3 &&
           std::ranges::none_of(
               words,
               [](const std::string &word) { return std::ranges::any_of(word, isAsciiDigit); }) &&
           std::ranges::any_of(words,
                               [](const std::string &word) { return namesWhatAColumnHolds(word); });
}

bool namesKinds(const SourceRecord &header)
{
    // Blank cells are passed over; every other cell must name a kind, and a row of blanks alone
    // does not count.
    bool any = false;
    for (const std::string &cell : header.fields) {
        if (isBlankCell(cell))
            continue;
        if (!namesKind(cell))
            return false;
        any = true;
    }
    return any;
}

} // namespace

TableStart guessTableStart(const std::vector<SourceRecord> &rows)
{
    TableStart start;
    // The table starts at the first row with two filled cells; when there is none, the default
    // start is returned, with row 0 and no titles.
    const auto table = std::find_if(rows.begin(), rows.end(),
                                    [](const SourceRecord &row) { return filledCells(row) > 1; });
    if (table == rows.end())
        return start;
    if (table != rows.begin() && table->line > std::prev(table)->line + 1)
        start.firstRow = static_cast<std::size_t>(table - rows.begin());
    const std::span<const SourceRecord> body(std::next(table), rows.end());
    start.titles = HeaderColumns::namedBy(*table).has_value() || titlesNumbers(*table, body) ||
                   namesKinds(*table);
    start.firstColumn = firstFilledColumn(*table);
    // At least two columns must stay past the skipped ones, counting the table row's trailing
    // cells: with four fields from column 0, at most columns 0 and 1 are passed over.
    while (start.titles && start.firstColumn + start.numberingColumns + 2 < table->fields.size() &&
           titlesNumbers(*table, body, start.firstColumn + start.numberingColumns))
        ++start.numberingColumns;
    return start;
}

} // namespace quorinth
