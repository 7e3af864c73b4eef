// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentCheck.h"
#include "import/ImportSource.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace quorinth
{
namespace
{

using Row = std::pair<std::string, std::string>;

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

struct HostileBank {
    const char *name;
    std::string (*text)();
    std::size_t rows;
    Row firstRow; // when there are rows
    std::size_t findings;
    std::string lastSaid; // the last finding, formatted; empty when there is none
};

void PrintTo(const HostileBank &bank, std::ostream *out)
{
    *out << bank.name;
}

class HostileBanks : public ::testing::TestWithParam<HostileBank>
{
};

// Each is read in proportion to its size, keeps no more than a board can take, and says what is
// wrong and where.
TEST_P(HostileBanks, AreReadWithinTheirBoundsAndSayWhereTheFaultIs)
{
    const ImportSource source = parseImportSource(GetParam().text(), "bank.gift", {});
    ASSERT_EQ(source.rows.size(), GetParam().rows);
    if (!source.rows.empty()) {
        EXPECT_EQ(Row(source.rows[0].clue, source.rows[0].answer), GetParam().firstRow);
    }
    ASSERT_EQ(source.findings.size(), GetParam().findings);
    EXPECT_EQ(source.findings.empty() ? "" : formatFinding(source.findings.back()),
              GetParam().lastSaid);
}

constexpr const char *kTooManyRows =
    "error: more than 1000 rows, more than two sets of 500 pairs hold; the rest is not read";

INSTANTIATE_TEST_SUITE_P(
    Gift, HostileBanks,
    ::testing::Values(
        // Looked at once per brace to the end of the line, this line took minutes; it is no bank.
        HostileBank{"LineOfOpeningBraces",
                    [] { return "a " + std::string(200'000, '{'); },
                    0,
                    {},
                    1,
                    "bank.gift:1: error: this row has no answer (the clue goes in the first "
                    "column and the answer in the second)"},
        HostileBank{"SeveralCorrectOptionsInEveryQuestion",
                    [] { return repeated("q {=a =b ~c}\n\n", 3000); },
                    1000,
                    {"q", "a"},
                    1002,
                    std::string("bank.gift:2001: ") + kTooManyRows},
        HostileBank{"MatchingQuestionOfManyPairs",
                    [] { return "q {" + repeated("=a -> b ", 5000) + "}\n"; },
                    1000,
                    {"a", "b"},
                    1,
                    std::string("bank.gift:1: ") + kTooManyRows},
        HostileBank{"DeepEscapes",
                    [] { return "q {=" + std::string(2000, '\\') + "}\n"; },
                    1,
                    {"q", std::string(1000, '\\')},
                    0,
                    ""},
        HostileBank{"BraceNeverClosed",
                    [] { return std::string("// quiz\nq1 {=a}\n\nq2 {=b\nc\n\nq3 {=d}\n"); },
                    1,
                    {"q1", "a"},
                    1,
                    "bank.gift:4: error: this question's answers begin with \"{\" but no \"}\" "
                    "ends them before the next blank line (a brace in a question's text is "
                    "written \"\\{\")"},
        HostileBank{"CommentAmongTheOptions",
                    [] { return std::string("// quiz\nq {\n=a\n  // =b\n~c\n}\n"); },
                    1,
                    {"q", "a"},
                    0,
                    ""},
        // Markdown's text is not HTML: its "&amp;" and "<b>" are shown as typed.
        HostileBank{"MarkdownWithMarkupAndNonBreakingSpace",
                    [] { return std::string("::t::[markdown]**a** &amp; <b>\xC2\xA0 x {=y}\n"); },
                    1,
                    {"a &amp; <b> x", "y"},
                    0,
                    ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorinth
