// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ContentFile.h"

#include <vector>

namespace quorinth
{

// The files of the two content sets, in one content directory.
inline constexpr const char *kFirstNamesFile = "data1.txt";
inline constexpr const char *kSecondNamesFile = "data2.txt";
inline constexpr const char *kFirstPairsFile = "data3.txt";
inline constexpr const char *kSecondPairsFile = "data4.txt";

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

} // namespace quorinth
