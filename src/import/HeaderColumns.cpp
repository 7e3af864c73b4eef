// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/HeaderColumns.h"

#include "formats/CellNames.h"
#include "import/TitleKey.h"
#include "import/TitleWords.h"
#include "text/Ascii.h"

#include <algorithm>
#include <span>

namespace quorinth
{

namespace
{

// The number of an option named "answer2", "option 2" or just "2"; 0 for none.
int optionNumber(const std::string &key)
{
    std::string_view digits = key;
    for (const std::string_view word : optionWords())
        if (digits.starts_with(word))
            digits.remove_prefix(word.size());
    if (digits.empty() || digits.size() > 2 || !std::ranges::all_of(digits, isAsciiDigit))
        return 0;
    return std::stoi(std::string(digits));
}

std::optional<std::size_t> findColumn(const std::vector<std::string> &keys,
                                      std::span<const std::string_view> names)
{
    for (const std::string_view name : names)
        for (std::size_t column = 0; column < keys.size(); ++column)
            if (keys[column] == name)
                return column;
    return std::nullopt;
}

} // namespace

std::optional<HeaderColumns> HeaderColumns::namedBy(const SourceRecord &header)
{
    std::vector<std::string> keys;
    for (const std::string &name : header.fields)
        keys.push_back(titleKey(name));
    const auto clue = findColumn(keys, clueTitles());
    const auto answer = findColumn(keys, answerTitles());
    if (!clue || !answer)
        return std::nullopt;
    HeaderColumns columns;
    columns.clue_ = *clue;
    columns.answer_ = *answer;
    for (std::size_t column = 0; column < keys.size(); ++column)
        if (const int number = optionNumber(keys[column]); number > 0 && column != *answer)
            columns.options_.emplace_back(number, column);
    // Said now, from the titles alone: the header's other cells may be long, and are not kept.
    const auto named = [&header](std::size_t column) {
        return Message(QUORINTH_MESSAGE("quorinth::HeaderColumns", "column %1 \"%2\""),
                       {columnLetters(static_cast<int>(column) + 1), header.fields[column]});
    };
    if (columns.options_.empty())
        columns.description_ =
            Message(QUORINTH_MESSAGE("quorinth::HeaderColumns", "clues from %1, answers from %2"),
                    {named(*clue), named(*answer)});
    else
        columns.description_ =
            Message(QUORINTH_MESSAGE("quorinth::HeaderColumns",
                                     "clues from %1, answers from %2 (an option's number picks "
                                     "that option's text, from %3 to %4)"),
                    {named(*clue), named(*answer), named(columns.options_.front().second),
                     named(columns.options_.back().second)});
    return columns;
}

const std::string &HeaderColumns::answerOf(const SourceRecord &row) const
{
    static const std::string none;
    const auto field = [&row](std::size_t column) -> const std::string & {
        return column < row.fields.size() ? row.fields[column] : none;
    };
    const std::string &answer = field(answer_);
    const auto first = std::ranges::find_if(answer, [](char c) { return c == ',' || c == ';'; });
    const int number = optionNumber(titleKey(std::string_view(answer.begin(), first)));
    for (const auto &[option, column] : options_)
        if (option == number)
            return field(column);
    return answer;
}

} // namespace quorinth
