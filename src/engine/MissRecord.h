// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/QuizState.h"
#include "engine/RoundSummary.h"

#include <cstdint>
#include <vector>

namespace quorinth
{

// How many wrong tries each clue of the round in play has taken, by the clue's place in the deck.
// A round plays its deck from place 1 up, so that order is the order played. It is kept beside
// the quiz state, which it never changes: the score, with its floor at 0, cannot tell it.
class MissRecord
{
public:
    // A new round of clueCount clues, none of them tried yet.
    void start(std::int16_t clueCount);
    // A wrong try at the clue in place item. A place outside the round is not counted: the click
    // that ends a game on an empty deck is at no clue.
    void countWrongTry(std::int16_t item);
    // The places of the clues tried wrong at least once, in the order played.
    std::vector<std::int16_t> missedItems() const;
    // The round so far, its clues and answers taken from the deck in state.
    RoundSummary summary(const QuizState &state) const;

private:
    // Entry i - 1 for the clue in place i.
    std::vector<int> wrongTries_;
};

} // namespace quorinth
