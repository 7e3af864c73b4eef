// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ListPreview.h"
#include "support/ContentDirectory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// The preview as a keyboard and a screen reader reach it: each control found by its accessible
// name or description, or its caption.
class PreviewWindow : public ::testing::Test
{
protected:
    // Looks through every descendant widget of the given type and returns the first whose
    // accessible name, accessible description or text property equals name; captions are compared
    // as written, so a button's mnemonic ampersand must be part of name. With no match it records
    // a non-fatal failure and returns nullptr.
    template <typename Widget>
    static Widget *named(const ListPreview &window, const QString &name)
    {
        for (Widget *widget : window.findChildren<Widget *>())
            if (widget->accessibleName() == name || widget->accessibleDescription() == name ||
                widget->property("text") == name)
                return widget;
        ADD_FAILURE() << "nothing named " << name.toStdString();
        return nullptr;
    }

    // The summary line of what the chosen options would play.
    static QString played(const ListPreview &window)
    {
        return named<QLabel>(window, "What will be played")->text();
    }

    static QTableView *rows(const ListPreview &window)
    {
        return named<QTableView>(window, "Rows of the file");
    }

    // Reads the labels from the table's model, not from the header view: Vertical gives the row
    // numbers beside the rows, Horizontal the column titles.
    static QStringList headings(const QTableView *table, Qt::Orientation orientation)
    {
        QStringList texts;
        const QAbstractItemModel *model = table->model();
        const int count = orientation == Qt::Vertical ? model->rowCount() : model->columnCount();
        for (int section = 0; section < count; ++section)
            texts << model->headerData(section, orientation).toString();
        return texts;
    }

    // Where each test writes its files; writing a name again replaces that file's text in place.
    test::ContentDirectory home;
};

// With titles taken, two data rows remain, so two clues and two names, yet the table still shows
// all three lines of the file.
TEST_F(PreviewWindow, EachChoiceReadsTheFileAgain)
{
    const auto file = home.write("capitals.csv", "Country,Capital\nFrance,Paris\nItaly,Rome\n");
    ListPreview window(file, {});
    auto *titles = named<QCheckBox>(window, "First row holds column titles");
    ASSERT_TRUE(titles->isChecked()) << "the guess takes Country,Capital for titles";
    EXPECT_EQ(played(window), "2 clues, 2 names: one board");
    EXPECT_EQ(rows(window)->model()->rowCount(), 3);

    // Space toggles the check box: the title row now counts as a third pair.
    QTest::keyClick(titles, Qt::Key_Space);
    EXPECT_EQ(played(window), "3 clues, 3 names: one board");
    EXPECT_FALSE(window.choices().skipHeader);

    // Titles back on before the column change, so the checks below see both choices at once.
    QTest::keyClick(titles, Qt::Key_Space);
    // The answers' column moved to A, the clues': the two change places.
    QTest::keyClick(named<QComboBox>(window, "Answer column"), Qt::Key_Up);
    const ImportOptions chosen = window.choices();
    EXPECT_TRUE(chosen.skipHeader);
    // The clue now comes from B (index 1) and the answer from A (index 0), as the clue "Paris" and
    // the headings below confirm.
    EXPECT_EQ(chosen.columns, (ColumnChoice{1, 0}));
    EXPECT_EQ(window.preview().source.rows.front().clue, "Paris");
    EXPECT_EQ(named<QComboBox>(window, "Clue column")->currentText(), "B: Capital");
    EXPECT_EQ(headings(rows(window), Qt::Horizontal), QStringList({"A (answer)", "B (clue)"}));
}

TEST_F(PreviewWindow, PlayIsDisabledWhileThereAreErrors)
{
    // The second line has a single cell and so no answer.
    const auto file = home.write("capitals.csv", "France,Paris\nItaly\n");
    ListPreview window(file, {});
    // Matched by its caption, ampersand and all.
    auto *play = named<QPushButton>(window, "&Play");
    EXPECT_TRUE(play->isDefault());
    EXPECT_FALSE(play->isEnabled());
    const QListWidget *problems = named<QListWidget>(window, "Errors and warnings");
    ASSERT_EQ(problems->count(), 1);
    EXPECT_TRUE(
        problems->item(0)->text().startsWith("capitals.csv:2: error: this row has no answer"));

    // The file mended, each choice reads it again.
    home.write("capitals.csv", "France,Paris\nItaly,Rome\n");
    // Any choice makes the preview read the file again, so the mended text clears the error and
    // enables Play.
    QTest::keyClick(named<QComboBox>(window, "Answer column"), Qt::Key_Up);
    EXPECT_TRUE(play->isEnabled());
    EXPECT_EQ(played(window), "2 clues, 2 names: one board");
}

TEST_F(PreviewWindow, WrongOptionsGoOnTheBoardUntilTurnedOff)
{
    // A header naming two answers and the correct one makes the file a quiz; its row has Venus as
    // the wrong option.
    const auto file = home.write("quiz.csv", "Question,Answer 1,Answer 2,Correct answer\n"
                                             "Red planet?,Venus,Mars,2\n");
    ListPreview window(file, {});
    auto *wrongOptions = named<QCheckBox>(window, "Put the wrong options on the board");
    // The option starts on and usable, so the summary counts one wrong option.
    ASSERT_TRUE(wrongOptions->isEnabled() && wrongOptions->isChecked());
    EXPECT_EQ(played(window), "1 clue; 1 answer and 1 wrong option on one board");
    QTest::keyClick(wrongOptions, Qt::Key_Space);
    // Turned off, the quiz reads as one plain clue and name.
    EXPECT_EQ(played(window), "1 clue, 1 name: one board");
    EXPECT_TRUE(window.choices().noWrongOptions);
}

TEST_F(PreviewWindow, NumbersRowsAsSheKnowsThemAndPlaysEachFormatTheOtherWayRound)
{
    // Sample files in the import formats, from a path the build defines.
    const std::filesystem::path data = QUORINTH_IMPORT_DATA_DIR;
    const struct {
        std::filesystem::path file;
        QStringList numbers; // beside her rows
        bool swappable;      // by the swap choice, where no column choice does it
    } lists[] = {
        // A cell of two lines is one row of a sheet.
        {home.write("sheet.csv",
                    "Country,Capital\n\"Papua\nNew Guinea\",Port Moresby\nItaly,Rome\n"),
         {"1", "2", "3"},
         false},
        {data / "kwordquiz-first-format.kvtml", {"1", "2", "3", "4"}, true},
        {data / "anki-notes.txt", {"1", "2", "3", "4"}, true},
        // A matching question's pairs share its number; skipped questions keep theirs.
        {data / "moodle-mixed.gift",
         {"1", "2", "3", "4", "5", "6", "6", "6", "7", "8", "13"},
         true},
        {data / "moodle-mixed.xml", {"1", "2", "3", "4", "4", "5", "10"}, true},
    };
    for (const auto &list : lists) {
        SCOPED_TRACE(list.file);
        ListPreview window(list.file, {});
        EXPECT_EQ(headings(rows(window), Qt::Vertical), list.numbers);
        auto *swap = named<QCheckBox>(window, "Swap clue and answer");
        // isVisibleTo judges visibility relative to the window, which is never shown here.
        ASSERT_EQ(swap->isVisibleTo(&window), list.swappable);
        if (!list.swappable)
            continue;
        // Taken by value before the swap, since the swap makes the preview read the list again.
        const ImportRow first = window.preview().source.rows.front();
        QTest::keyClick(swap, Qt::Key_Space);
        EXPECT_EQ(window.preview().source.rows.front().clue, first.answer);
        EXPECT_EQ(window.preview().source.rows.front().answer, first.clue);
        EXPECT_TRUE(window.choices().swapColumns);
        // After a swap the column headings change places just as they do after a column choice.
        EXPECT_EQ(headings(rows(window), Qt::Horizontal), QStringList({"A (answer)", "B (clue)"}));
    }
}

TEST_F(PreviewWindow, SelectingAMessageSelectsAndShowsItsRow)
{
    std::string sheet;
    // Row 50 ends without ",Capital", so it alone has no answer and gives the only message.
    for (int row = 1; row <= 60; ++row)
        sheet += "Country " + std::to_string(row) + (row == 50 ? "\n" : ",Capital\n");
    const struct {
        const char *file;
        std::string text;
        QString number;
    } cases[] = {
        {"countries.csv", sheet, "50"},
        // The warning names the second line of the third entry.
        {"words.kvtml",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvtml2.dtd\">\n<kvtml>\n<e><o>eins</o>"
         "<t>one</t></e>\n<e><o>zwei</o><t>two</t></e>\n<e><o>drei</o>\n<t>three &x;</t></e>\n"
         "</kvtml>\n",
         "3"},
    };
    for (const auto &list : cases) {
        SCOPED_TRACE(list.file);
        ListPreview window(home.write(list.file, list.text), {});
        // Shown and exposed so the viewport has real geometry for the scrolling check below.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QTableView *table = rows(window);
        // Choosing the first message must move the table's current index to its row.
        named<QListWidget>(window, "Errors and warnings")->setCurrentRow(0);
        const QModelIndex current = table->currentIndex();
        // The row is found by its number as shown beside it, not by its index in the model.
        EXPECT_EQ(table->model()->headerData(current.row(), Qt::Vertical).toString(), list.number);
        EXPECT_TRUE(table->selectionModel()->isRowSelected(current.row()));
        // The row lies inside the viewport only if the table scrolled to it.
        EXPECT_TRUE(table->viewport()->rect().contains(table->visualRect(current)));
    }
}

// Columns of a set 100 pixels stood beside empty space, and a long question ended in "..."
// that nothing could open.
TEST_F(PreviewWindow, ColumnsAreAsWideAsTheirTextInTheWindow)
{
    // A 400-character question that cannot fit a 600-pixel window, so its column must be cut.
    const std::string question(400, 'q');
    ListPreview window(home.write("bank.csv", "Italy,Rome\n" + question + ",Paris\n"), {});
    window.resize(600, 520);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QTableView *table = rows(window);
    const QHeaderView *top = table->horizontalHeader();
    // The sections together fill the viewport exactly.
    EXPECT_EQ(top->length(), table->viewport()->width()) << "cut to the window, not past it";
    // Column 1 holds short capitals, so only its heading could set its width.
    EXPECT_GE(top->sectionSize(1), top->sectionSizeHint(1)) << "a heading is never cut";
    // The full text of the cut cell is kept in its tooltip, wrapped as a paragraph.
    EXPECT_EQ(table->model()->index(1, 0).data(Qt::ToolTipRole).toString(),
              QString::fromStdString("<p>" + question + "</p>"));

    // Short texts only, read again on the next choice.
    home.write("bank.csv", "Italy,Rome\nVatican City,Rome\n");
    QTest::keyClick(named<QCheckBox>(window, "First row holds column titles"), Qt::Key_Space);
    // Narrow text now gives a narrow column rather than a set 100 pixels.
    EXPECT_LT(top->sectionSize(0), 100);
    // QTableView makes sizeHintForColumn protected; through the base class pointer it can be
    // called.
    const QAbstractItemView *view = table;
    EXPECT_GE(top->sectionSize(0), view->sizeHintForColumn(0)) << "a text that fits is not cut";
    // With every column narrow, the last one stretches to meet the viewport's edge.
    EXPECT_EQ(top->length(), table->viewport()->width()) << "the last column fills the rest";
}

} // namespace
} // namespace quorinth
