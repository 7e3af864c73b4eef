// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentCheck.h"
#include "support/ContentDirectory.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

using test::ContentDirectory;

// Set 1 as a case writes it (nullptr: the file is missing); set 2 is always sound.
struct CheckCase {
    // Also the test name gtest shows, through the naming lambda of the instantiation.
    const char *name;
    const char *names;
    const char *pairs;
    // Every line the check reports, "~" standing for the content directory.
    std::vector<std::string> findings;
};

// gtest calls this overload to print a case, so a failure shows only the case's name.
void PrintTo(const CheckCase &c, std::ostream *out)
{
    *out << c.name;
}

class ContentCheck : public ::testing::TestWithParam<CheckCase>
{
protected:
    // Writes the files a case asks for into dir, then checks the whole directory. A null argument
    // only skips the write and removes nothing, so within one test a later call still sees a file
    // that an earlier call wrote. Calls in one test share dir, so a repeated call rewrites the
    // same files.
    ContentCheckResult check(const char *names, const char *pairs, bool withSecondSet = true)
    {
        if (names)
            dir.write("data1.txt", names);
        if (pairs)
            dir.write("data3.txt", pairs);
        // Curie and Newton each answer one clue, so this set adds no findings and every expected
        // line comes from set 1 alone. Passing false leaves data2.txt and data4.txt absent.
        if (withSecondSet) {
            dir.write("data2.txt", "Curie\nNewton\n");
            dir.write("data4.txt", "Radium,Curie\nGravity,Newton\n");
        }
        // A stand-in for the fonts: names of up to ten bytes fit, and clues of up to forty.
        return checkContent(
            dir.path(), [](const std::string &name) { return name.size() <= 10; },
            [](const std::string &clue) { return clue.size() <= 40; });
    }

    // Turns each finding into its printed line, with the temporary directory's path replaced by
    // "~" so the expected lines do not depend on where the directory was made.
    std::vector<std::string> formatted(const ContentCheckResult &result) const
    {
        std::vector<std::string> lines;
        for (const Finding &finding : result.findings) {
            std::string line = formatFinding(finding);
            // Searching again from the start after each replacement ends, because the "~" put in
            // cannot itself contain the path.
            for (std::size_t at; (at = line.find(dir.path().string())) != std::string::npos;)
                line.replace(at, dir.path().string().size(), "~");
            lines.push_back(line);
        }
        return lines;
    }

    // gtest builds a new fixture for every test, so each test starts from its own empty directory.
    ContentDirectory dir;
};

TEST_P(ContentCheck, ReportsEachProblemAtItsFileAndLine)
{
    const CheckCase &c = GetParam();
    // Vector equality makes both the count and the order of the findings part of each case.
    EXPECT_EQ(formatted(check(c.names, c.pairs)), c.findings);
}

// Builds count pair lines, numbered from 0, all answering "Iron": manyLines(2, "Clue ") gives
// "Clue 0,Iron\nClue 1,Iron\n". The numbers keep the clues distinct, so no repeated-clue warning
// mixes in.
std::string manyLines(int count, const std::string &line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + std::to_string(i) + "," + "Iron\n";
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Problems, ContentCheck,
    ::testing::Values(
        CheckCase{"SoundContent", "Iron\nGold\n", "Fe,Iron\nAu,Gold\n", {}},
        CheckCase{"MissingFile",
                  nullptr,
                  "Fe,Iron\n",
                  {"~/data1.txt: error: cannot open it: No such file or directory"}},
        CheckCase{"ClueWithoutAnswer",
                  "Iron\n",
                  "Fe,Iron\nAu\n",
                  {"~/data3.txt:2: error: the last clue has no answer: the file ends after it "
                   "(write the clue, a comma, then the answer)"}},
        CheckCase{"AnswerThatIsNoName",
                  "Iron\nGold\n",
                  "Fe,Iron\nAu,Silver\n",
                  {"~/data3.txt:2: error: the answer \"Silver\" is none of the names"}},
        CheckCase{"AnswerMisspelt",
                  "Iron\nGold Dust\n",
                  "Fe,iron\nAu,GoldDust\n",
                  {"~/data3.txt:1: error: the answer \"iron\" is none of the names (did you mean "
                   "\"Iron\"?)",
                   "~/data3.txt:2: error: the answer \"GoldDust\" is none of the names (did you "
                   "mean \"Gold Dust\"?)"}},
        CheckCase{"SemicolonsBetweenClueAndAnswer",
                  "Iron\nGold\n",
                  "Fe;Iron\nAu;Gold\n",
                  {"~/data3.txt:2: error: the answer \"Au;Gold\" is none of the names; this file "
                   "seems to use ';' between clue and answer; save it with commas, or bring it in "
                   "with --import"}},
        CheckCase{"TabsBetweenClueAndAnswer",
                  "Iron\n",
                  "Fe\tIron\n",
                  {"~/data3.txt:1: error: the last clue has no answer: the file ends after it "
                   "(write the clue, a comma, then the answer); this file seems to use tabs "
                   "between clue and answer; save it with commas, or bring it in with --import"}},
        CheckCase{"TextAfterAClosingQuote",
                  "Rome\n",
                  "\"Capital of Italy\" on the Tiber,Rome\n",
                  {"~/data3.txt:1: error: the last clue has no answer: the file ends after it "
                   "(write the clue, a comma, then the answer)",
                   "~/data3.txt:1: error: the answer \"on the Tiber\" is none of the names",
                   "~/data3.txt:1: warning: text after a closing double quote starts a new field, "
                   "which shifts every field after it; put that text inside the quotes"}},
        CheckCase{"DoubledQuotesInAnUnquotedField",
                  "Rome\n",
                  "Its \"\"Eternal City\"\" nickname,Rome\n",
                  {"~/data3.txt:1: warning: \"\" in a field that does not start with a double "
                   "quote stays two quotes; enclose the whole field in double quotes to show one"}},
        CheckCase{"ContentThatShowsBadly",
                  "Iron\n\"Gold\nDust\"\n",
                  "Fe\x07,Iron\n\"Au\xE2\x80\xAE\",Iron\nA clue much too long for two lines of "
                  "the box,Iron\n",
                  {"~/data1.txt:2: warning: the name has a line end inside, which its button "
                   "cannot show",
                   "~/data3.txt:1: warning: the clue has a control character (U+0007), which "
                   "shows as a box or not at all",
                   "~/data3.txt:2: warning: the clue has a bidirectional control character "
                   "(U+202E), which reorders the text around it",
                   "~/data3.txt:3: warning: the clue does not fit in the two lines of the clue "
                   "box, so the player sees only part of it"}},
        CheckCase{"NoPairs",
                  "Iron\n",
                  "",
                  {"~/data3.txt: warning: no pairs: the game shows no clue, and the first click "
                   "on a name ends it"}},
        CheckCase{"EmptyAndRepeatedClues",
                  "Iron\n",
                  "Fe,Iron\n,Iron\nFe,Iron\n",
                  {"~/data3.txt:2: warning: an empty clue",
                   "~/data3.txt:3: warning: the same clue as on line 1"}},
        CheckCase{"RepeatedEmptyAndBlankEdgedNames",
                  "Iron\n\nIron\n\" Gold\"\n",
                  "Fe,Iron\n",
                  {"~/data1.txt:2: warning: an empty name leaves its button blank (an empty line "
                   "counts as a name)",
                   "~/data1.txt:3: warning: the name \"Iron\" is already on line 1: two buttons "
                   "show it",
                   "~/data1.txt:4: warning: the name \" Gold\" begins or ends with a blank, which "
                   "its answers must repeat exactly"}},
        CheckCase{"NameTooWide",
                  "Iron\nPraseodymium\n",
                  "Fe,Iron\nPr,Praseodymium\n",
                  {"~/data1.txt:2: warning: the name \"Praseodymium\" is too wide for its button"}},
        CheckCase{"Windows1252File",
                  "Iron\nZo\xEB\n",
                  "Fe,Iron\nZ,Zo\xEB\n",
                  {"~/data1.txt: warning: read as Windows-1252 because it is not UTF-8; save it "
                   "as UTF-8 so that accents show the same everywhere",
                   "~/data3.txt: warning: read as Windows-1252 because it is not UTF-8; save it "
                   "as UTF-8 so that accents show the same everywhere"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ContentCheck, TooManyNamesAndPairsAreErrorsAtTheFirstOneTooMany)
{
    std::string names;
    for (int i = 1; i <= 37; ++i)
        names += "Iron\n";
    const ContentCheckResult result = check(names.c_str(), manyLines(501, "Clue ").c_str());
    const auto lines = formatted(result);
    // ASSERT rather than EXPECT, so the test stops before indexing lines[35] when fewer lines came
    // back.
    ASSERT_GE(lines.size(), 36u);
    EXPECT_EQ(lines[35], "~/data1.txt:37: error: a 37th name; a names file holds at most 36 names, "
                         "one for each button (an empty line counts as an empty name)");
    EXPECT_EQ(result.count(Severity::Error), 2);
    EXPECT_EQ(lines.back(), "~/data3.txt:501: error: a 501st pair; a pairs file holds at most 500 "
                            "pairs");
}

TEST_F(ContentCheck, FolderWithOnlyTheFirstSetIsPlayableWithAWarning)
{
    // With only set 1 written, the one finding is a warning about the second set.
    const ContentCheckResult result = check("Iron\n", "Fe,Iron\n", false);
    EXPECT_EQ(formatted(result), (std::vector<std::string>{
                                     "~/data2.txt: warning: missing, and so is data4.txt: the game "
                                     "plays the first set alone, with the toggle greyed "
                                     "out"}));
    // A missing second set does not count as an unreadable file.
    EXPECT_FALSE(result.fileUnreadable);
}

TEST_F(ContentCheck, UnreadableFileIsSetApartFromContentThatCannotPlay)
{
    // data1.txt is never written here, so the check cannot open it.
    EXPECT_TRUE(check(nullptr, "Fe,Iron\n").fileUnreadable);
    // An unclosed quote in a readable file is an error in its content, not an unreadable file; the
    // next line shows it is the only error.
    EXPECT_FALSE(check("Iron\n", "\"Fe,Iron\n").fileUnreadable);
    EXPECT_EQ(check("Iron\n", "\"Fe,Iron\n").count(Severity::Error), 1);
}

} // namespace
} // namespace quorinth
