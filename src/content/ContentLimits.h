// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace quorinth
{

// The name buttons of the board: a names file holds at most this many names.
inline constexpr int kNameCount = 36;
// The most clue/answer pairs a pairs file holds, which is the size of the game's deck.
inline constexpr int kMaxPairs = 500;

// The files of the two content sets, in one content directory.
inline constexpr const char *kFirstNamesFile = "data1.txt";
inline constexpr const char *kSecondNamesFile = "data2.txt";
inline constexpr const char *kFirstPairsFile = "data3.txt";
inline constexpr const char *kSecondPairsFile = "data4.txt";

struct SetFileNames {
    const char *names;
    const char *pairs;
};
// Which files make each set: the first is played at start-up, the second after the toggle.
inline constexpr std::array<SetFileNames, 2> kSetFiles{
    {{kFirstNamesFile, kFirstPairsFile}, {kSecondNamesFile, kSecondPairsFile}}};

} // namespace quorinth
