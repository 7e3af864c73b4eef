// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ScoreLine.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// Two blanks after the equals sign and one on each side of the slash, for one to three digits on
// each side.
TEST(ScoreLine, HasTwoSpacesAfterTheEqualsSignAndOneAroundTheSlash)
{
    EXPECT_EQ(ScoreLine(3, 20), "Score =  3 / 20");
    EXPECT_EQ(ScoreLine(0, 0), "Score =  0 / 0");
    EXPECT_EQ(ScoreLine(0, 500), "Score =  0 / 500");
    EXPECT_EQ(ScoreLine(500, 500), "Score =  500 / 500");
}

} // namespace
} // namespace quorinth
