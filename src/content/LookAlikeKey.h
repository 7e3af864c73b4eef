// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorinth
{

// What a player can tell of a name on its button: its characters with capitals made small (in
// the Latin, Greek and Cyrillic letters that content is written in), without blanks of any kind
// (a no-break space too) or invisible characters (zero-width spaces and joiners, the soft hyphen,
// the word joiner, a byte-order mark). Two names with one key look alike on the board. A byte
// that is not UTF-8 is kept as itself.
std::u32string lookAlikeKey(std::string_view name);

} // namespace quorinth
