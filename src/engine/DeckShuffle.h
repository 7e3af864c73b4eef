// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/QuizState.h"
#include "engine/RandomSource.h"

#include <cstdint>

namespace quorinth
{

// The deck position, 1 to deckSize, that the random value u (0 <= u < 1) picks:
// floor(deckSize * u) + 1, computed in single precision. Throws RuntimeError if u is outside
// 0 <= u < 1, so a faulty generator can never pick a position outside the deck.
std::int16_t drawIndex(std::int16_t deckSize, float u);

// Puts pairs 1 to ItemCount of ClueList and AnswerList into a random order, every clue staying
// beside its answer; entries above ItemCount are not touched. Each position is filled by drawing
// pairs of the whole deck, reseeding from the clock before every draw, until a pair comes up that
// is not placed yet, so every order is equally likely. Empty or repeated clues are placed like
// any other.
void ShuffleDeck(QuizState &state, RandomSource &random);

} // namespace quorinth
