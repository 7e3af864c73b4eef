// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ContentImport.h"
#include "support/GameFixture.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{
namespace
{

using Rows = std::vector<std::pair<std::string, std::string>>;

// Reduces rows to clue and answer pairs so EXPECT_EQ compares only those and prints them readably
// on failure.
Rows rowsOf(const ImportSource &source)
{
    Rows rows;
    for (const ImportRow &row : source.rows)
        rows.emplace_back(row.clue, row.answer);
    return rows;
}

// A saved spreadsheet or vocabulary file with the import options it needs and the number of
// findings its reading must produce.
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
    // The files live in the folder the build passes as QUORINTH_IMPORT_DATA_DIR.
    const ImportSource source = readImportSource(
        std::filesystem::path(QUORINTH_IMPORT_DATA_DIR) / GetParam().name, GetParam().options);
    // The rows include a comma and double quotes inside a clue and non-ASCII bytes, so every
    // file's separators, quoting and text encoding must end up as these same bytes.
    const Rows expected{
        {"Capital of France", "Paris"},
        {"Capital of Italy, on the Tiber", "Rome"},
        {"Its \"Eternal City\" nickname is two thousand years old", "Rome"},
        {"Capital of \xC3\x96sterreich", "Wien"},
    };
    // describeSource is streamed so a failure shows how the file was read.
    EXPECT_EQ(rowsOf(source), expected) << describeSource(source);
    EXPECT_EQ(static_cast<int>(source.findings.size()), GetParam().warnings);
}

// Only two files need options: one has a header row to skip and one keeps the answers in its first
// column.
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

std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    // Reserving once keeps the megabyte-sized inputs below from regrowing the string on every
    // append.
    text.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

std::string kvtmlText(std::string_view text)
{
    // A minimal KVTML file with one entry: translation 0 holds the given text as the clue and
    // translation 1 holds "Answer".
    return "<?xml version=\"1.0\"?>\n<kvtml><entries><entry><translation id=\"0\"><text>" +
           std::string(text) +
           "</text></translation><translation id=\"1\"><text>Answer</text></translation>"
           "</entry></entries></kvtml>\n";
}

std::string nested(std::string_view open, std::string_view close, std::size_t depth)
{
    // Puts depth opening tags, an x and depth closing tags inside the clue's text element.
    return kvtmlText(repeated(open, depth) + "x" + repeated(close, depth));
}

// A malformed or oversized input: bytes builds it only when its case runs, said is the expected
// first message and rows the number of rows expected to be read.
struct HostileSource {
    const char *name;
    std::string (*bytes)();
    // What the import says first, formatted (an error that stops it, or its first finding);
    // empty when it says nothing.
    const char *said;
    std::size_t rows;
};

void PrintTo(const HostileSource &source, std::ostream *out)
{
    *out << source.name;
}

class HostileSources : public ::testing::TestWithParam<HostileSource>
{
};

// Each is read or refused at once, in proportion to its size, and says what is wrong and where.
TEST_P(HostileSources, AreReadOrRefusedWithWhereTheFaultIs)
{
    std::string said;
    std::size_t rows = 0;
    // An error that stops the import is caught and compared by its text, the same way as a
    // finding.
    try {
        const ImportSource source = parseImportSource(GetParam().bytes(), "quiz", {});
        said = source.findings.empty() ? "" : formatFinding(source.findings.front());
        rows = source.rows.size();
    } catch (const RuntimeError &error) {
        said = error.what();
    }
    EXPECT_EQ(said, GetParam().said);
    EXPECT_EQ(rows, GetParam().rows);
}

// 1 << 20 is 1048576 bytes.
constexpr std::size_t kMebibyte = 1 << 20;

// Worked sizes: 100000 nested elements exceed the 256 limit while 200 are read as one row of text;
// 4 Mi minus 1 rows of "a,b\n" are just under 16 MiB, and reading stops at row 1001 with 1000
// kept.
INSTANTIATE_TEST_SUITE_P(
    Import, HostileSources,
    ::testing::Values(
        HostileSource{"KvtmlNestedDeeperThanTheStack",
                      [] { return nested("<b>", "</b>", 100'000); },
                      "cannot import quiz: it is XML but no vocabulary file that can be read "
                      "(line 2: elements nested more than 256 deep, far deeper than any real "
                      "file)",
                      0},
        HostileSource{"KvtmlNamespaceAtEveryLevel",
                      [] { return nested("<p:b xmlns:p=\"u\">", "</p:b>", 100'000); },
                      "cannot import quiz: it is XML but no vocabulary file that can be read "
                      "(line 2: more than 128 namespace declarations in force at once, far more "
                      "than any real file has)",
                      0},
        HostileSource{"KvtmlShallowMarkupIsText", [] { return nested("<b>", "</b>", 200); }, "", 1},
        HostileSource{
            "KvtmlUndefinedEntity",
            [] {
                return std::string("<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM "
                                   "\"kvtml2.dtd\">\n<kvtml><entries><entry>\n<translation "
                                   "id=\"0\"><text>A &x; B</text></translation><translation "
                                   "id=\"1\"><text>C</text></translation></entry></entries>"
                                   "</kvtml>\n");
            },
            "quiz:4: warning: the entity &x; is not defined in the file and is left out", 1},
        HostileSource{"AnkiColumnPastAnyNumber",
                      [] {
                          // The tags column number is larger than any integer type and the deck
                          // column is empty; neither may stop the one row from being read.
                          return std::string("#separator:comma\n#tags "
                                             "column:99999999999999999999999\n#deck column:\n"
                                             "Clue,Answer\n");
                      },
                      "", 1},
        HostileSource{"AnkiAmpersandsWithoutSemicolons",
                      [] { return "#html:true\n" + std::string(kMebibyte, '&') + "\tAnswer\n"; },
                      "", 1},
        HostileSource{
            "AnkiSoundReferencesOnly",
            [] { return "#separator:tab\n" + repeated("[sound:x]", kMebibyte / 9) + "\tAnswer\n"; },
            "quiz:2: error: this row has no clue (the clue goes in the first column and "
            "the answer in the second)",
            0},
        HostileSource{"OnlyLineEnds", [] { return std::string(16 * kMebibyte - 1, '\n'); }, "", 0},
        HostileSource{"OnlyCommas", [] { return std::string(16 * kMebibyte - 1, ','); }, "", 0},
        HostileSource{"MillionsOfRows", [] { return repeated("a,b\n", 4 * kMebibyte - 1); },
                      "quiz:1001: error: more than 1000 rows, more than two sets of 500 pairs "
                      "hold; the rest is not read",
                      1000},
        HostileSource{"QuoteNeverClosed",
                      [] {
                          std::string text;
                          for (int row = 1; row <= 100; ++row)
                              text += "Clue number " + std::to_string(row - 1) + "," +
                                      (row == 50 ? "\"" : "") + "Answer" + std::to_string(row % 4) +
                                      "\n";
                          return text;
                      },
                      "quiz:50: error: a double quote opens a field here but is never closed", 49},
        HostileSource{"RowsAfterCtrlZ",
                      [] { return std::string("Clue 1,Answer\n\x1A\nClue 2,Answer\n"); },
                      "quiz:2: warning: a Ctrl-Z here ends the text, as old editors marked the end "
                      "of a file; what follows it is left out",
                      1},
        HostileSource{"CtrlZAtTheEndOnly", [] { return std::string("Clue 1,Answer\n\x1A"); }, "",
                      1}),
    [](const auto &info) { return std::string(info.param.name); });

// Every example of KWordQuiz, imported and then played through as a pupil who knows each answer.
class KWordQuizExamples : public test::GameFixture,
                          public ::testing::WithParamInterface<const char *>
{
protected:
    // Answers every clue of the set on show; returns how many were asked.
    int playToTheEnd()
    {
        int asked = 0;
        // kMaxPairs bounds the loop, so a game that never shows kGameOverText stops after
        // kMaxPairs + 1 answers and fails the count comparison instead of hanging.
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
    // The examples are fetched from a distribution package, so the case is skipped rather than
    // failed when the file is absent.
    if (!std::filesystem::exists(example))
        GTEST_SKIP() << example << " is missing: Debian's kwordquiz package could not be fetched";

    // The example is imported into the fixture's folder, which the engine then loads.
    const ImportReport report =
        importContent(example, dir.path(), {}, [](const std::filesystem::path &staged) {
            return checkContent(staged, test::fitsAnywhere, test::fitsAnywhere);
        });
    ASSERT_EQ(report.outcome, ImportOutcome::Written);
    ASSERT_FALSE(report.sets.empty());

    engine->Form_Load();
    // The number of clues asked before the game ends must equal the pairs the import reported for
    // the first set.
    EXPECT_EQ(playToTheEnd(), static_cast<int>(report.sets[0].pairs.size()));
    // With a second set, engine->Command3_Click() is called and that set is played through against
    // its own pair count.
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
    // 50 state and capital pairs are split into two sets of 25 names each.
    const auto sets = splitIntoSets(readImportSource(capitals, {}).rows, capitals, findings);
    ASSERT_EQ(sets.size(), 2U);
    EXPECT_EQ(sets[0].names.size(), 25U);
    EXPECT_EQ(sets[1].names.size(), 25U);
    // The first pair of the first set is the first entry of the file, so splitting keeps the
    // file's order at its start.
    EXPECT_EQ(sets[0].pairs.front().clue, "Alabama");
    EXPECT_EQ(sets[0].pairs.front().answer, "Montgomery");
}

} // namespace
} // namespace quorinth
