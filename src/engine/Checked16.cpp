// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Checked16.h"

#include "text/RuntimeError.h"

#include <cmath>
#include <limits>

namespace quorinth
{

namespace
{

[[noreturn]] void overflow(const std::string &what)
{
    throw RuntimeError(Message(
        QUORINTH_MESSAGE("quorinth::Checked16", "overflow: %1 does not fit in a 16-bit integer"),
        {what}));
}

} // namespace

std::int16_t checkedAdd(std::int16_t a, std::int16_t b)
{
    std::int16_t sum;
    // The builtin computes the exact sum and reports whether it fits int16_t: 32767 + 1 throws
    // with "32767 + 1" in the message instead of wrapping.
    if (__builtin_add_overflow(a, b, &sum))
        overflow(std::to_string(a) + " + " + std::to_string(b));
    return sum;
}

std::int16_t checkedSubtract(std::int16_t a, std::int16_t b)
{
    std::int16_t difference;
    if (__builtin_sub_overflow(a, b, &difference))
        overflow(std::to_string(a) + " - " + std::to_string(b));
    return difference;
}

std::int16_t checkedToInt16(float value)
{
    constexpr auto lowest = std::numeric_limits<std::int16_t>::min();
    constexpr auto highest = std::numeric_limits<std::int16_t>::max();
    // NaN fails every comparison, so isfinite is what refuses it; within range a fraction is cut
    // toward zero, -1.5 giving -1, while 32767.5 is above the bound and throws.
    if (!std::isfinite(value) || value < lowest || value > highest)
        overflow(std::to_string(value));
    return static_cast<std::int16_t>(value);
}

} // namespace quorinth
