// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PlayerView.h"

#include <algorithm>

namespace quorinth::test
{

Deck deckOf(const QuizState &state)
{
    Deck deck;
    // The state's lists are 1-based, and only the first ItemCount pairs are part of the deck.
    for (int i = 1; i <= state.ItemCount; ++i)
        deck.emplace_back(state.ClueList(i), state.AnswerList(i));
    return deck;
}

Deck sorted(Deck deck)
{
    // Pairs compare by clue first, then by answer.
    std::sort(deck.begin(), deck.end());
    return deck;
}

} // namespace quorinth::test
