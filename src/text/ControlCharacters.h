// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorinth
{

// C0 and C1 control characters and DEL: a terminal acts on them, a label shows a box or nothing.
constexpr bool isControlCharacter(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// Bidirectional embeddings and overrides (U+202A to U+202E) and isolates (U+2066 to U+2069): they
// reorder the text around them.
constexpr bool isBidiControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace quorinth
