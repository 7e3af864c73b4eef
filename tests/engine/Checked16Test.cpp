// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Checked16.h"

#include "text/RuntimeError.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorinth
{
namespace
{

// The bounds are those of int16_t, -32768 to 32767. Each pair checks the last value inside, then
// one step past it; NaN has no integer value, so converting it throws too.
TEST(Checked16, ArithmeticOutsideSixteenBitsThrowsInsteadOfWrapping)
{
    EXPECT_EQ(checkedAdd(32766, 1), 32767);
    EXPECT_THROW(checkedAdd(32767, 1), RuntimeError);
    EXPECT_EQ(checkedSubtract(-32767, 1), -32768);
    EXPECT_THROW(checkedSubtract(-32768, 1), RuntimeError);
    EXPECT_EQ(checkedToInt16(500.0f), 500);
    EXPECT_THROW(checkedToInt16(32768.0f), RuntimeError);
    EXPECT_THROW(checkedToInt16(std::numeric_limits<float>::quiet_NaN()), RuntimeError);
}

} // namespace
} // namespace quorinth
