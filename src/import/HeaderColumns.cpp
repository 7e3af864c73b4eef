// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/HeaderColumns.h"

#include "formats/CellNames.h"
#include "import/OptionColumns.h"
#include "import/TitleKey.h"
#include "import/TitleWords.h"
#include "text/Ascii.h"

#include <algorithm>
#include <span>
#include <tuple>

namespace quorinth
{

namespace
{

// Words a title may have past the known ones: "Question text here", not a first question.
constexpr std::size_t kMostWordsPastATitle = 3;

// A column whose title names a kind of column, ranked: the lowest is taken. Whether the title has
// more words than the known one, the known one's place in its list, the column.
using NamedColumn = std::tuple<bool, std::size_t, std::size_t>;

// How well words name a column of titles, if they do.
std::optional<NamedColumn> rankOf(const std::vector<std::string> &words, std::size_t column,
                                  std::span<const std::string_view> titles)
{
    const auto leading = leadingTitle(words, titles);
    if (!leading)
        return std::nullopt;
    const std::size_t past = words.size() - leading->words;
    const std::string &next = past > 0 ? words[leading->words] : words.front();
    // "Q" and "A" name columns only alone; "Question #" and "Answer 1" name other columns.
    if (past > 0 && (titles[leading->title].size() == 1 || past > kMostWordsPastATitle ||
                     numbersTheRows(next) || std::ranges::all_of(next, isAsciiDigit)))
        return std::nullopt;
    return NamedColumn{past > 0, leading->title, column};
}

void keepBest(std::optional<NamedColumn> &best, const std::optional<NamedColumn> &candidate)
{
    if (candidate && (!best || *candidate < *best))
        best = candidate;
}

std::size_t columnOf(const NamedColumn &named)
{
    return std::get<2>(named);
}

// A title on one line, as the description shows it.
std::string oneLine(std::string title)
{
    std::ranges::replace_if(
        title, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return title;
}

} // namespace

std::optional<HeaderColumns> HeaderColumns::namedBy(const SourceRecord &header)
{
    const OptionColumns options = OptionColumns::namedBy(header);
    std::vector<std::vector<std::string>> words;
    for (const std::string &title : header.fields)
        words.push_back(titleWords(title));
    std::optional<NamedColumn> clue;
    for (std::size_t column = 0; column < words.size(); ++column)
        if (!options.holds(column))
            keepBest(clue, rankOf(words[column], column, clueTitles()));
    if (!clue)
        return std::nullopt;
    std::optional<NamedColumn> answer;
    for (std::size_t column = 0; column < words.size(); ++column)
        if (!options.holds(column) && column != columnOf(*clue))
            keepBest(answer, rankOf(words[column], column, answerTitles()));
    if (!answer)
        return std::nullopt;
    HeaderColumns columns;
    columns.clue_ = columnOf(*clue);
    columns.answer_ = columnOf(*answer);
    // Said now, from the titles alone: the header's other cells may be long, and are not kept.
    const auto named = [&header](std::size_t column) {
        return Message(
            QUORINTH_MESSAGE("quorinth::HeaderColumns", "%1 \"%2\""),
            {columnLetters(static_cast<int>(column) + 1), oneLine(header.fields[column])});
    };
    if (options.empty())
        columns.description_ =
            Message(QUORINTH_MESSAGE("quorinth::HeaderColumns",
                                     "clues from column %1, answers from column %2"),
                    {named(columns.clue_), named(columns.answer_)});
    else
        columns.description_ =
            Message(QUORINTH_MESSAGE("quorinth::HeaderColumns",
                                     "clues from column %1, answers from column %2 (by the number, "
                                     "letter or text of an option in columns %3 to %4)"),
                    {named(columns.clue_), named(columns.answer_), named(options.span().first),
                     named(options.span().second)});
    return columns;
}

} // namespace quorinth
