// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace quorinth
{

// A number with a sign position: " 3" for 3, "-3" for -3, no other padding.
std::string withSignPosition(std::int16_t value);

// The score box's text, e.g. "Score =  3 / 20".
std::string ScoreLine(std::int16_t score, std::int16_t itemCount);

} // namespace quorinth
