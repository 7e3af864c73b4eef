// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TextBox.h"
#include "window/Form1.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// Keys pressed in order on the clue box, and the clipboard text expected after Ctrl+C.
struct KeysRow {
    const char *what;
    QList<QKeyCombination> keys;
    QString copied;
    friend void PrintTo(const KeysRow &row, std::ostream *out) { *out << row.what; }
};

class TextBoxSelection : public ::testing::TestWithParam<KeysRow>
{
protected:
    // Clearing the clipboard first is what lets the "NoSelection" row expect an empty string.
    void SetUp() override
    {
        QApplication::clipboard()->clear();
        form.setClueText("Lightest element");
        form.show();
    }
    // Sends each combination to the clue box as one key click, together with its modifiers.
    void press(const QList<QKeyCombination> &keys)
    {
        for (const QKeyCombination key : keys)
            QTest::keyClick(form.Text1(), key.key(), key.keyboardModifiers());
    }

    Form1 form;
};

// A teacher copies a clue into notes: what the keys select is what Ctrl+C copies.
TEST_P(TextBoxSelection, CtrlCCopiesWhatTheKeysSelected)
{
    press(GetParam().keys);
    QTest::keyClick(form.Text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), GetParam().copied);
    // Selecting and copying must not edit the clue.
    EXPECT_EQ(form.Text1()->text(), "Lightest element");
}

// Lets each row be written as shift | key.
const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
// In "EndThenShiftLeft", End puts the caret after the last "t" and Shift+Left selects just that
// letter. Ctrl+Shift+Right selects the first word together with the space after it.
INSTANTIATE_TEST_SUITE_P(
    Keys, TextBoxSelection,
    ::testing::Values(
        KeysRow{"ShiftEnd", {shift | Qt::Key_End}, "Lightest element"},
        KeysRow{"ShiftRightTwice", {shift | Qt::Key_Right, shift | Qt::Key_Right}, "Li"},
        KeysRow{"EndThenShiftLeft", {Qt::Key_End, shift | Qt::Key_Left}, "t"},
        KeysRow{"CtrlShiftRight", {shift | Qt::ControlModifier | Qt::Key_Right}, "Lightest "},
        KeysRow{"CtrlA", {Qt::ControlModifier | Qt::Key_A}, "Lightest element"},
        // Nothing selected: the clipboard keeps what it had.
        KeysRow{"NoSelection", {Qt::Key_Right}, ""}),
    [](const auto &info) { return info.param.what; });

// Each editing key is pressed right after select-all, with "pasted" on the clipboard so that
// Ctrl+V would have something to insert; the clue must stay as it was. Typing into the score box
// must not change it either.
TEST_F(TextBoxSelection, TypingDeletingAndPastingChangeNothing)
{
    QApplication::clipboard()->setText("pasted");
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::Key_Backspace),
          Qt::ControlModifier | Qt::Key_X, Qt::ControlModifier | Qt::Key_V,
          QKeyCombination(Qt::Key_Q)}) {
        press({Qt::ControlModifier | Qt::Key_A, key});
        EXPECT_EQ(form.Text1()->text(), "Lightest element") << key.key();
    }
    QTest::keyClicks(form.Text2(), "typed");
    EXPECT_EQ(form.Text2()->text(), "Score = 0/0");
}

// Counts the pixels exactly equal to colour, walking the image row by row: x = i % width and y = i
// / width, so in a 100-wide image i = 250 is (50, 2).
int pixelsOf(const QColor &colour, const QImage &image)
{
    int count = 0;
    for (int i = 0; i < image.width() * image.height(); ++i)
        count += image.pixelColor(i % image.width(), i / image.width()) == colour;
    return count;
}

TEST_F(TextBoxSelection, SelectionShowsInThePlatformsColoursOnlyWithTheFocus)
{
    // The window must be active for focus, and with it the highlight, to show.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Text1()->setFocus();
    // Grabbed with focus but no selection, as the reference for the final check.
    const QImage unselected = form.Text1()->grab().toImage();
    const QColor highlight = form.Text1()->palette().color(QPalette::Highlight);
    press({Qt::ControlModifier | Qt::Key_A});
    EXPECT_EQ(pixelsOf(highlight, unselected), 0);
    // At least the height of the text along its width.
    EXPECT_GT(pixelsOf(highlight, form.Text1()->grab().toImage()), 10 * 60);
    form.Text2()->setFocus();
    EXPECT_EQ(pixelsOf(highlight, form.Text1()->grab().toImage()), 0) << "shown without focus";
    // Focus is restored so the last grab matches the focus state of the reference.
    form.Text1()->setFocus();

    // Setting the text again must clear the selection, leaving the box pixel-for-pixel as it was
    // before.
    form.setClueText("Lightest element");
    EXPECT_EQ(form.Text1()->grab().toImage(), unselected);
}

TEST_F(TextBoxSelection, MouseDragSelects)
{
    TextBox *box = form.Text1();
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(4, 8));
    // The move carries LeftButton as held, so it drags from x = 4 to 4 pixels before the right
    // edge, across the whole text.
    QMouseEvent drag(QEvent::MouseMove, QPointF(box->width() - 4, 8), box->mapToGlobal(QPointF()),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drag);
    EXPECT_EQ(box->selectedText(), "Lightest element");
}

} // namespace
} // namespace quorinth
