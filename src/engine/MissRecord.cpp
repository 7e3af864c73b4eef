// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MissRecord.h"

namespace quorinth
{

void MissRecord::start(std::int16_t clueCount)
{
    // Drops the counts of any earlier round; a negative clueCount gives a round with no places, so
    // no try is ever counted in it.
    wrongTries_.assign(static_cast<std::size_t>(clueCount < 0 ? 0 : clueCount), 0);
}

void MissRecord::countWrongTry(std::int16_t item)
{
    // Testing item >= 1 first keeps item - 1 from indexing before the vector's start.
    if (item >= 1 && static_cast<std::size_t>(item) <= wrongTries_.size())
        ++wrongTries_[static_cast<std::size_t>(item - 1)];
}

std::vector<std::int16_t> MissRecord::missedItems() const
{
    std::vector<std::int16_t> items;
    // Walking up from entry 0 gives the places in ascending order, which is the order played.
    for (std::size_t i = 0; i < wrongTries_.size(); ++i) {
        if (wrongTries_[i] > 0)
            items.push_back(static_cast<std::int16_t>(i + 1));
    }
    return items;
}

RoundSummary MissRecord::summary(const QuizState &state) const
{
    RoundSummary summary;
    summary.clues = static_cast<int>(wrongTries_.size());
    // Counts are matched to clues by place, so state must still hold this round's deck in the same
    // order; a reshuffle before this call would pair the counts with other clues.
    for (std::size_t i = 0; i < wrongTries_.size(); ++i) {
        const int tries = wrongTries_[i];
        summary.wrongTries += tries;
        if (tries == 0) {
            ++summary.rightAtFirstTry;
            continue;
        }
        const int item = static_cast<int>(i + 1);
        summary.missed.push_back({state.ClueList(item), state.AnswerList(item), tries});
    }
    return summary;
}

} // namespace quorinth
