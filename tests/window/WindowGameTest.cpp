// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameBinding.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "support/ContentDirectory.h"
#include "support/RecordingFakes.h"
#include "window/CaptionButton.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QTest>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

using test::CallLog;
using test::ContentDirectory;
using test::FakeSound;

// The real window, whose score box can be made to fail as an allocation does when memory runs out.
class FailingForm : public Form1
{
public:
    // When outOfMemory is set, the method throws before the score text is touched; otherwise it
    // behaves as Form1 does.
    void setScoreText(const std::string &text) override
    {
        if (outOfMemory)
            throw std::bad_alloc();
        Form1::setScoreText(text);
    }
    bool outOfMemory = false;
};

// A game played by clicking the real window, on content the test writes.
class WindowGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The quoted clue puts a comma inside a field, and "Tom & Jerry" must come back from
        // caption() exactly as written.
        dir.write(kFirstNamesFile, "Hydrogen\nHelium\nTom & Jerry\n");
        dir.write(kFirstPairsFile, "Lightest element,Hydrogen\n\"Cat, and mouse\",Tom & Jerry\n");
        dir.write(kSecondNamesFile, "Curie\nNewton\n");
        dir.write(kSecondPairsFile, "Gravity,Newton\n");
        engine.Form_Load();
        form.show();
    }

    QString clue() const { return form.Text1()->text(); }
    QString score() const { return form.Text2()->text(); }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Searches all 36 buttons by caption. FAIL records the failure and returns without clicking
    // anything.
    void clickName(const QString &caption)
    {
        for (int i = 1; i <= 36; ++i) {
            if (form.Command1(i)->caption() == caption)
                return click(form.Command1(i));
        }
        FAIL() << "no button shows " << caption.toStdString();
    }
    // Knows only the first set's two clues, so it can be used only while that set is on the board.
    void answerRight() { clickName(clue() == "Lightest element" ? "Hydrogen" : "Tom & Jerry"); }

    ContentDirectory dir;
    CallLog log;
    FakeSound sound{log};
    ClockRandomSource random;
    FailingForm form;
    QuizEngine engine{form, sound, random, dir.path()};
    std::vector<std::string> errors;
    // Reported errors are collected in order rather than failing the test, so tests can assert on
    // them.
    GameBinding binding{form, engine,
                        [this](const RuntimeError &e) { errors.push_back(e.what()); }};
};

TEST_F(WindowGame, ClicksPlayAWholeGameAndGameOverLocksTheBoard)
{
    EXPECT_TRUE(clue() == "Lightest element" || clue() == "Cat, and mouse");
    EXPECT_EQ(score(), "Score =  0 / 2");

    // Button 2 carries "Helium", which answers neither clue, so this is wrong and the score stays
    // at 0.
    click(form.Command1(2));
    EXPECT_EQ(sound.cues.back(), SoundCue::Wrong);
    EXPECT_EQ(score(), "Score =  0 / 2");

    answerRight();
    EXPECT_EQ(sound.cues.back(), SoundCue::Right);
    EXPECT_EQ(score(), "Score =  1 / 2");
    answerRight();
    EXPECT_EQ(score(), "Score =  2 / 2");
    EXPECT_EQ(clue(), "Game Over - Please Reset");
    for (int i = 1; i <= 36; ++i)
        EXPECT_FALSE(form.Command1(i)->isEnabled()) << i;

    // A click on the locked board must play no cue and leave the score unchanged.
    const auto cuesBefore = sound.cues.size();
    click(form.Command1(1));
    EXPECT_EQ(sound.cues.size(), cuesBefore);
    EXPECT_EQ(score(), "Score =  2 / 2");
    EXPECT_TRUE(errors.empty());
}

TEST_F(WindowGame, ResetAndTheToggleReenableALockedBoard)
{
    answerRight();
    answerRight();
    click(form.Command2());
    EXPECT_EQ(sound.cues.back(), SoundCue::Reset);
    EXPECT_TRUE(form.Command1(36)->isEnabled());
    EXPECT_EQ(score(), "Score =  0 / 2");

    answerRight();
    answerRight();
    click(form.Command3());
    EXPECT_EQ(sound.cues.back(), SoundCue::Toggle);
    EXPECT_EQ(form.Command3()->caption(), "Old");
    // The second set has only two names, so they replace buttons 1 and 2 while button 3 keeps "Tom
    // & Jerry". Its single pair makes the deck 1.
    EXPECT_EQ(form.Command1(1)->caption(), "Curie");
    EXPECT_EQ(form.Command1(3)->caption(), "Tom & Jerry");
    EXPECT_TRUE(form.Command1(1)->isEnabled());
    EXPECT_EQ(clue(), "Gravity");
    EXPECT_EQ(score(), "Score =  0 / 1");
}

TEST_F(WindowGame, KeyboardAloneCanAnswer)
{
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const bool firstClue = clue() == "Lightest element";
    // Button 1 carries "Hydrogen" and button 3 carries "Tom & Jerry", the answers to the two
    // clues.
    QPushButton *answer = form.Command1(firstClue ? 1 : 3);
    answer->setFocus(Qt::TabFocusReason);
    QTest::keyClick(answer, Qt::Key_Space);
    EXPECT_EQ(sound.cues.back(), SoundCue::Right);
    EXPECT_EQ(score(), "Score =  1 / 2");
}

TEST_F(WindowGame, ToggleOnAMissingFileReportsItAndTheGameGoesOn)
{
    // The toggle fails as a whole: one error is reported, and the caption, board and clue stay as
    // they were, so the first set is still playable.
    std::filesystem::remove(dir.path() / kSecondPairsFile);
    const QString clueBefore = clue();
    click(form.Command3());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("data4.txt: No such file or directory"), std::string::npos);
    EXPECT_EQ(form.Command3()->caption(), "New");
    EXPECT_EQ(form.Command1(1)->caption(), "Hydrogen");
    EXPECT_EQ(clue(), clueBefore);
    answerRight();
    EXPECT_EQ(score(), "Score =  1 / 2");
}

// Qt cannot pass an exception out of a click: unreported, it would end the game in std::terminate.
TEST_F(WindowGame, OutOfMemoryInAClickIsReportedAsAnError)
{
    // Both clicks reach setScoreText, which throws each time; each exception is reported as its
    // own error and neither escapes the click.
    form.outOfMemory = true;
    click(form.Command3());
    click(form.Command1(1));
    EXPECT_EQ(errors, (std::vector<std::string>{"not enough memory", "not enough memory"}));
}

} // namespace
} // namespace quorinth
