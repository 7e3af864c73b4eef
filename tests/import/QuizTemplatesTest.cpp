// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentFile.h"
#include "content/ContentSet.h"
#include "import/ImportPreview.h"
#include "support/ContentDirectory.h"
#include "support/ContentText.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorinth
{
namespace
{

// Fixture files for these tests sit in the workbooks directory under the import data path.
const std::filesystem::path kWorkbooks =
    std::filesystem::path(QUORINTH_IMPORT_DATA_DIR) / "workbooks";

// One template to preview: the file, the options chosen, the answers its rows must give, the
// summary the preview must show and its findings.
struct QuizTemplate {
    const char *what;
    std::string file; // a fixture's name, or the text of "quiz.csv"
    ImportOptions options;
    std::vector<std::string> answers;
    std::string played;
    std::vector<std::string> findings; // how each sentence ends
};

void PrintTo(const QuizTemplate &quiz, std::ostream *out)
{
    *out << quiz.what;
}

class QuizTemplates : public ::testing::TestWithParam<QuizTemplate>
{
protected:
    // Each test gets its own directory, and a template given as text is written into it as
    // quiz.csv.
    test::ContentDirectory home;
};

// A wrong option was played as the right answer, with no word about it.
TEST_P(QuizTemplates, PlayTheOptionTheirCorrectAnswerNames)
{
    const QuizTemplate &quiz = GetParam();
    // A parameter ending in .csv or .xlsx names a fixture. An inline CSV text ends in a newline,
    // so it never matches.
    const bool fixture = quiz.file.ends_with(".csv") || quiz.file.ends_with(".xlsx");
    const ImportPreview preview = previewImport(
        fixture ? kWorkbooks / quiz.file : home.write("quiz.csv", quiz.file), quiz.options);
    std::vector<std::string> answers;
    for (const ImportRow &row : preview.source.rows)
        answers.push_back(row.answer);
    EXPECT_EQ(answers, quiz.answers);
    EXPECT_EQ(playedSummary(preview), quiz.played);
    // The counts must match before the sentences are compared by index. Each sentence is compared
    // by its end, because its beginning names the place.
    ASSERT_EQ(preview.findings.size(), quiz.findings.size()) << preview.findings.front().sentence;
    for (std::size_t i = 0; i < quiz.findings.size(); ++i)
        EXPECT_TRUE(preview.findings[i].sentence.ends_with(quiz.findings[i]))
            << preview.findings[i].sentence;
}

const std::vector<std::string> kTenAnswers{"56",          "Paris",   "Jupiter", "Dolphin", "Au",
                                           "Shakespeare", "Cheetah", "100 °C",  "Nile",    "2"};
// Ten answers and 26 wrong options fill the 36 buttons. Ten questions with three wrong options
// each make 30, so 4 are left out.
const std::string kTenOnOneBoard = "10 clues; 10 answers and 26 wrong options on one board; 4 "
                                   "more wrong options left out, as a board has 36 buttons";
const std::vector<std::string> kNumberedAnswers{"56", "Rome", "Jupiter", "7", "Yes"};
// Five answers and 12 wrong options make 17 names, fewer than 36, so none is left out.
const std::string kNumberedBoard = "5 clues; 5 answers and 12 wrong options on one board";
// The numbered template's correct answer of 2,4 takes option 2 and gives this warning.
const std::string kFirstOfTwo =
    "this question has more than one correct option; the first is the answer";
// Four option columns, then a column that names the correct option by number, as the rows added
// after it do.
const std::string kOptionTitles = "Question,Answer 1,Answer 2,Answer 3,Answer 4,Correct answer\n";
const std::string kNothing = "Nothing can be played until the errors below are mended.";

// In the hand-written rows, 3 names an empty third option, so nothing plays. A 3 beside options 2,
// 3, 4 and 5 takes the third option, 4, even though another option reads 3. Without titles, a
// column F holding only 2 and 1 is refused rather than played as buttons named by numbers.
INSTANTIATE_TEST_SUITE_P(
    Templates, QuizTemplates,
    ::testing::Values(
        QuizTemplate{"titles with \"- max N characters\"",
                     "quiz-template-max-characters.csv",
                     {},
                     kTenAnswers,
                     kTenOnOneBoard,
                     {}},
        QuizTemplate{"the same saved as .xlsx",
                     "quiz-template-max-characters.xlsx",
                     {},
                     kTenAnswers,
                     kTenOnOneBoard,
                     {}},
        // By number, letter and text; "2,4" takes option 2.
        QuizTemplate{"\"Question #\" and a title on two lines",
                     "quiz-template-numbered.csv",
                     {},
                     kNumberedAnswers,
                     kNumberedBoard,
                     {kFirstOfTwo}},
        QuizTemplate{"the same saved as .xlsx",
                     "quiz-template-numbered.xlsx",
                     {},
                     kNumberedAnswers,
                     kNumberedBoard,
                     {kFirstOfTwo}},
        QuizTemplate{"the correct-answer column chosen by hand",
                     "quiz-template-numbered.csv",
                     {.columns = ColumnChoice{2, 8}},
                     kNumberedAnswers,
                     kNumberedBoard,
                     {kFirstOfTwo}},
        QuizTemplate{"wrong options turned off",
                     "quiz-template-numbered.csv",
                     {.noWrongOptions = true},
                     kNumberedAnswers,
                     "5 clues, 5 names: one board",
                     {kFirstOfTwo}},
        QuizTemplate{"a number that names no option",
                     kOptionTitles + "7 x 8?,54,56,,,3\n",
                     {},
                     {},
                     kNothing,
                     {"the correct answer names option 3, which this row does not fill in"}},
        QuizTemplate{"a number that is another option's text",
                     kOptionTitles + "2 + 2?,2,3,4,5,3\n",
                     {},
                     {"4"},
                     "1 clue; 1 answer and 3 wrong options on one board",
                     {"taken as the number of an option, though another option reads the same; "
                      "here and in every such row"}},
        QuizTemplate{"option numbers without titles",
                     "7 x 8?,54,56,48,64,2\n6 x 7?,42,36,48,49,1\n",
                     {.columns = ColumnChoice{0, 5}},
                     {"2", "1"},
                     kNothing,
                     {"the answers in column F are only numbers from 1 to 2, beside columns of "
                      "options: they would be played as buttons named by those numbers instead "
                      "of the options; title the option columns \"Answer 1\", \"Answer 2\" ... "
                      "and this one \"Correct answer\", or choose the column that holds the "
                      "answers"}}));

// Ten questions of four options: the 26 buttons left blank by the answers show wrong options, in
// an order that does not tell the answers from them, and the clues are as they were.
TEST(WrongOptions, FillABoardWithoutGivingTheAnswersAway)
{
    const test::ContentDirectory home;
    const auto check = [](const std::filesystem::path &directory) {
        return checkContent(directory, test::fitsAnywhere, test::fitsAnywhere);
    };
    // The import writes into quiz in the test's directory; data1.txt holds the board's names and
    // data3.txt the pairs.
    const ImportReport report = importContent(kWorkbooks / "quiz-template-max-characters.xlsx",
                                              home.path() / "quiz", {}, check);
    ASSERT_EQ(report.outcome, ImportOutcome::Written);
    EXPECT_TRUE(report.findings.empty()) << report.findings.front().sentence;
    std::vector<std::string> board;
    for (const Field &name : namesOf(readContentFile(home.path() / "quiz" / "data1.txt")))
        board.push_back(name.text);
    // Every one of the 36 buttons must have a name, with no blank left where the answers ran out.
    ASSERT_EQ(board.size(), 36U);
    EXPECT_TRUE(std::ranges::none_of(board, &std::string::empty));
    std::vector<std::size_t> places;
    // An answer missing from the board gets index 36, one past the end, which the check after
    // sorting catches.
    for (const std::string &answer : kTenAnswers)
        places.push_back(
            static_cast<std::size_t>(std::ranges::find(board, answer) - board.begin()));
    std::ranges::sort(places);
    EXPECT_LT(places.back(), board.size());
    // Ten answers side by side span 9 places, as from 0 to 9, so a span above 10 shows that they
    // are spread among the wrong options.
    EXPECT_GT(places.back() - places.front(), kTenAnswers.size()) << "the answers in a block";
    // The first pair's clue and answer must come through as the template's first question gives
    // them.
    const std::vector<Pair> pairs = pairsOf(readContentFile(home.path() / "quiz" / "data3.txt"));
    ASSERT_EQ(pairs.size(), 10U);
    EXPECT_EQ(pairs[0].clue.text, "What is 7 x 8?");
    EXPECT_EQ(pairs[0].answer.text, "56");
}

} // namespace
} // namespace quorinth
