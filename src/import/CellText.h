// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorinth
{

// A cell's UTF-8 text as the import keeps it: every Unicode space (a no-break space pasted from
// the web, a thin space ...) made a plain blank, byte-order marks left out, blanks and tabs
// trimmed off both ends, and the
// rest composed (Unicode NFC), so that an "é" typed as one character and one typed as "e" and an
// accent make one name, not two buttons that look the same.
std::string plainCellText(std::string_view text);

} // namespace quorinth
