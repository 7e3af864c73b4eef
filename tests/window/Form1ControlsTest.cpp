// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionButton.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

TEST(Form1Controls, StartWithTheirCreationTextsAllVisibleAndEnabled)
{
    Form1 form;
    // isVisible() is true only once the window holding a control is shown, so without this the
    // visibility checks would fail for every button.
    form.show();
    EXPECT_EQ(form.Text1()->text(), "");
    EXPECT_EQ(form.Text2()->text(), "Score = 0/0");
    EXPECT_EQ(form.toggleCaption(), "New");
    EXPECT_EQ(form.Command2()->caption(), "Reset");
    // The name buttons are numbered 1 to 36, with the same std::int16_t index type the form's
    // caption calls take.
    for (std::int16_t i = 1; i <= 36; ++i) {
        EXPECT_EQ(form.nameCaption(i), "") << i;
        EXPECT_TRUE(form.Command1(i)->isEnabled()) << i;
        EXPECT_TRUE(form.Command1(i)->isVisible()) << i;
    }
}

// Each caption must come back byte for byte: spaces at either end, a doubled "&&", a leading
// U+FEFF and UTF-8 letters are all kept, so nothing trims or escapes the stored value.
TEST(Form1Controls, CaptionsReadBackExactlyAsWritten)
{
    Form1 form;
    // A leading U+FEFF (two files joined) is a character of the answer, not a byte-order mark.
    for (const std::string caption :
         {"Tom & Jerry", "Iron ", " Iron", "&&", "\xEF\xBB\xBFIron", "Zo\xC3\xAB",
          "Schr\xC3\xB6"
          "dinger"}) {
        // The last caption's literal is split after \xB6 because a hex escape runs on through
        // every hex digit that follows, so "\xB6dinger" would read the d as part of the escape.
        form.setNameCaption(5, caption);
        EXPECT_EQ(form.nameCaption(5), caption);
    }
    form.setToggleCaption("Old");
    EXPECT_EQ(form.toggleCaption(), "Old");
}

TEST(Form1Controls, AmpersandInACaptionIsShownAndSpokenNotTakenAsAShortcut)
{
    Form1 form;
    form.setNameCaption(1, "Tom & Jerry");
    // "&&" is how a button shows one "&".
    EXPECT_EQ(form.Command1(1)->text(), "Tom && Jerry");
    // The accessible name is the text a screen reader is given; it must hold one "&", while the
    // widget's own text holds the doubled form.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Command1(1))->text(QAccessible::Name),
              "Tom & Jerry");
    // A single "&" in a button's text would make the letter after it a shortcut, so an empty
    // shortcut shows the caption's "&" was not read that way.
    EXPECT_TRUE(form.Command1(1)->shortcut().isEmpty());
}

// An unnamed push button tells a screen reader's user nothing about what is on it.
TEST(Form1Controls, ButtonThatShowsNothingIsSpokenAsBlank)
{
    Form1 form;
    // An empty caption and one of only spaces are both spoken as "blank", while nameCaption still
    // returns the caption exactly as set, so the spoken word never replaces the stored caption.
    for (const std::string caption : {"", "  "}) {
        form.setNameCaption(2, caption);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(form.Command1(2))->text(QAccessible::Name),
                  "blank");
        EXPECT_EQ(form.nameCaption(2), caption);
    }
}

TEST(Form1Controls, ScreenReaderFindsTheClueAndTheScoreByName)
{
    Form1 form;
    form.setClueText("Lightest element");
    form.setScoreText("Score =  0 / 3");
    QAccessibleInterface *clue = QAccessible::queryAccessibleInterface(form.Text1());
    EXPECT_EQ(clue->role(), QAccessible::EditableText);
    // Read-only and multi-line are checked together, so the clue must be both to pass.
    EXPECT_TRUE(clue->state().readOnly && clue->state().multiLine);
    // The range 0 to 16 covers exactly the 16 characters of "Lightest element"; at 511 the range 0
    // to 14 covers the 14 characters of "Score =  0 / 3", with its two spaces after "=".
    EXPECT_EQ(clue->textInterface()->text(0, 16), "Lightest element");
    EXPECT_EQ(clue->text(QAccessible::Name), "Clue");
    QAccessibleInterface *score = QAccessible::queryAccessibleInterface(form.Text2());
    EXPECT_EQ(score->text(QAccessible::Name), "Score");
    EXPECT_EQ(score->textInterface()->text(0, 14), "Score =  0 / 3");
}

TEST(Form1Controls, ClueBoxWrapsALongClueOntoASecondLineThatStillFits)
{
    Form1 form;
    form.show();
    const std::string clue =
        "Discovered in 1898 by Marie and Pierre Curie, it is named after her homeland";
    form.setClueText(clue);
    TextBox *box = form.Text1();
    EXPECT_EQ(box->text().toStdString(), clue);
    // At a width of 10000 pixels this clue cannot wrap, so the result is the height of a single
    // line to compare against.
    const int oneLine = box->heightForWidth(10000);
    const int wrapped = box->heightForWidth(box->width());
    EXPECT_GT(wrapped, oneLine) << "the clue did not wrap";
    // The wrapped height must exceed one line, which proves the clue wrapped, yet stay within the
    // box's height, so the second line is not cut off.
    EXPECT_LE(wrapped, box->height()) << "the second line is cut off";
}

TEST(Form1Controls, TextBoxesShowTextExactlyAndTakeNoTyping)
{
    Form1 form;
    form.show();
    // The tags must come back as plain characters, so markup in a clue is never rendered.
    form.setClueText("<b>Tom & Jerry</b>");
    EXPECT_EQ(form.Text1()->text(), "<b>Tom & Jerry</b>");
    for (TextBox *box : {form.Text1(), form.Text2()}) {
        const QString before = box->text();
        // After typed keys the text is unchanged, so neither box accepts input.
        QTest::keyClicks(box, "typed");
        EXPECT_EQ(box->text(), before);
    }
    // The mask removes the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(form.Text2()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

bool near(QColor actual, QColor expected)
{
    // Each colour channel may differ by at most 24; for example (240, 10, 0) is near (255, 0, 0)
    // because its differences are 15, 10 and 0.
    return std::abs(actual.red() - expected.red()) <= 24 &&
           std::abs(actual.green() - expected.green()) <= 24 &&
           std::abs(actual.blue() - expected.blue()) <= 24;
}

// Looks at the painted window, as a player does: some styles ignore palette colours.
TEST(Form1Controls, PaintsEveryFaceInItsDesignedColour)
{
    Form1 form;
    form.setNameCaption(1, "Hydrogen");
    form.setClueText("The lightest element");
    form.setScoreText("Score =  0 / 3");
    form.show();
    const QImage shot = form.grab().toImage();
    // The picture is written under QUORINTH_SCREENSHOT_DIR so it can be looked at; the result of
    // the save is not checked.
    shot.save(QStringLiteral(QUORINTH_SCREENSHOT_DIR "/form1.png"));

    // geometry() is relative to the parent widget and the grab covers the whole form, so the point
    // lands on the control when the form is its parent.
    const auto colourAt = [&shot](QWidget *widget, QPoint offset) {
        return shot.pixelColor(widget->geometry().topLeft() + offset);
    };
    EXPECT_TRUE(near(shot.pixelColor(2, 2), QColor(255, 0, 0))) << "window";
    // The score row ends at y 64 and the first row of names starts at y 72, so y 70 falls in the
    // red gap between them.
    EXPECT_TRUE(near(shot.pixelColor(124, 70), QColor(255, 0, 0))) << "between buttons";
    // The offset (4, 8) is a point inside a 17-pixel-high face, near its middle height and 4
    // pixels in from the left edge.
    EXPECT_TRUE(near(colourAt(form.Command1(1), {4, 8}), QColor(255, 255, 0))) << "name";
    EXPECT_TRUE(near(colourAt(form.Command1(36), {4, 8}), QColor(255, 255, 0))) << "name 36";
    EXPECT_TRUE(near(colourAt(form.Command2(), {4, 8}), QColor(0, 255, 0))) << "Reset";
    EXPECT_TRUE(near(colourAt(form.Command3(), {4, 8}), QColor(0, 255, 255))) << "toggle";
    EXPECT_TRUE(near(colourAt(form.Text2(), {4, 8}), QColor(255, 192, 255))) << "score";

    // Some pixel of the clue's text is blue.
    const QRect clue = form.Text1()->geometry();
    bool blueText = false;
    // The scan goes over every pixel of the clue box and stops at the first blue one; !blueText in
    // both conditions ends both loops.
    for (int y = clue.top(); y <= clue.bottom() && !blueText; ++y) {
        for (int x = clue.left(); x <= clue.right() && !blueText; ++x)
            blueText = near(shot.pixelColor(x, y), QColor(0, 0, 255));
    }
    EXPECT_TRUE(blueText);
}

// A keyboard player must see which button Space would press.
TEST(Form1Controls, FocusedControlLooksDifferentFromTheOthers)
{
    Form1 form;
    form.setNameCaption(2, "Helium");
    form.setNameCaption(3, "Helium");
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // TabFocusReason gives the focus as a Tab press would, so the change counts as a keyboard
    // focus change.
    form.Command1(2)->setFocus(Qt::TabFocusReason);
    // Buttons 2 and 3 carry the same caption, so any difference between their pictures comes from
    // the focus alone.
    EXPECT_NE(form.Command1(2)->grab().toImage(), form.Command1(3)->grab().toImage());
    // Buttons 1 and 4 are both unfocused and uncaptioned, so they must look the same; this shows
    // the difference above is not caused by position.
    EXPECT_EQ(form.Command1(1)->grab().toImage(), form.Command1(4)->grab().toImage());

    // The clue is grabbed before it gets the focus, so the focused picture has something to differ
    // from.
    const QImage unfocusedClue = form.Text1()->grab().toImage();
    form.Text1()->setFocus(Qt::TabFocusReason);
    EXPECT_NE(form.Text1()->grab().toImage(), unfocusedClue);
}

TEST(Form1Controls, DisabledNameButtonKeepsItsYellowFace)
{
    Form1 form;
    form.setNameEnabled(1, false);
    form.show();
    const QImage shot = form.grab().toImage();
    EXPECT_FALSE(form.Command1(1)->isEnabled());
    // pos() is in the form's coordinates, so the point falls 4 pixels in and 8 down on button 1's
    // face.
    EXPECT_TRUE(near(shot.pixelColor(form.Command1(1)->pos() + QPoint(4, 8)), QColor(255, 255, 0)));
}

} // namespace
} // namespace quorinth
