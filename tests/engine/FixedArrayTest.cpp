// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FixedArray.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// A content file one pair too long must be refused, never written past the deck's end.
TEST(FixedArray, IndexOutsideTheBoundsThrowsNamingTheArray)
{
    FixedArray<500> clues("ClueList");
    EXPECT_THROW(clues(0), RuntimeError);
    EXPECT_NO_THROW(clues(500));
    try {
        clues(501) = "past the end";
        FAIL() << "no error for ClueList(501)";
    } catch (const RuntimeError &error) {
        EXPECT_STREQ(error.what(), "subscript out of range: ClueList(501) is outside 1 to 500");
    }
}

} // namespace
} // namespace quorinth
