// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/RememberedChoices.h"
#include "content/ContentCheck.h"
#include "lists/CachedImport.h"
#include "lists/ChangeSince.h"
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
    const char *change;        // what the preview says when it shows again; empty when it does not
    bool tableChanged = false; // so that the preview starts from its own guess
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

// Choices made for one table must not be applied to another one that took its place, nor a
// file played without a word about a problem she has not seen.
TEST_P(RememberedChoicesOfASheet, FitTheFileUntilItChanges)
{
    const auto sheet =
        home.write("capitals.csv", "No.,Country,Capital\n1,France,Paris\n2,Spain,lyon\n3,france,"
                                   "Paris\n");
    ImportOptions chosen{.skipHeader = true, .columns = ColumnChoice{2, 1}, .noWrongOptions = true};
    rememberChoices(sheet, cache.path(), choicesOf(previewImport(sheet, chosen), chosen));

    home.write("capitals.csv", GetParam().after);
    const auto remembered = rememberedChoices(sheet, cache.path());
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->options.columns, chosen.columns);
    EXPECT_TRUE(remembered->options.skipHeader);
    EXPECT_TRUE(remembered->options.noWrongOptions);
    const ImportPreview now = previewImport(sheet, remembered->options);
    EXPECT_EQ(changeSince(*remembered, now), GetParam().change);
    EXPECT_EQ(tableChanged(*remembered, now), GetParam().tableChanged);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, RememberedChoicesOfASheet,
    ::testing::Values(
        EditedSheet{"a row added",
                    "No.,Country,Capital\n1,France,Paris\n2,Spain,lyon\n3,france,Paris\n4,"
                    "Italy,Rome\n",
                    ""},
        EditedSheet{"the warning she saw moved with its row",
                    "No.,Country,Capital\n\n1,France,Paris\n2,Spain,lyon\n3,france,Paris\n",
                    "a new warning at row 5"},
        EditedSheet{"a new warning",
                    "No.,Country,Capital\n1,France,Paris\n2,Spain,lyon\n3,france,Paris\n4,"
                    "spain,Rome\n",
                    "a new warning at row 5"},
        EditedSheet{"two new errors", "No.,Country,Capital\n1,France\n2,Spain\n",
                    "2 new errors, the first at row 2"},
        EditedSheet{"other titles", "No.,Capital,Country\n1,Paris,France\n",
                    "the column titles changed", true},
        EditedSheet{"a column added", "No.,Country,Capital,Sea\n1,France,Paris,yes\n",
                    "the table has 4 columns now, 3 before", true},
        EditedSheet{"the titles removed", "1,France,Paris\n2,Italy,Rome\n",
                    "the column titles changed", true}));

std::string kvtmlOf(std::initializer_list<std::pair<const char *, const char *>> entries)
{
    std::string text = "<?xml version=\"1.0\"?>\n<kvtml>\n";
    for (const auto &[word, translation] : entries)
        text += std::string("<e><o>") + word + "</o><t>" + translation + "</t></e>\n";
    return text + "</kvtml>\n";
}

// A vocabulary played the other way round turned back at its next opening.
TEST(RememberedChoices, AVocabularyPlayedTheOtherWayRoundStaysSo)
{
    const test::ContentDirectory home, cache;
    const auto words = home.write("words.kvtml", kvtmlOf({{"Hund", "dog"}, {"Katze", "cat"}}));
    const ImportOptions chosen{.swapColumns = true};
    rememberChoices(words, cache.path(), choicesOf(previewImport(words, chosen), chosen));

    const auto remembered = rememberedChoices(words, cache.path());
    ASSERT_TRUE(remembered);
    EXPECT_TRUE(remembered->options.swapColumns);
    EXPECT_EQ(changeSince(*remembered, previewImport(words, remembered->options)), "");
    home.write("words.kvtml", kvtmlOf({{"Hund", "dog"}, {"Katze", "cat"}, {"Maus", ""}}));
    EXPECT_EQ(changeSince(*remembered, previewImport(words, remembered->options)),
              "a new error at entry 3");
}

// A warning she saw when she pressed Play brought the preview back at every opening.
TEST(RememberedChoices, PlayAtOnceUntilTheCheckFindsSomethingNew)
{
    const test::ContentDirectory home, cache;
    const NameFits fits = [](const std::string &) { return true; };
    const ContentChecker checker = [&fits](const std::filesystem::path &folder) {
        return checkContent(folder, fits, fits);
    };
    const std::string twice = "Capital of Spain,Madrid\nCapital of Spain,Madrid\n";
    const auto sheet = home.write("capitals.csv", twice);
    const ImportOptions chosen{.noHeader = true, .columns = ColumnChoice{0, 1}};
    const ImportPreview seen = previewImport(sheet, chosen, checker);
    ASSERT_EQ(seen.findings.size(), 1) << "the same clue on line 2 as on line 1";
    rememberChoices(sheet, cache.path(), choicesOf(seen, chosen));

    EXPECT_TRUE(importIfUnchanged(sheet, cache.path(), checker));
    home.write("capitals.csv", twice + "Capital of Spain,Madrid\n");
    EXPECT_FALSE(importIfUnchanged(sheet, cache.path(), checker));
}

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
        {"a swap that is neither", "titles=0\nclue=0\nanswer=1\nswap=2\nwidth=2\n"},
        {"a finding's key that is none", "titles=0\nclue=0\nanswer=1\nwidth=2\nseen=../../x\n"},
        {"more findings than a list has", "titles=0\nclue=0\nanswer=1\nwidth=2\n" +
                                              [] {
                                                  std::string seen;
                                                  for (int finding = 0; finding <= 200; ++finding)
                                                      seen += "seen=0123456789abcdef\n";
                                                  return seen;
                                              }()},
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
