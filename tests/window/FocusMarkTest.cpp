// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionButton.h"
#include "window/Form1.h"
#include "window/TextBox.h"
#include "window/WindowLayout.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quorinth
{
namespace
{

class FocusMark : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    QImage picture() { return form.grab().toImage(); }
    // The window's background just left of the control, where the mark's outer edge lies.
    QColor besideLeftEdge(const QImage &image, const QWidget *control)
    {
        const QRect place = control->geometry();
        return image.pixelColor(place.left() - 1, place.center().y());
    }

    Form1 form;
};

// A 1-pixel dotted line was all a player on the keyboard had to find the focus by; a player with
// the mouse must still see the window exactly as designed.
TEST_F(FocusMark, KeysMarkTheFocusWhereverItGoesAndAClickTakesTheMarkAway)
{
    CaptionButton *first = form.Command1(1);
    CaptionButton *second = form.Command1(2);
    QTest::mouseClick(second, Qt::LeftButton);
    const QImage design = picture();
    EXPECT_EQ(besideLeftEdge(design, first), layout::kWindowRed);
    EXPECT_EQ(besideLeftEdge(design, second), layout::kWindowRed);

    QTest::keyClick(second, Qt::Key_Left);
    ASSERT_EQ(form.focusWidget(), first);
    QImage marked = picture();
    EXPECT_EQ(besideLeftEdge(marked, first), Qt::black);
    EXPECT_EQ(besideLeftEdge(marked, second), layout::kWindowRed);

    // The game moves the focus too, as at game over; the mark goes with it.
    form.Text2()->setFocus();
    marked = picture();
    EXPECT_EQ(besideLeftEdge(marked, form.Text2()), Qt::black);
    EXPECT_EQ(besideLeftEdge(marked, first), layout::kWindowRed);

    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_EQ(picture(), design);
}

// A click on a greyed-out button reaches no button, yet it is the mouse in use.
TEST_F(FocusMark, ClickOnTheLockedBoardTakesTheMarkAway)
{
    form.Command2()->setFocus();
    QTest::keyClick(form.Command2(), Qt::Key_Left);
    for (int i = 1; i <= 36; ++i)
        form.setNameEnabled(static_cast<std::int16_t>(i), false);
    ASSERT_EQ(besideLeftEdge(picture(), form.Command3()), Qt::black);
    QTest::mouseClick(form.Command1(5), Qt::LeftButton);
    EXPECT_EQ(besideLeftEdge(picture(), form.Command3()), layout::kWindowRed);
}

struct NewRound {
    const char *how;
    std::function<void(Form1 &)> press;
    int resets;
    int toggles;
    const char *focus; // the control that has the focus afterwards
    bool oneSet = false;
};

void PrintTo(const NewRound &row, std::ostream *out)
{
    *out << row.how;
}

class NewRoundKeys : public FocusMark, public ::testing::WithParamInterface<NewRound>
{
};

// A player on the keyboard lands on the board for the new round, a mouse player where they
// clicked; the keys start one from anywhere in the window, as --help says. (The keyboard's
// Space, Enter, F5 and Ctrl+T are played through in KeyPressAnnouncement.)
TEST_P(NewRoundKeys, StartTheRoundAndSendTheFocusWhereThePlayerGoesOn)
{
    const NewRound &row = GetParam();
    if (row.oneSet)
        form.disableToggle(QStringLiteral("one set"));
    const QSignalSpy resets(&form, &Form1::resetClicked);
    const QSignalSpy toggles(&form, &Form1::toggleClicked);
    row.press(form);
    EXPECT_EQ(resets.count(), row.resets);
    EXPECT_EQ(toggles.count(), row.toggles);
    ASSERT_TRUE(form.focusWidget());
    EXPECT_EQ(form.focusWidget()->objectName(), QString::fromLatin1(row.focus));
}

void keyOn(QWidget *control, QKeyCombination key)
{
    control->setFocus();
    QTest::keyClick(control, key.key(), key.keyboardModifiers());
}

INSTANTIATE_TEST_SUITE_P(
    Form1, NewRoundKeys,
    ::testing::Values(
        NewRound{"CtrlRInTheClueBox", [](Form1 &f) { keyOn(f.Text1(), Qt::CTRL | Qt::Key_R); }, 1,
                 0, "Command1_1"},
        NewRound{"CtrlTWithOneSet", [](Form1 &f) { keyOn(f.Text2(), Qt::CTRL | Qt::Key_T); }, 0, 0,
                 "Text2", true},
        NewRound{"MouseOnReset", [](Form1 &f) { QTest::mouseClick(f.Command2(), Qt::LeftButton); },
                 1, 0, "Command2"},
        // The keys were in use, but the mouse pressed the button.
        NewRound{"MouseOnTheToggleAfterKeys",
                 [](Form1 &f) {
                     keyOn(f.Text1(), Qt::Key_Tab);
                     QTest::mouseClick(f.Command3(), Qt::LeftButton);
                 },
                 0, 1, "Command3"}),
    [](const auto &info) { return std::string(info.param.how); });

} // namespace
} // namespace quorinth
