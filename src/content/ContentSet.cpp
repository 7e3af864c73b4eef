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
Message ordinal(int number)
{
    // Eleven to thirteen take "th" whatever their last digit: 37 gives "37th", 501 (last two 01,
    // last 1) gives "501st", 111 gives "111th", 102 gives "102nd".
    const int lastTwo = number % 100;
    const int last = number % 10;
    const MessagePattern pattern = lastTwo >= 11 && lastTwo <= 13
                                       ? QUORINTH_MESSAGE("quorinth::ContentSet", "%1th")
                                   : last == 1 ? QUORINTH_MESSAGE("quorinth::ContentSet", "%1st")
                                   : last == 2 ? QUORINTH_MESSAGE("quorinth::ContentSet", "%1nd")
                                   : last == 3 ? QUORINTH_MESSAGE("quorinth::ContentSet", "%1rd")
                                               : QUORINTH_MESSAGE("quorinth::ContentSet", "%1th");
    return Message(pattern, {std::to_string(number)});
}

} // namespace

std::vector<Field> namesOf(const ContentFile &file)
{
    // Fields count from 0, so fields[36] is the 37th name and its line is reported; a content file
    // keeps at most 1001 fields, so that field exists whenever the count is too high.
    if (file.fields.size() > kNameCount)
        throw RuntimeError(
            file.path, file.fields[kNameCount].line,
            Message(QUORINTH_MESSAGE("quorinth::ContentSet",
                                     "a %1 name; a names file holds at most %2 names, one for "
                                     "each button (an empty line counts as an empty name)"),
                    {ordinal(kNameCount + 1), std::to_string(kNameCount)}));
    // Fewer than 36 names, empty ones included, pass unchanged.
    return file.fields;
}

std::vector<Pair> pairsOf(const ContentFile &file)
{
    const std::vector<Field> &fields = file.fields;
    // The pair limit is checked before the odd count, so 1001 fields, odd as well, are refused as
    // a 501st pair at fields[1000], the clue that starts it.
    if (fields.size() > 2 * kMaxPairs)
        throw RuntimeError(
            file.path, fields[2 * kMaxPairs].line,
            Message(QUORINTH_MESSAGE("quorinth::ContentSet",
                                     "a %1 pair; a pairs file holds at most %2 pairs"),
                    {ordinal(kMaxPairs + 1), std::to_string(kMaxPairs)}));
    if (fields.size() % 2 != 0)
        throw RuntimeError(file.path, fields.back().line,
                           Message(QUORINTH_MESSAGE(
                               "quorinth::ContentSet",
                               "the last clue has no answer: the file ends after it (write the "
                               "clue, a comma, then the answer)")));
    std::vector<Pair> pairs;
    pairs.reserve(fields.size() / 2);
    // The count is even here, so i + 1 is always in range: fields 0 and 1 make the first pair, 2
    // and 3 the second.
    for (std::size_t i = 0; i < fields.size(); i += 2)
        pairs.push_back({fields[i], fields[i + 1]});
    return pairs;
}

Board boardWith(const std::vector<Field> &names, Board board)
{
    // board is a copy, so with 30 names buttons 31 to 36 keep the captions passed in, and names
    // past 36 are not placed.
    for (std::size_t i = 0; i < names.size() && i < board.size(); ++i)
        board[i] = names[i].text;
    return board;
}

std::optional<Message> unanswerable(const std::string &answer, const Board &board)
{
    // The match is exact and case-sensitive; closeName is asked only when it fails, for a caption
    // to suggest.
    if (std::find(board.begin(), board.end(), answer) != board.end())
        return std::nullopt;
    if (const auto meant = closeName(answer, {board.begin(), board.end()}))
        return Message(QUORINTH_MESSAGE("quorinth::ContentSet",
                                        "the answer \"%1\" is none of the names (did you mean "
                                        "\"%2\"?)"),
                       {answer, *meant});
    return Message(
        QUORINTH_MESSAGE("quorinth::ContentSet", "the answer \"%1\" is none of the names"),
        {answer});
}

void requireAnswerable(const std::vector<Pair> &pairs, const Board &board,
                       const std::filesystem::path &pairsFile)
{
    // Pairs are checked in file order and the first unanswerable answer throws, so one call
    // reports one answer.
    for (const Pair &pair : pairs) {
        if (const auto sentence = unanswerable(pair.answer.text, board))
            throw RuntimeError(pairsFile, pair.answer.line, *sentence);
    }
}

} // namespace quorinth
