// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorinth::test
{

// "Name 1" ... "Name count", one per line.
inline std::string namesText(int count, const std::string &prefix = "Name ")
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

// "Clue k,Name k" for k = 1 ... count: the answer to clue k is on button k.
inline std::string pairsText(int count, const std::string &prefix = "Name ")
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "Clue " + std::to_string(i) + "," + prefix + std::to_string(i) + "\n";
    return text;
}

// For checks without the game's fonts: every name fits its button and every clue the clue box.
inline bool fitsAnywhere(const std::string &)
{
    return true;
}

} // namespace quorinth::test
