// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizState.h"
#include "Checked16.h"
#include "RuntimeError.h"
#include "ScoreLine.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// The same spacing holds for an empty deck, for a full deck of 500, and for scores of one to three
// digits.
TEST(ScoreLine, HasTwoSpacesAfterTheEqualsSignAndOneAroundTheSlash)
{
    EXPECT_EQ(ScoreLine(3, 20), "Score =  3 / 20");
    EXPECT_EQ(ScoreLine(0, 0), "Score =  0 / 0");
    EXPECT_EQ(ScoreLine(0, 500), "Score =  0 / 500");
    EXPECT_EQ(ScoreLine(500, 500), "Score =  500 / 500");
}

TEST(ScoreLine, NegativeNumberTakesTheSignPosition)
{
    // For a negative value the minus sign fills the sign position, so no blank is added. -32768,
    // the int16 minimum, keeps all its digits.
    EXPECT_EQ(withSignPosition(-3), "-3");
    EXPECT_EQ(withSignPosition(-32768), "-32768");
}

TEST(QuizState, IndexOutsideTheBoundsThrowsNamingTheArray)
{
    QuizState state;
    // NameList takes 1 to 36 and ClueList takes 1 to 500; the message names the array, the index
    // and its bounds.
    EXPECT_THROW(state.NameList(0), RuntimeError);
    EXPECT_NO_THROW(state.NameList(36));
    try {
        state.ClueList(501) = "past the end";
        FAIL() << "no error for ClueList(501)";
    } catch (const RuntimeError &error) {
        EXPECT_STREQ(error.what(), "subscript out of range: ClueList(501) is outside 1 to 500");
    }
}

TEST(Checked16, ArithmeticOutsideSixteenBitsThrowsInsteadOfWrapping)
{
    // Each pair checks the last int16 value reached, then one step past it.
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
