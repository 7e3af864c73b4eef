// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/QuizState.h"

#include <string>
#include <utility>
#include <vector>

namespace quorinth::test
{

// Everything a player sees on the window at one moment; name buttons in order, 1 to kNameCount.
struct PlayerView {
    std::string clue;
    std::string score;
    std::string toggle;
    std::vector<std::string> captions;
    std::vector<bool> enabled;

    bool operator==(const PlayerView &) const = default;
};

// The pairs of a deck, clue and answer, in the order they are dealt.
using Deck = std::vector<std::pair<std::string, std::string>>;

// The deck the state holds: its first ItemCount pairs.
Deck deckOf(const QuizState &state);
// The same pairs in a fixed order, to compare decks whatever their shuffle.
Deck sorted(Deck deck);

} // namespace quorinth::test
