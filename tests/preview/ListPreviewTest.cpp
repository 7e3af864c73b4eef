// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ListPreview.h"
#include "support/ContentDirectory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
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

    static QString played(const ListPreview &window)
    {
        return named<QLabel>(window, "What will be played")->text();
    }

    test::ContentDirectory home;
};

TEST_F(PreviewWindow, EachChoiceReadsTheFileAgain)
{
    const auto file = home.write("capitals.csv", "Country,Capital\nFrance,Paris\nItaly,Rome\n");
    ListPreview window(file, {});
    auto *titles = named<QCheckBox>(window, "First row holds column titles");
    ASSERT_TRUE(titles->isChecked()) << "the guess takes Country,Capital for titles";
    EXPECT_EQ(played(window), "2 clues, 2 names: one board");
    EXPECT_EQ(named<QTableWidget>(window, "First rows of the file")->rowCount(), 3);

    QTest::keyClick(titles, Qt::Key_Space);
    EXPECT_EQ(played(window), "3 clues, 3 names: one board");
    EXPECT_FALSE(window.choices().skipHeader);

    QTest::keyClick(titles, Qt::Key_Space);
    // The answers' column moved to A: the capitals become the clues.
    QTest::keyClick(named<QComboBox>(window, "Answer column"), Qt::Key_Up);
    QTest::keyClick(named<QComboBox>(window, "Clue column"), Qt::Key_Down);
    const ImportOptions chosen = window.choices();
    EXPECT_TRUE(chosen.skipHeader);
    EXPECT_EQ(chosen.columns, (ColumnChoice{1, 0}));
    EXPECT_EQ(window.preview().source.rows.front().clue, "Paris");
    EXPECT_EQ(named<QComboBox>(window, "Clue column")->currentText(), "B: Capital");
}

TEST_F(PreviewWindow, PlayIsDisabledWhileThereAreErrors)
{
    const auto file = home.write("capitals.csv", "France,Paris\nItaly\n");
    ListPreview window(file, {});
    auto *play = named<QPushButton>(window, "&Play");
    EXPECT_TRUE(play->isDefault());
    EXPECT_FALSE(play->isEnabled());
    const QListWidget *problems = named<QListWidget>(window, "Errors and warnings");
    ASSERT_EQ(problems->count(), 1);
    EXPECT_TRUE(
        problems->item(0)->text().startsWith("capitals.csv:2: error: this row has no answer"));

    // The same row read with the other column as the clue has an answer again.
    home.write("capitals.csv", "France,Paris\nItaly,Rome\n");
    QTest::keyClick(named<QComboBox>(window, "Answer column"), Qt::Key_Up);
    EXPECT_FALSE(play->isEnabled()) << "one column for both clue and answer is no list";
    QTest::keyClick(named<QComboBox>(window, "Clue column"), Qt::Key_Down);
    EXPECT_TRUE(play->isEnabled());
    EXPECT_EQ(played(window), "2 clues, 2 names: one board");
}

TEST_F(PreviewWindow, WrongOptionsGoOnTheBoardUntilTurnedOff)
{
    const auto file = home.write("quiz.csv", "Question,Answer 1,Answer 2,Correct answer\n"
                                             "Red planet?,Venus,Mars,2\n");
    ListPreview window(file, {});
    auto *wrongOptions = named<QCheckBox>(window, "Put the wrong options on the board");
    ASSERT_TRUE(wrongOptions->isEnabled() && wrongOptions->isChecked());
    EXPECT_EQ(played(window), "1 clue; 1 answer and 1 wrong option on one board");
    QTest::keyClick(wrongOptions, Qt::Key_Space);
    EXPECT_EQ(played(window), "1 clue, 1 name: one board");
    EXPECT_TRUE(window.choices().noWrongOptions);
}

} // namespace
} // namespace quorinth
