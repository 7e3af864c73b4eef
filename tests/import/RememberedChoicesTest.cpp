// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedChoices.h"
#include "ContentDirectory.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

struct EditedSheet {
    const char *what;
    const char *after;
    bool stillFits;
};

void PrintTo(const EditedSheet &sheet, std::ostream *out)
{
    *out << sheet.what;
}

class RememberedChoicesOfASheet : public ::testing::TestWithParam<EditedSheet>
{
protected:
    test::ContentDirectory home, cache;
};

// Choices made for one table must not be applied to another one that took its place.
TEST_P(RememberedChoicesOfASheet, FitTheFileUntilItsTableChanges)
{
    const auto sheet = home.write("capitals.csv", "No.,Country,Capital\n1,France,Paris\n");
    ImportOptions chosen{.skipHeader = true, .columns = ColumnChoice{2, 1}};
    rememberChoices(sheet, cache.path(), choicesOf(previewImport(sheet, chosen), chosen));

    home.write("capitals.csv", GetParam().after);
    const auto remembered = rememberedChoices(sheet, cache.path());
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->options.columns, chosen.columns);
    EXPECT_TRUE(remembered->options.skipHeader);
    EXPECT_EQ(choicesStillFit(*remembered, previewImport(sheet, remembered->options)),
              GetParam().stillFits);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, RememberedChoicesOfASheet,
    ::testing::Values(
        EditedSheet{"a row added", "No.,Country,Capital\n1,France,Paris\n2,Italy,Rome\n", true},
        EditedSheet{"other titles", "No.,Capital,Country\n1,Paris,France\n", false},
        EditedSheet{"a column added", "No.,Country,Capital,Sea\n1,France,Paris,yes\n", false},
        EditedSheet{"the titles removed", "1,France,Paris\n2,Italy,Rome\n", false}));

TEST(RememberedChoices, NoneForAFileNeverChosenFor)
{
    const test::ContentDirectory home, cache;
    EXPECT_FALSE(rememberedChoices(home.write("list.csv", "a,b\n"), cache.path()));
}

} // namespace
} // namespace quorinth
