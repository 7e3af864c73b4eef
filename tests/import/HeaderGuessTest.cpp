// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportSource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorinth
{
namespace
{

// One sheet, and what the guess must make of its top: whether the first row with text is titles,
// how many rows lie above the table, and the first question.
struct FirstRows {
    const char *what;
    // A leading '@' names a workbook in the fixtures' "workbooks" folder instead of text.
    std::string text; // a file's text, or "@name" for a LibreOffice fixture
    // Left empty, the guess decides; set, it stands for a command line option that overrules the
    // guess.
    ImportOptions options;
    bool titles;
    // Only rows with text count here: the C3 case's two blank lines give 0, and a lone title above
    // gives 1 even with blank rows after it.
    int rowsAboveTable;
    const char *firstClue;
    const char *firstAnswer;
};

// gtest names a failing case by its description.
void PrintTo(const FirstRows &rows, std::ostream *out)
{
    *out << rows.what;
}

class HeaderGuess : public ::testing::TestWithParam<FirstRows>
{
};

TEST_P(HeaderGuess, TellsTitlesFromAFirstQuestion)
{
    const FirstRows &rows = GetParam();
    // Workbooks go through readImportSource by path, and text through parseImportSource as
    // "list.csv", so both paths are held to the same expectations.
    const ImportSource source =
        rows.text.starts_with('@')
            ? readImportSource(std::filesystem::path(QUORINTH_IMPORT_DATA_DIR) / "workbooks" /
                                   rows.text.substr(1),
                               rows.options)
            : parseImportSource(rows.text, "list.csv", rows.options);
    EXPECT_EQ(source.titles, rows.titles);
    EXPECT_EQ(source.rowsAboveTable, rows.rowsAboveTable);
    // Stops here so that rows[0] is never read from an empty list.
    ASSERT_FALSE(source.rows.empty());
    EXPECT_EQ(source.rows[0].clue, rows.firstClue);
    EXPECT_EQ(source.rows[0].answer, rows.firstAnswer);
}

// Titles are told in several languages, in capitals and with accents, and in any column order:
// "Antwort;Frage" still makes Frage the clue. A leading number column is passed over. The last
// three cases let options win: noHeader plays the titles as a question, skipHeader drops a real
// first question, and ColumnChoice{2, 1} swaps clue and answer.
INSTANTIATE_TEST_SUITE_P(
    FirstRowsOfSheets, HeaderGuess,
    ::testing::Values(
        FirstRows{"country and capital titles",
                  "Country,Capital\nFrance,Paris\nItaly,Rome\n",
                  {},
                  true,
                  0,
                  "France",
                  "Paris"},
        FirstRows{"capitals without titles",
                  "France,Paris\nItaly,Rome\nSpain,Madrid\n",
                  {},
                  false,
                  0,
                  "France",
                  "Paris"},
        FirstRows{
            "quiz template", "@quiz-template.xlsx", {}, true, 0, "Capital of France", "Paris"},
        FirstRows{"a short first question",
                  "Sun,Star\nThe red planet,Mars\nOur satellite,Moon\n",
                  {},
                  false,
                  0,
                  "Sun",
                  "Star"},
        FirstRows{"a year quiz's first row",
                  "@numbers-dates.xlsx",
                  {},
                  false,
                  0,
                  "Year the Berlin Wall fell",
                  "1989"},
        FirstRows{"a title, blank rows, then titles",
                  "Capitals of Europe\n\n;\nCountry;Capital\nFrance;Paris\n",
                  {},
                  true,
                  1,
                  "France",
                  "Paris"},
        FirstRows{"a numbered sheet",
                  "No.,Country,Capital\n1,France,Paris\n2,Italy,Rome\n",
                  {},
                  true,
                  0,
                  "France",
                  "Paris"},
        FirstRows{"French titles",
                  "Pays;Capitale\nFrance;Paris\nItalie;Rome\n",
                  {},
                  true,
                  0,
                  "France",
                  "Paris"},
        FirstRows{"German titles naming the clue and answer columns out of order",
                  "Nr.;Antwort;Frage\n1;Paris;Hauptstadt von Frankreich\n",
                  {},
                  true,
                  0,
                  "Hauptstadt von Frankreich",
                  "Paris"},
        FirstRows{"titles in capitals, with and without accents",
                  "QUESTION;RÉPONSE\nCapitale de la France;Paris\n",
                  {},
                  true,
                  0,
                  "Capitale de la France",
                  "Paris"},
        // Columns and rows left empty before the table are no part of it.
        FirstRows{"a question table from C3",
                  "\n\n,,Sun,Star\n,,Red planet,Mars\n",
                  {},
                  false,
                  0,
                  "Sun",
                  "Star"},
        FirstRows{"a numbered table from B3, under a title in A1",
                  "Capitals\n\n,No.,Country,Capital\n,1,France,Paris\n",
                  {},
                  true,
                  1,
                  "France",
                  "Paris"},
        FirstRows{"--no-header over titles",
                  "Country,Capital\nFrance,Paris\n",
                  {.noHeader = true},
                  false,
                  0,
                  "Country",
                  "Capital"},
        FirstRows{"--header over a question",
                  "France,Paris\nItaly,Rome\n",
                  {.skipHeader = true},
                  true,
                  0,
                  "Italy",
                  "Rome"},
        FirstRows{"--columns over the guess",
                  "No.,Country,Capital\n1,France,Paris\n",
                  {.columns = ColumnChoice{2, 1}},
                  true,
                  0,
                  "Paris",
                  "France"}));

class TwoColumnTitles : public ::testing::TestWithParam<const char *>
{
};

// Common titles were played as a first question ("English word" the clue of "Spanish word").
TEST_P(TwoColumnTitles, AreTakenForTitles)
{
    // One row follows the titles, so exactly one question with the answer "answer" remains only if
    // the first line is taken for titles.
    const ImportSource source =
        parseImportSource(std::string(GetParam()) + "\nclue,answer\n", "list.csv", {});
    EXPECT_TRUE(source.titles);
    ASSERT_EQ(source.rows.size(), 1U);
    EXPECT_EQ(source.rows[0].answer, "answer");
}

// Both short titles ("Q,A") and titles carrying a note ("max 120 characters") must be taken for
// titles.
INSTANTIATE_TEST_SUITE_P(Titles, TwoColumnTitles,
                         ::testing::Values("English word,Spanish word", "Capital city,Country name",
                                           "Q,A", "Vocabulary,Meaning", "Animal,Sound",
                                           "Question - max 120 characters,Correct answer(s)"));

} // namespace
} // namespace quorinth
