// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ContentDirectory.h"

#include <string>

namespace quorinth::bench
{

enum class Charset { Utf8, Windows1252 };

// A pairs file of count pairs as an author would write one: clues of about 70 characters with an
// accented word, every fifth in quotes because it holds a comma, CR LF line ends. The answer of
// pair k is the name on button (k - 1) % 36 + 1.
std::string pairsFile(int count, const std::string &prefix, Charset charset);

// Writes both content sets at their largest into directory: 36 names ("Name 1" ... "Name 36",
// "Other 1" ... "Other 36") and 500 pairs each.
void writeLargestContent(const test::ContentDirectory &directory);

} // namespace quorinth::bench
