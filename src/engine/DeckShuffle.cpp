// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeckShuffle.h"

#include "engine/Checked16.h"
#include "text/RuntimeError.h"

#include <array>
#include <cmath>

namespace quorinth
{

std::int16_t drawIndex(std::int16_t deckSize, float u)
{
    const float product = static_cast<float>(deckSize) * u;
    const std::int16_t r = checkedToInt16(std::floor(product) + 1.0f);
    if (r < 1 || r > deckSize)
        throw RuntimeError(Message(QUORINTH_MESSAGE("quorinth::DeckShuffle",
                                                    "the random generator gave %1, which is "
                                                    "outside 0 to 1"),
                                   {std::to_string(u)}));
    return r;
}

void ShuffleDeck(QuizState &state, RandomSource &random)
{
    const std::int16_t deckSize = state.ItemCount;
    FixedArray<kMaxPairs> PlacedClueList("PlacedClueList");
    FixedArray<kMaxPairs> PlacedAnswerList("PlacedAnswerList");
    // Draws are rejected by position, not by clue text: on distinct non-empty clues this accepts
    // the same draws, and on any other deck it still ends with every pair placed once.
    std::array<bool, kMaxPairs + 1> placed{};

    for (std::int16_t p = 1; p <= deckSize; p = checkedAdd(p, 1)) {
        std::int16_t r;
        do {
            random.reseedFromClock();
            r = drawIndex(deckSize, random.next());
        } while (placed[static_cast<std::size_t>(r)]);
        placed[static_cast<std::size_t>(r)] = true;
        PlacedClueList(p) = state.ClueList(r);
        PlacedAnswerList(p) = state.AnswerList(r);
    }
    for (int i = 1; i <= deckSize; ++i) {
        state.ClueList(i) = std::move(PlacedClueList(i));
        state.AnswerList(i) = std::move(PlacedAnswerList(i));
    }
}

} // namespace quorinth
