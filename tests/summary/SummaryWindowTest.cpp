// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/SummaryWindow.h"
#include "summary/SummaryText.h"
#include "support/ContentDirectory.h"
#include "text/RuntimeError.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace quorinth
{
namespace
{

// Fields in the order the copied text shows them: 4 clues, 2 right at the first try, 3 wrong
// tries, then the missed clues. Their wrong tries, 1 + 2, add up to the total of 3. The second
// clue holds both a comma and a double quote, so it must be quoted in the CSV and must pass
// through the plain copy unchanged.
const RoundSummary kTwoMissed{
    4, 2, 3, {{"Capital of France", "Paris", 1}, {"Say \"hi\", twice", "Hello", 2}}};

// Each row pairs one missed clue with its exact CSV line. A field is quoted when it holds a comma,
// a double quote, a CR or an LF, and an inner quote is doubled: Say "hi" becomes "Say ""hi""".
// Spaces at either end and non-ASCII letters leave a field unquoted.
TEST(SummaryCsv, QuotesTheFieldsThatNeedItAndEndsLinesInCrLf)
{
    struct Row {
        MissedClue missed;
        std::string line;
    };
    const Row rows[] = {
        {{"Plain", "Name", 1}, "Plain,Name,1"},
        {{"A, b", "Name", 2}, "\"A, b\",Name,2"},
        {{"Say \"hi\"", "Hi", 1}, "\"Say \"\"hi\"\"\",Hi,1"},
        {{"Two\nlines", "Cr\rhere", 12}, "\"Two\nlines\",\"Cr\rhere\",12"},
        {{" spaced ", "Ça", 3}, " spaced ,Ça,3"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.line);
        // The summary's totals are built from the row (1 clue, 0 right, the row's wrong tries), so
        // only the line after the header varies. The header and every line end in CR LF.
        EXPECT_EQ(summaryCsv({1, 0, row.missed.wrongTries, {row.missed}}),
                  "Clue,Answer,Wrong tries\r\n" + row.line + "\r\n");
    }
}

TEST(SummaryCsv, IsWrittenWholeOrTheErrorNamesTheFile)
{
    const test::ContentDirectory dir;
    writeSummaryCsv(dir.path() / "missed.csv", kTwoMissed);
    std::ostringstream written;
    // The file is read back in binary so the CR LF endings arrive untranslated and can be compared
    // byte for byte with summaryCsv.
    written << std::ifstream(dir.path() / "missed.csv", std::ios::binary).rdbuf();
    EXPECT_EQ(written.str(), summaryCsv(kTwoMissed));

    // The parent folder does not exist, so the write has to fail. The message must contain the
    // whole path.
    const auto nowhere = dir.path() / "no folder" / "missed.csv";
    try {
        writeSummaryCsv(nowhere, kTwoMissed);
        // Reached only when writeSummaryCsv returns instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError &error) {
        EXPECT_NE(std::string(error.what()).find(nowhere.string()), std::string::npos)
            << error.what();
    }
}

// The window as the keyboard reaches it, opened as the game opens it.
class Summary : public ::testing::Test
{
protected:
    // The summary is set before the window opens, so the window shows this round. If the window
    // never becomes active, the ASSERT ends only this helper, not the calling test.
    void open(const RoundSummary &summary)
    {
        window.setSummary(summary);
        window.open();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Keys go to whatever widget has focus, as a keyboard would send them, so each test depends on
    // where the window put the focus.
    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    SummaryWindow window;
    // Counts playMissedClues emissions over the whole test. It is declared after window, so it
    // connects to a window that already exists.
    QSignalSpy played{&window, &SummaryWindow::playMissedClues};
};

TEST_F(Summary, ListsTheMissedCluesInOrderCopiesThemAndEnterPlaysThem)
{
    open(kTwoMissed);
    const QAbstractItemModel *table = window.missedTable()->model();
    ASSERT_EQ(table->rowCount(), 2);
    const auto cell = [table](int row, int column) { return table->index(row, column).data(); };
    EXPECT_EQ(cell(1, 0), "Say \"hi\", twice");
    EXPECT_EQ(cell(1, 1), "Hello");
    EXPECT_EQ(cell(1, 2), 2);
    // The table cell holds the count as a number. The accessible text is the spoken form, plural
    // for 2.
    EXPECT_EQ(table->index(1, 2).data(Qt::AccessibleTextRole), "2 wrong tries");
    QTest::mouseClick(window.copyButton(), Qt::LeftButton);
    // Totals, a blank line, then one line per missed clue. The word is "try" for 1 and "tries" for
    // 2.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Clues: 4\nRight at the first try: 2\nWrong tries: 3\n\nMissed at least once:\n"
              "Capital of France: Paris, 1 wrong try\nSay \"hi\", twice: Hello, 2 wrong tries\n");
    window.playButton()->setFocus();
    // Return on the focused play button must emit the signal exactly once and close the window.
    press(Qt::Key_Return);
    EXPECT_EQ(played.count(), 1);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(Summary, EscapeClosesItAndARoundWithoutMissesLeavesOnlyClose)
{
    open(kTwoMissed);
    // When there are misses, the window opens with focus on the play button.
    EXPECT_EQ(QApplication::focusWidget(), window.playButton());
    press(Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // A round of 3 clues, all right at the first try: there is nothing to play or save, so only
    // Close remains and it takes the focus.
    open({3, 3, 0, {}});
    EXPECT_FALSE(window.missedTable()->isVisible());
    EXPECT_FALSE(window.playButton()->isEnabled());
    EXPECT_FALSE(window.saveButton()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window.closeButton());
    press(Qt::Key_Return);
    EXPECT_FALSE(window.isVisible());
    // Each test gets a fresh fixture, so 0 here means neither Escape nor Close emitted the signal.
    EXPECT_EQ(played.count(), 0);
}

} // namespace
} // namespace quorinth
