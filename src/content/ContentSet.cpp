// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentSet.h"

#include "content/CloseName.h"
#include "text/RuntimeError.h"

#include <algorithm>

namespace quorinth
{

namespace
{

// "37th", "501st": the first name or pair one too many.
std::string ordinal(int number)
{
    const int lastTwo = number % 100;
    const int last = number % 10;
    const char *suffix = lastTwo >= 11 && lastTwo <= 13 ? "th"
                         : last == 1                    ? "st"
                         : last == 2                    ? "nd"
                         : last == 3                    ? "rd"
                                                        : "th";
    return std::to_string(number) + suffix;
}

} // namespace

std::vector<Field> namesOf(const ContentFile &file)
{
    if (file.fields.size() > kNameCount)
        throw RuntimeError(file.path, file.fields[kNameCount].line,
                           "a " + ordinal(kNameCount + 1) + " name; a names file holds at most " +
                               std::to_string(kNameCount) +
                               " names, one for each button (an empty line counts as an empty "
                               "name)");
    return file.fields;
}

std::vector<Pair> pairsOf(const ContentFile &file)
{
    const std::vector<Field> &fields = file.fields;
    if (fields.size() > 2 * kMaxPairs)
        throw RuntimeError(file.path, fields[2 * kMaxPairs].line,
                           "a " + ordinal(kMaxPairs + 1) + " pair; a pairs file holds at most " +
                               std::to_string(kMaxPairs) + " pairs");
    if (fields.size() % 2 != 0)
        throw RuntimeError(file.path, fields.back().line,
                           "the last clue has no answer: the file ends after it (write the clue, "
                           "a comma, then the answer)");
    std::vector<Pair> pairs;
    pairs.reserve(fields.size() / 2);
    for (std::size_t i = 0; i < fields.size(); i += 2)
        pairs.push_back({fields[i], fields[i + 1]});
    return pairs;
}

Board boardWith(const std::vector<Field> &names, Board board)
{
    for (std::size_t i = 0; i < names.size() && i < board.size(); ++i)
        board[i] = names[i].text;
    return board;
}

std::optional<std::string> unanswerable(const std::string &answer, const Board &board)
{
    if (std::find(board.begin(), board.end(), answer) != board.end())
        return std::nullopt;
    std::string sentence = "the answer \"" + answer + "\" is none of the names";
    if (const auto meant = closeName(answer, {board.begin(), board.end()}))
        sentence += " (did you mean \"" + *meant + "\"?)";
    return sentence;
}

void requireAnswerable(const std::vector<Pair> &pairs, const Board &board,
                       const std::filesystem::path &pairsFile)
{
    for (const Pair &pair : pairs) {
        if (const auto sentence = unanswerable(pair.answer.text, board))
            throw RuntimeError(pairsFile, pair.answer.line, *sentence);
    }
}

} // namespace quorinth
