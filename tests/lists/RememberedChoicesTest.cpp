// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/RememberedChoices.h"
#include "lists/CachedImport.h"
#include "support/ContentDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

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
    ImportOptions chosen{.skipHeader = true, .columns = ColumnChoice{2, 1}, .noWrongOptions = true};
    rememberChoices(sheet, cache.path(), choicesOf(previewImport(sheet, chosen), chosen));

    home.write("capitals.csv", GetParam().after);
    const auto remembered = rememberedChoices(sheet, cache.path());
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->options.columns, chosen.columns);
    EXPECT_TRUE(remembered->options.skipHeader);
    EXPECT_TRUE(remembered->options.noWrongOptions);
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

// What lies in the cache may have been put there by anything: the choices kept are read only when
// they are the file this program writes, with numbers that fit the table they name.
class ChoicesFileInTheCache : public ::testing::Test
{
protected:
    std::filesystem::path choicesFile() const
    {
        return cacheFolderOf(sheet, cache.path()).string() + ".choices";
    }

    test::ContentDirectory home, cache;
    std::filesystem::path sheet = home.write("capitals.csv", "Country,Capital\nFrance,Paris\n");
};

TEST_F(ChoicesFileInTheCache, IsIgnoredUnlessItsNumbersFitItsTable)
{
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"a clue column past any", "titles=1\nclue=18446744073709551615\nanswer=1\nwidth=2\n"},
        {"an answer column past the table", "titles=1\nclue=0\nanswer=4000000000\nwidth=2\n"},
        {"a width past any sheet", "titles=0\nclue=0\nanswer=1\nwidth=99999999999\n"},
        {"one column for both", "titles=0\nclue=1\nanswer=1\nwidth=2\n"},
        {"more titles than columns", "titles=1\nclue=0\nanswer=1\nwidth=2\ntitle=a\ntitle=b\n"
                                     "title=c\n"},
        {"a number that is not one", "titles=1\nclue=-1\nanswer=1\nwidth=2\n"},
        {"cut off", "titles=1\nclue=0\nanswer=1\nwid"},
        {"60 KB", "titles=1\nclue=0\nanswer=1\nwidth=2\n" + std::string(60'000, 'x') + "\n"},
    };
    for (const auto &hostile : cases) {
        std::ofstream(choicesFile(), std::ios::binary) << hostile.text;
        EXPECT_FALSE(rememberedChoices(sheet, cache.path())) << hostile.what;
    }
}

TEST_F(ChoicesFileInTheCache, ANamedPipeInItsPlaceIsIgnoredWithoutWaiting)
{
    ASSERT_EQ(mkfifo(choicesFile().c_str(), 0600), 0);
    EXPECT_FALSE(rememberedChoices(sheet, cache.path()));
}

// Pressing Play wrote the choices into whatever file a link in their place pointed to.
TEST_F(ChoicesFileInTheCache, ALinkInItsPlaceIsReplacedAndWhatItPointsToIsLeftAlone)
{
    const std::filesystem::path elsewhere = home.write("notes.txt", "the teacher's own\n");
    std::filesystem::create_symlink(elsewhere, choicesFile());
    EXPECT_FALSE(rememberedChoices(sheet, cache.path()));

    const ImportOptions chosen{.skipHeader = true, .columns = ColumnChoice{1, 0}};
    rememberChoices(sheet, cache.path(), choicesOf(previewImport(sheet, chosen), chosen));

    std::ostringstream notes;
    notes << std::ifstream(elsewhere).rdbuf();
    EXPECT_EQ(notes.str(), "the teacher's own\n");
    EXPECT_FALSE(std::filesystem::is_symlink(choicesFile()));
    const auto remembered = rememberedChoices(sheet, cache.path());
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->options.columns, chosen.columns);
    EXPECT_EQ(remembered->titleCells, (std::vector<std::string>{"Country", "Capital"}));
}

} // namespace
} // namespace quorinth
