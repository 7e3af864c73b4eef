// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quorinth
{

// 16-bit signed arithmetic for the game's counters; a result outside -32768..32767 throws
// RuntimeError instead of wrapping around.
std::int16_t checkedAdd(std::int16_t a, std::int16_t b);
std::int16_t checkedSubtract(std::int16_t a, std::int16_t b);

// Converts a whole number held in a float to 16 bits; throws RuntimeError when it does not fit
// (NaN and infinities included).
std::int16_t checkedToInt16(float value);

} // namespace quorinth
