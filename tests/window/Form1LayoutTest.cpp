// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionButton.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QFontInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

struct Placement {
    std::string control;
    QRect pixels;
};

// Any name other than the four fixed controls is taken as "Command1_<n>": substr(9) skips the 9
// characters of "Command1_", so "Command1_34" gives 34.
QWidget *control(const Form1 &form, const std::string &name)
{
    if (name == "Text1")
        return form.Text1();
    if (name == "Text2")
        return form.Text2();
    if (name == "Command2")
        return form.Command2();
    if (name == "Command3")
        return form.Command3();
    return form.Command1(std::stoi(name.substr(9)));
}

// The result holds 40 names: the four fixed controls, then the 36 name buttons in order.
std::vector<std::string> allControls()
{
    std::vector<std::string> names{"Text1", "Text2", "Command3", "Command2"};
    for (int i = 1; i <= 36; ++i)
        names.push_back("Command1_" + std::to_string(i));
    return names;
}

// The design's twips divided by 15, for the controls and the four corners of the board; the name
// buttons' 250 twips round to 17 pixels.
TEST(Form1Layout, ControlsAndTheBoardsCornersStandWhereTheDesignPutsThem)
{
    const Form1 form;
    // The rows are 24 pixels apart and the columns 80 apart, so Command1_34, the first button of
    // row 12, sits at 72 + 11 × 24 = 336, and Command1_3 sits at 8 + 2 × 80 = 168.
    const Placement placements[] = {
        {"Text1", QRect(8, 8, 233, 34)},        {"Text2", QRect(8, 48, 113, 17)},
        {"Command3", QRect(128, 48, 33, 17)},   {"Command2", QRect(168, 48, 73, 17)},
        {"Command1_1", QRect(8, 72, 73, 17)},   {"Command1_3", QRect(168, 72, 73, 17)},
        {"Command1_34", QRect(8, 336, 73, 17)}, {"Command1_36", QRect(168, 336, 73, 17)},
    };
    for (const Placement &placement : placements)
        EXPECT_EQ(control(form, placement.control)->geometry(), placement.pixels)
            << placement.control;
}

// Button n + 1 follows button n along its row, then starts the row below: the order the names
// are read in, and the order of the names file.
TEST(Form1Layout, NameButtonsFollowEachOtherAlongTheRows)
{
    const Form1 form;
    // When i - 1 is a multiple of 3, the previous button ended its row; for example, button 4 must
    // start below button 3, while button 5 shares button 4's top and lies to its right.
    for (int i = 2; i <= 36; ++i) {
        const QRect previous = form.Command1(i - 1)->geometry();
        const QRect button = form.Command1(i)->geometry();
        EXPECT_EQ(button.size(), previous.size()) << "button " << i;
        if ((i - 1) % 3 == 0)
            EXPECT_GT(button.top(), previous.bottom()) << "button " << i;
        else
            EXPECT_TRUE(button.top() == previous.top() && button.left() > previous.right())
                << "button " << i;
    }
}

TEST(Form1Layout, ControlsNeitherOverlapNorLeaveTheWindow)
{
    const Form1 form;
    const std::vector<std::string> names = allControls();
    // Each pair is checked once because b starts after a, so the 40 controls give 780 pairs.
    for (std::size_t a = 0; a < names.size(); ++a) {
        const QRect first = control(form, names[a])->geometry();
        // contains() requires the whole rectangle of the control to lie inside the form.
        EXPECT_TRUE(form.rect().contains(first)) << names[a];
        for (std::size_t b = a + 1; b < names.size(); ++b) {
            EXPECT_FALSE(first.intersects(control(form, names[b])->geometry()))
                << names[a] << " and " << names[b];
        }
    }
}

TEST(Form1Layout, WindowHasAFixedClientAreaAndItsTitle)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The size follows from the layout: the right column ends at 168 + 73 = 241 and the last row
    // at 336 + 17 = 353, and 8 pixels of margin on each gives 249 × 361.
    EXPECT_EQ(form.size(), QSize(249, 361));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.windowTitle(), "Quorinth");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    // The list comparison also fixes the order, 16 × 16 first and then 32 × 32.
    EXPECT_EQ(form.windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
    // Equal minimum and maximum sizes make the window refuse the larger size, which the next line
    // checks.
    form.resize(400, 500);
    EXPECT_EQ(form.size(), QSize(249, 361));
}

TEST(Form1Layout, ControlsUseTheDesignedBoldFacesOrTheirSameWidthStandIns)
{
    const Form1 form;
    const QFontInfo name(form.Command1(1)->font());
    EXPECT_TRUE(name.family() == "Arial Narrow" || name.family() == "Liberation Sans Narrow")
        << name.family().toStdString();
    EXPECT_TRUE(name.bold());
    // pointSizeF returns the size that was asked for; 8.25 and 9.75 are quarters, exact in binary,
    // so an exact comparison holds.
    EXPECT_DOUBLE_EQ(form.Command1(36)->font().pointSizeF(), 8.25);
    EXPECT_DOUBLE_EQ(form.Command2()->font().pointSizeF(), 9.75);
    EXPECT_DOUBLE_EQ(form.Command3()->font().pointSizeF(), 9.75);
    const QFontInfo clue(form.Text1()->font());
    EXPECT_TRUE(clue.family() == "Arial" || clue.family() == "Liberation Sans")
        << clue.family().toStdString();
    EXPECT_TRUE(clue.bold());
    EXPECT_DOUBLE_EQ(form.Text2()->font().pointSizeF(), 8.25);
}

// What the content check calls a clue too long for the box is what the box would cut off.
TEST(Form1Layout, ClueBoxShowsTwoWrappedLinesWhole)
{
    const Form1 form;
    const struct {
        const char *clue;
        bool fits;
    } rows[] = {
        {"The metal of the Eiffel Tower and of most steel beams in modern buildings", true},
        {"Line one\nline two", true},
        {"The metal of the Eiffel Tower and of most steel beams in modern buildings and bridges",
         false},
        {"Line one\nline two\nline three", false},
        {"Supercalifragilisticexpialidociouslyantidisestablishmentarian", false},
    };
    // Two lines, wrapped or split by a newline, fit; a third line, more words or one long word
    // that has no space to wrap at does not.
    for (const auto &row : rows)
        EXPECT_EQ(form.clueFitsBox(QString::fromUtf8(row.clue)), row.fits) << row.clue;
}

TEST(Form1Layout, TabVisitsTheTextBoxesTheNamesInOrderThenResetAndTheToggle)
{
    Form1 form;
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Text1()->setFocus();

    std::vector<QWidget *> expected{form.Text2()};
    for (int i = 1; i <= 36; ++i)
        expected.push_back(form.Command1(i));
    expected.push_back(form.Command2());
    expected.push_back(form.Command3());
    expected.push_back(form.Text1());
    for (QWidget *next : expected) {
        // Each Tab goes to whichever control holds the focus now; ASSERT stops at the first wrong
        // step, because every later step would start from the wrong control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

} // namespace
} // namespace quorinth
