// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/SetSplit.h"

#include <cstddef>
#include <vector>

namespace quorinth
{

// Puts the wrong options of each set's questions on its board beside the answers, while buttons
// are left: every question's first wrong option before any question's second, so that each has
// some. One that looks like a name already there (differing only in capitals, blanks or invisible
// characters) is left out, as two such buttons would be. Once any is added the names are sorted,
// so that the answers are not the first buttons and the board does not give them away. Clues and
// answers stay as they are: a wrong option is simply never the answer.
void addWrongOptions(std::vector<ImportedSet> &sets);

// How many names of set are wrong options.
std::size_t wrongOptionCount(const ImportedSet &set);

// Whether any row offers wrong options.
bool offersWrongOptions(const std::vector<ImportRow> &rows);

} // namespace quorinth
