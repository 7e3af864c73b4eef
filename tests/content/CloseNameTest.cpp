// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/CloseName.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// One row of the table: an answer as an author wrote it, the names it is checked against, and the
// name closeName must return, or nullopt where it must suggest none.
struct Misspelling {
    const char *answer;
    std::vector<std::string> names;
    std::optional<std::string> meant;
};

// gtest calls this overload to print a row, so a failure names the row by its answer instead of
// dumping its fields.
void PrintTo(const Misspelling &row, std::ostream *out)
{
    *out << row.answer;
}

class CloseName : public ::testing::TestWithParam<Misspelling>
{
};

TEST_P(CloseName, SuggestsTheNameAnAuthorMeant)
{
    const Misspelling &row = GetParam();
    EXPECT_EQ(closeName(row.answer, row.names), row.meant);
}

// Rows cover a letter dropped, added or changed, letter case, blanks, accents and ß against plain
// spellings; "Lthum" is too far from "Lithium" for any suggestion, an empty name is never offered,
// and for "Li" the expected suggestion is "Li ", not "Lit".
INSTANTIATE_TEST_SUITE_P(
    Answers, CloseName,
    ::testing::Values(Misspelling{"Lithum", {"Helium", "Lithium"}, "Lithium"},
                      Misspelling{"Lithiums", {"Lithium"}, "Lithium"},
                      Misspelling{"Lethium", {"Lithium"}, "Lithium"},
                      Misspelling{"LITHIUM", {"Lithium"}, "Lithium"},
                      Misspelling{"Van der Waals", {"Vanderwaals"}, "Vanderwaals"},
                      Misspelling{"Schrodinger", {"Schrödinger"}, "Schrödinger"},
                      Misspelling{"Ampere", {"Ampère", "Amper"}, "Ampère"},
                      Misspelling{"Strasse", {"Straße"}, "Straße"},
                      Misspelling{"Lthum", {"Lithium"}, std::nullopt},
                      // Letters without an ASCII form must not all become the same "?".
                      Misspelling{"Αθήνα", {"Ρώμη", "Κρήτη"}, std::nullopt},
                      Misspelling{"Lithium", {"Sodium", ""}, std::nullopt},
                      Misspelling{"Li", {"Lit", "Li "}, "Li "}));

} // namespace
} // namespace quorinth
