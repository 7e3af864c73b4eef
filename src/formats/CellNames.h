// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorinth
{

// "Sheet1!B7" (row and column from 1).
std::string cellName(const std::string &sheet, int row, int column);
// The column's letters: 1 is "A", 27 "AA".
std::string columnLetters(int column);

} // namespace quorinth
