// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionButton.h"
#include "window/Form1.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace quorinth
{
namespace
{

// What the window holds when the key is pressed.
enum class Board { InPlay, OneSet, Locked };

struct KeyMove {
    const char *from; // a control's object name: Text1, Text2, Command3, Command2, Command1_i
    Qt::Key key;
    const char *to; // the control that has the focus afterwards
    Board board = Board::InPlay;
};

void PrintTo(const KeyMove &move, std::ostream *out)
{
    // Qt hands the name over to be deleted.
    const std::unique_ptr<char[]> key(QTest::toString(move.key));
    *out << move.from << " " << key.get() << " -> " << move.to;
}

class ArrowKeys : public ::testing::TestWithParam<KeyMove>
{
};

TEST_P(ArrowKeys, MoveTheFocusAlongTheWindowsRows)
{
    const KeyMove &move = GetParam();
    Form1 form;
    if (move.board == Board::OneSet)
        form.disableToggle(QStringLiteral("one set"));
    for (int i = 1; move.board == Board::Locked && i <= 36; ++i)
        form.setNameEnabled(static_cast<std::int16_t>(i), false);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto *from = form.findChild<QWidget *>(QString::fromLatin1(move.from));
    ASSERT_TRUE(from);
    from->setFocus();
    QTest::keyClick(from, move.key);
    ASSERT_TRUE(form.focusWidget());
    EXPECT_EQ(form.focusWidget()->objectName(), QString::fromLatin1(move.to));
}

INSTANTIATE_TEST_SUITE_P(Board, ArrowKeys,
                         ::testing::Values(KeyMove{"Command1_1", Qt::Key_Down, "Command1_4"},
                                           KeyMove{"Command1_5", Qt::Key_Up, "Command1_2"},
                                           KeyMove{"Command1_5", Qt::Key_Left, "Command1_4"},
                                           KeyMove{"Command1_5", Qt::Key_Right, "Command1_6"},
                                           // At the edges the focus stays.
                                           KeyMove{"Command1_35", Qt::Key_Down, "Command1_35"},
                                           KeyMove{"Command1_4", Qt::Key_Left, "Command1_4"},
                                           KeyMove{"Command1_3", Qt::Key_Right, "Command1_3"},
                                           KeyMove{"Command1_20", Qt::Key_Home, "Command1_1"},
                                           KeyMove{"Command1_2", Qt::Key_End, "Command1_36"},
                                           KeyMove{"Command2", Qt::Key_Home, "Command1_1"},
                                           // Tab keeps the designed order.
                                           KeyMove{"Command1_3", Qt::Key_Tab, "Command1_4"}));

// Down on Reset went up to the clue box; Up at the board's top went nowhere.
INSTANTIATE_TEST_SUITE_P(
    Window, ArrowKeys,
    ::testing::Values(
        KeyMove{"Text1", Qt::Key_Down, "Text2"}, KeyMove{"Text2", Qt::Key_Down, "Command1_1"},
        KeyMove{"Command3", Qt::Key_Down, "Command1_2"},
        KeyMove{"Command2", Qt::Key_Down, "Command1_3"}, KeyMove{"Command1_1", Qt::Key_Up, "Text2"},
        KeyMove{"Command1_2", Qt::Key_Up, "Command3"},
        KeyMove{"Command1_3", Qt::Key_Up, "Command2"}, KeyMove{"Command2", Qt::Key_Up, "Text1"},
        KeyMove{"Text2", Qt::Key_Up, "Text1"}, KeyMove{"Text1", Qt::Key_Up, "Text1"},
        KeyMove{"Command2", Qt::Key_Left, "Command3"}, KeyMove{"Command3", Qt::Key_Left, "Text2"},
        KeyMove{"Command3", Qt::Key_Right, "Command2"},
        KeyMove{"Command2", Qt::Key_Right, "Command2"},
        // A text box's cursor keys stay with its text.
        KeyMove{"Text2", Qt::Key_Right, "Text2"}, KeyMove{"Text1", Qt::Key_End, "Text1"}));

// Never onto a greyed-out control: past it in the row, or nowhere.
INSTANTIATE_TEST_SUITE_P(
    Disabled, ArrowKeys,
    ::testing::Values(KeyMove{"Command1_2", Qt::Key_Up, "Text2", Board::OneSet},
                      KeyMove{"Command2", Qt::Key_Left, "Text2", Board::OneSet},
                      KeyMove{"Text2", Qt::Key_Right, "Text2", Board::OneSet},
                      KeyMove{"Command2", Qt::Key_Down, "Command2", Board::Locked},
                      KeyMove{"Text2", Qt::Key_Down, "Text2", Board::Locked},
                      KeyMove{"Command2", Qt::Key_End, "Command2", Board::Locked}));

TEST(ArrowKeys, SkipNoDisabledButtonAndLeaveTheFocus)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.setNameEnabled(4, false);
    form.Command1(1)->setFocus();
    QTest::keyClick(form.Command1(1), Qt::Key_Down);
    EXPECT_EQ(form.focusWidget(), form.Command1(1));
}

} // namespace
} // namespace quorinth
