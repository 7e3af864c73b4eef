// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ScoreLine.h"

namespace quorinth
{

std::string withSignPosition(std::int16_t value)
{
    // A negative number already has its '-', so only a non-negative one gets a leading blank, and
    // both take the same width.
    return value < 0 ? std::to_string(value) : ' ' + std::to_string(value);
}

std::string ScoreLine(std::int16_t score, std::int16_t itemCount)
{
    // Score 3 and itemCount 20 give "Score = " + " 3" + " /" + " 20", which is "Score =  3 / 20".
    return "Score = " + withSignPosition(score) + " /" + withSignPosition(itemCount);
}

} // namespace quorinth
