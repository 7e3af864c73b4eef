// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorinth
{

// Makes text safe to show on a terminal and in a message box. Content files, file names and
// folder names are written by others: whatever in them could move the cursor, recolour or retitle
// a terminal, ring its bell, overwrite a line or reorder the text around it is written as an
// escape, and everything else (accents, other scripts) stays as it is:
// - an ASCII control (0x00 to 0x1F, DEL 0x7F) and a byte that is not part of well-formed UTF-8 as
//   \xHH: escape is \x1b, a carriage return \x0d, a tab \x09, an invalid byte \xff;
// - a C1 control (U+0080 to U+009F), a bidirectional embedding, override or isolate (U+202A to
//   U+202E, U+2066 to U+2069), the line and paragraph separators (U+2028, U+2029) and the
//   invisible U+FEFF as \uHHHH: \u202e.
// Hex digits are lower case. A backslash stays as it is: the result is for reading, not parsing.
std::string printableText(std::string_view text);

} // namespace quorinth
