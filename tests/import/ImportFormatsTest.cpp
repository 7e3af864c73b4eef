// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentImport.h"
#include "GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quorinth
{
namespace
{

using Rows = std::vector<std::pair<std::string, std::string>>;

Rows rowsOf(const ImportSource &source)
{
    Rows rows;
    for (const ImportRow &row : source.rows)
        rows.emplace_back(row.clue, row.answer);
    return rows;
}

struct TeacherFile {
    const char *name;
    ImportOptions options;
    int warnings;
};

void PrintTo(const TeacherFile &file, std::ostream *out)
{
    *out << file.name;
}

class TeacherFiles : public ::testing::TestWithParam<TeacherFile>
{
};

// The same four capitals as each program saves them, written byte for byte.
TEST_P(TeacherFiles, YieldTheCluesAndAnswersAsTheTeacherTypedThem)
{
    const ImportSource source = readImportSource(
        std::filesystem::path(QUORINTH_IMPORT_DATA_DIR) / GetParam().name, GetParam().options);
    const Rows expected{
        {"Capital of France", "Paris"},
        {"Capital of Italy, on the Tiber", "Rome"},
        {"Its \"Eternal City\" nickname is two thousand years old", "Rome"},
        {"Capital of \xC3\x96sterreich", "Wien"},
    };
    EXPECT_EQ(rowsOf(source), expected) << describeSource(source);
    EXPECT_EQ(static_cast<int>(source.findings.size()), GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(
    SpreadsheetsAndAnki, TeacherFiles,
    ::testing::Values(TeacherFile{"libreoffice-comma.csv", {.skipHeader = true}, 0},
                      TeacherFile{"libreoffice-semicolon-swapped.csv", {.swapColumns = true}, 0},
                      TeacherFile{"excel-semicolon-windows1252.csv", {}, 0},
                      TeacherFile{"excel-utf8-bom.csv", {}, 0},
                      // Its third column is left out with one warning.
                      TeacherFile{"excel-unicode-text.txt", {}, 1},
                      TeacherFile{"anki-notes.txt", {}, 0},
                      // KWordQuiz's first XML format; its examples are in the second.
                      TeacherFile{"kwordquiz-first-format.kvtml", {}, 0}));

TEST(TeacherRows, ARowWithoutAnAnswerIsRefusedAtItsLineAfterAMultiLineCell)
{
    const ImportSource source =
        parseImportSource("\"Two\nlines\",Paris\n\nLonely clue\n", "quiz.csv", {});
    ASSERT_EQ(source.findings.size(), 1U);
    EXPECT_EQ(formatFinding(source.findings[0]),
              "quiz.csv:4: error: this row has no answer (the clue goes in the first column and "
              "the answer in the second)");
}

// Every example of KWordQuiz, imported and then played through as a pupil who knows each answer.
class KWordQuizExamples : public test::GameFixture,
                          public ::testing::WithParamInterface<const char *>
{
protected:
    // Answers every clue of the set on show; returns how many were asked.
    int playToTheEnd()
    {
        int asked = 0;
        while (window.clue != kGameOverText && asked <= kMaxPairs) {
            answerRight();
            ++asked;
        }
        return asked;
    }
};

TEST_P(KWordQuizExamples, ImportIntoSetsThatPlayToTheEnd)
{
    const std::filesystem::path example =
        std::filesystem::path(QUORINTH_KWORDQUIZ_EXAMPLES) / GetParam();
    if (!std::filesystem::exists(example))
        GTEST_SKIP() << example << " is missing: Debian's kwordquiz package could not be fetched";

    const ImportReport report =
        importContent(example, dir.path(), {}, [](const std::filesystem::path &staged) {
            return checkContent(staged, test::fitsAnywhere, test::fitsAnywhere);
        });
    ASSERT_EQ(report.outcome, ImportOutcome::Written);
    ASSERT_FALSE(report.sets.empty());

    engine->Form_Load();
    EXPECT_EQ(playToTheEnd(), static_cast<int>(report.sets[0].pairs.size()));
    if (report.sets.size() == 2) {
        engine->Command3_Click();
        EXPECT_EQ(playToTheEnd(), static_cast<int>(report.sets[1].pairs.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Debian, KWordQuizExamples,
                         ::testing::Values("example.kvtml", "fill_in_the_blank.kvtml",
                                           "french_verbs.kvtml", "us_states_and_capitals.kvtml"));

TEST(KWordQuizCapitals, FiftyCapitalsMakeTwoSetsOfTwentyFive)
{
    const std::filesystem::path capitals =
        std::filesystem::path(QUORINTH_KWORDQUIZ_EXAMPLES) / "us_states_and_capitals.kvtml";
    if (!std::filesystem::exists(capitals))
        GTEST_SKIP() << capitals << " is missing: Debian's kwordquiz package could not be fetched";
    std::vector<Finding> findings;
    const auto sets = splitIntoSets(readImportSource(capitals, {}).rows, capitals, findings);
    ASSERT_EQ(sets.size(), 2U);
    EXPECT_EQ(sets[0].names.size(), 25U);
    EXPECT_EQ(sets[1].names.size(), 25U);
    EXPECT_EQ(sets[0].pairs.front().clue, "Alabama");
    EXPECT_EQ(sets[0].pairs.front().answer, "Montgomery");
}

} // namespace
} // namespace quorinth
