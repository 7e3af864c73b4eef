// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/CellNames.h"

namespace quorinth
{

// Bijective base 26: 1 is taken off before each step. 28 gives (27 % 26) = 1, so 'B', and then
// column (27 / 26) = 1, so 'A' in front: "AB". A column of 0 or less gives "".
std::string columnLetters(int column)
{
    std::string letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

std::string cellName(const std::string &sheet, int row, int column)
{
    // The sheet name is joined as it is, with no quoting.
    return sheet + '!' + columnLetters(column) + std::to_string(row);
}

} // namespace quorinth
