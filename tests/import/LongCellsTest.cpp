// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/CaseTwins.h"
#include "import/ImportSource.h"

#include <gtest/gtest.h>

#include <string>

namespace quorinth
{
namespace
{

std::string repeated(const std::string &text, int times)
{
    std::string whole;
    for (int i = 0; i < times; ++i)
        whole += text;
    return whole;
}

constexpr int kTimes = 50'000;

struct LongCell {
    const char *what;
    std::string cell; // the first row's first cell, far longer than a title
    std::string clue; // as it is read
};

void PrintTo(const LongCell &cell, std::ostream *out)
{
    *out << cell.what;
}

class LongFirstCell : public ::testing::TestWithParam<LongCell>
{
};

// Such a cell is composed a piece at a time: each character that joins the one before it must be
// in the same piece. A first character of its own puts the pairs out of step with round numbers.
TEST_P(LongFirstCell, IsAClueComposedAsAWhole)
{
    const ImportSource source =
        parseImportSource(GetParam().cell + ",a\nSecond,b\n", "list.csv", {});
    EXPECT_FALSE(source.titles);
    ASSERT_EQ(source.rows.size(), 2U);
    // Not EXPECT_EQ, which would print both texts whole.
    EXPECT_TRUE(source.rows[0].clue == GetParam().clue);
    EXPECT_EQ(source.rows[0].answer, "a");
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, LongFirstCell,
    ::testing::Values(
        LongCell{"accents after letters between blanks", repeated("cafe\u0301 ", kTimes),
                 repeated("caf\u00e9 ", kTimes - 1) + "caf\u00e9"},
        LongCell{"Cyrillic breves, no blank", "\u044B" + repeated("\u0438\u0306", kTimes),
                 "\u044B" + repeated("\u0439", kTimes)},
        LongCell{"kana with voicing marks", "\u30A2" + repeated("\u304B\u3099", kTimes),
                 "\u30A2" + repeated("\u304C", kTimes)},
        LongCell{"Hangul letters", repeated("\u1100\u1161\u11A8", kTimes),
                 repeated("\uAC01", kTimes)},
        LongCell{"notes that never compose", "\u266A" + repeated("\U0001D160", kTimes),
                 "\u266A" + repeated("\U0001D158\U0001D165\U0001D16E", kTimes)},
        LongCell{"spaces of other kinds at the ends",
                 "\u00A0\uFEFF" + repeated("\u00e9", kTimes) + "\u2009",
                 repeated("\u00e9", kTimes)}));

// Long answers are case-folded a few bytes at a time: "ẞ" takes three bytes, "ß" two.
TEST(LongAnswers, DifferingOnlyInCapitalsAreWarnedAbout)
{
    ImportSource source = parseImportSource("q1," + repeated("\u1E9E", kTimes) + "\nq2," +
                                                repeated("\u00DF", kTimes) + "\n",
                                            "list.csv", {});
    warnAboutCaseTwins(source);
    ASSERT_EQ(source.findings.size(), 1U);
    EXPECT_EQ(source.findings[0].line, 2);
    EXPECT_NE(source.findings[0].sentence.find("only in capitals"), std::string::npos);
}

} // namespace
} // namespace quorinth
