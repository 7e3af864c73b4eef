// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameBinding.h"
#include "content/ContentSet.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "support/ContentDirectory.h"
#include "window/CaptionButton.h"
#include "window/CueMark.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// Shows every cue, as the game does with --visual-cues or without sound.
class ShownCues : public SoundCues
{
public:
    explicit ShownCues(Form1 &form)
        : form_(form)
    {
    }
    void PlaySoundCue(SoundCue cue) override { form_.showVisualCue(cue); }

private:
    Form1 &form_;
};

// One clue, "Lightest element", on a board of Hydrogen and Helium.
class VisualCue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir.write(kFirstNamesFile, "Hydrogen\nHelium\n");
        dir.write(kFirstPairsFile, "Lightest element,Hydrogen\n");
        engine.Form_Load();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    QImage picture() { return form.grab().toImage(); }
    // The button reached as a player on the keyboard reaches it, with Tab, so that the focus
    // mark shows on it before the cue as after it.
    void tabTo(CaptionButton *button)
    {
        form.Text1()->setFocus();
        for (int key = 0; key < 40 && form.focusWidget() != button; ++key)
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(form.focusWidget(), button);
    }
    // The button, focused as a player on the keyboard has it, pressed with Space.
    void press(CaptionButton *button)
    {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }
    CaptionButton *named(const QString &caption) const
    {
        return form.Command1(form.Command1(1)->caption() == caption ? 1 : 2);
    }
    static QImage grey(const QImage &image)
    {
        return image.convertToFormat(QImage::Format_Grayscale8);
    }

    test::ContentDirectory dir;
    Form1 form;
    ShownCues cues{form};
    ClockRandomSource random;
    QuizEngine engine{form, cues, random, dir.path()};
    GameBinding binding{form, engine, [](const RuntimeError &) {}};
};

// A wrong answer at a score of 0 changed no pixel: a player who cannot hear saw nothing happen.
TEST_F(VisualCue, WrongAnswerAtZeroShowsAtOnceThenLeavesTheWindowAsItWas)
{
    tabTo(named("Helium"));
    const QImage before = picture();
    press(named("Helium"));
    EXPECT_NE(picture(), before) << "the click's own paint shows the cue";
    QTest::qWait(CueMark::kShownMs + 200);
    EXPECT_EQ(picture(), before);
}

// About one boy in twelve cannot tell red from green: in grey the marks must still differ.
TEST_F(VisualCue, RightAndWrongDifferInGreyAndFromEachOther)
{
    CaptionButton *helium = named("Helium");
    tabTo(helium);
    const QImage plain = grey(picture().copy(helium->geometry()));
    form.showVisualCue(SoundCue::Wrong); // no click yet: nothing to mark
    EXPECT_EQ(grey(picture().copy(helium->geometry())), plain);

    press(helium);
    const QImage wrong = grey(picture().copy(helium->geometry()));
    form.showVisualCue(SoundCue::Right);
    const QImage right = grey(picture().copy(helium->geometry()));
    EXPECT_NE(right, plain);
    EXPECT_NE(wrong, plain);
    EXPECT_NE(right, wrong);
}

// Flashing faster than three times a second can set off a seizure: a cue that comes while the last
// is shown replaces it with no blank between them.
TEST_F(VisualCue, CueDuringAnotherReplacesItWithoutAGap)
{
    CaptionButton *helium = named("Helium");
    tabTo(helium);
    const QImage unmarked = picture();
    press(helium);
    QTest::qWait(CueMark::kShownMs * 3 / 5);
    press(helium);
    QTest::qWait(CueMark::kShownMs * 3 / 5);
    EXPECT_NE(picture(), unmarked) << "the second cue is cut short by the first's end";
    QTest::qWait(CueMark::kShownMs);
    EXPECT_EQ(picture(), unmarked);
}

// Reset and the toggle mark the clue box, not the button pressed, and leave it as designed (clicked
// with the mouse, which leaves the focus on Reset).
TEST_F(VisualCue, ResetFramesTheClueBoxForAMoment)
{
    form.Command2()->setFocus();
    const QImage before = picture();
    const QRect clue = form.Text1()->geometry();
    QTest::mouseClick(form.Command2(), Qt::LeftButton);
    EXPECT_NE(picture().copy(clue), before.copy(clue));
    QTest::qWait(CueMark::kShownMs + 200);
    EXPECT_EQ(picture(), before);
}

} // namespace
} // namespace quorinth
