// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentFile.h"
#include "content/ContentLimits.h"
#include "text/Message.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorinth
{

struct Pair {
    Field clue;
    Field answer;
};

// The names of a names file, one per field. Throws RuntimeError at the line of a 37th name: a
// board has 36 buttons.
std::vector<Field> namesOf(const ContentFile &file);

// The clue/answer pairs of a pairs file, two fields each. Throws RuntimeError at the line of a
// 501st pair, or of a last clue that has no answer.
std::vector<Pair> pairsOf(const ContentFile &file);

// The captions of name buttons 1 to 36, in that order.
using Board = std::array<std::string, kNameCount>;

// The board once names are loaded onto it: name n goes on button n, and the buttons past the last
// name keep their captions (a set of 30 names leaves the other set's names on 31 to 36).
Board boardWith(const std::vector<Field> &names, Board board);

// Why no click on board can ever answer answer, or nullopt when some caption equals it exactly
// (an empty answer is answered by a blank button): "the answer "Lithum" is none of the names (did
// you mean "Lithium"?)".
std::optional<Message> unanswerable(const std::string &answer, const Board &board);

// Throws RuntimeError at the line of the first answer that unanswerable() finds on board: a game
// on that set would reach its clue and stay there.
void requireAnswerable(const std::vector<Pair> &pairs, const Board &board,
                       const std::filesystem::path &pairsFile);

} // namespace quorinth
