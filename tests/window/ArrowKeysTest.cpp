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

struct KeyMove {
    int from;
    Qt::Key key;
    int to; // the button that has the focus afterwards
};

void PrintTo(const KeyMove &move, std::ostream *out)
{
    // Qt hands the name over to be deleted.
    const std::unique_ptr<char[]> key(QTest::toString(move.key));
    *out << move.from << " " << key.get() << " -> " << move.to;
}

class BoardKeys : public ::testing::TestWithParam<KeyMove>
{
};

TEST_P(BoardKeys, MoveTheFocusAsOnAGrid)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Command1(GetParam().from)->setFocus();
    QTest::keyClick(form.Command1(GetParam().from), GetParam().key);
    EXPECT_EQ(form.focusWidget(), form.Command1(GetParam().to));
}

INSTANTIATE_TEST_SUITE_P(
    Form1, BoardKeys,
    ::testing::Values(KeyMove{1, Qt::Key_Down, 4}, KeyMove{5, Qt::Key_Up, 2},
                      KeyMove{5, Qt::Key_Left, 4}, KeyMove{5, Qt::Key_Right, 6},
                      // At the edges the focus stays.
                      KeyMove{2, Qt::Key_Up, 2}, KeyMove{35, Qt::Key_Down, 35},
                      KeyMove{4, Qt::Key_Left, 4}, KeyMove{3, Qt::Key_Right, 3},
                      KeyMove{20, Qt::Key_Home, 1}, KeyMove{2, Qt::Key_End, 36},
                      // Tab keeps the designed order.
                      KeyMove{3, Qt::Key_Tab, 4}));

TEST(BoardKeys, SkipNoDisabledButtonAndLeaveTheFocus)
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
