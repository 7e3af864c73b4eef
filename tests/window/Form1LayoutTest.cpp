// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionButton.h"
#include "Form1.h"
#include "TextBox.h"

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

// The design's twips divided by 15; the name buttons' 250 twips round to 17 pixels.
std::vector<Placement> designedPlacements()
{
    std::vector<Placement> placements{
        {"Text1", QRect(8, 8, 233, 34)},
        {"Text2", QRect(8, 48, 113, 17)},
        {"Command3", QRect(128, 48, 33, 17)},
        {"Command2", QRect(168, 48, 73, 17)},
    };
    for (int i = 1; i <= 36; ++i) {
        const int column = (i - 1) % 3;
        const int row = (i - 1) / 3;
        placements.push_back(
            {"Command1_" + std::to_string(i), QRect(8 + 80 * column, 72 + 24 * row, 73, 17)});
    }
    return placements;
}

TEST(Form1Layout, EveryControlStandsWhereTheDesignPutsIt)
{
    const Form1 form;
    for (const Placement &placement : designedPlacements())
        EXPECT_EQ(control(form, placement.control)->geometry(), placement.pixels)
            << placement.control;
}

TEST(Form1Layout, ControlsNeitherOverlapNorLeaveTheWindow)
{
    const Form1 form;
    const auto placements = designedPlacements();
    for (std::size_t a = 0; a < placements.size(); ++a) {
        const QRect first = control(form, placements[a].control)->geometry();
        EXPECT_TRUE(form.rect().contains(first)) << placements[a].control;
        for (std::size_t b = a + 1; b < placements.size(); ++b) {
            EXPECT_FALSE(first.intersects(control(form, placements[b].control)->geometry()))
                << placements[a].control << " and " << placements[b].control;
        }
    }
}

TEST(Form1Layout, WindowHasAFixedClientAreaAndItsTitle)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.size(), QSize(249, 361));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.windowTitle(), "Quorinth");
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32)}));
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
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

} // namespace
} // namespace quorinth
