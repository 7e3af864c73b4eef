// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BrokenContent.h"
#include "support/GameFixture.h"

#include "text/RuntimeError.h"

namespace quorinth::test
{
namespace
{

class SetToggle : public GameFixture
{
protected:
    void SetUp() override
    {
        // Set 2 goes on disk first, with 30 names, "Other 1" to "Other 30", and 4 pairs. Then the
        // game starts on set 1 with 36 names and 3 pairs.
        writeSet(2, namesText(30, "Other "), pairsText(4, "Other "));
        start(namesText(36), pairsText(3));
    }
};

TEST_F(SetToggle, TwoClicksLoadTheSecondSetThenTheFirstAgain)
{
    engine->Command3_Click();
    // The toggle reads Old on set 2 and New on set 1; each switch restarts the score out of the
    // new deck.
    EXPECT_EQ(window.toggle, "Old");
    EXPECT_EQ(window.captions[1], "Other 1");
    EXPECT_EQ(window.score, "Score =  0 / 4");
    answerRight();
    EXPECT_EQ(window.score, "Score =  1 / 4");

    engine->Command3_Click();
    EXPECT_EQ(window.toggle, "New");
    EXPECT_EQ(window.captions[1], "Name 1");
    EXPECT_EQ(window.score, "Score =  0 / 3");
}

TEST_F(SetToggle, AfterGameOverSoundsTheLaserFirstAndUnlocksTheBoardOnTheOtherSet)
{
    for (int i = 0; i < 3; ++i)
        answerRight();
    ASSERT_TRUE(window.boardDisabled());
    log.clear();
    engine->Command3_Click();
    ASSERT_FALSE(log.empty());
    // The laser cue is logged before anything else the toggle does.
    EXPECT_EQ(log.front(), "cue Toggle");
    EXPECT_TRUE(window.boardEnabled());
    EXPECT_EQ(window.toggle, "Old");
    EXPECT_EQ(window.captions[30], "Other 30");
    EXPECT_EQ(window.score, "Score =  0 / 4");
    answerRight();
    EXPECT_EQ(window.score, "Score =  1 / 4");
}

TEST_F(SetToggle, ShorterSetLeavesTheOtherSetsNamesOnTheLastButtons)
{
    engine->Command3_Click();
    EXPECT_EQ(window.captions[30], "Other 30");
    // Set 2 has 30 names, so buttons 31 to 36 keep set 1's captions.
    EXPECT_EQ(window.captions[31], "Name 31");
    EXPECT_EQ(window.captions[36], "Name 36");
    EXPECT_TRUE(window.boardEnabled());
}

TEST_F(SetToggle, AnswerOnANameLeftOverFromTheLongerSetIsPlayable)
{
    // Name 36 is only on a button left over from set 1, yet answering it scores.
    writeSet(2, namesText(30, "Other "), "Clue 1,Name 36\n");
    engine->Command3_Click();
    answerRight();
    EXPECT_EQ(window.score, "Score =  1 / 1");
}

TEST_F(SetToggle, SetWithoutPairsShowsAClueLeftOverFromTheOtherSet)
{
    writeSet(2, namesText(2, "Other "), "");
    // Read before the toggle. With no pairs, set 2 shows set 1's first clue, scores 0 / 0, and
    // ends on the first click.
    const std::string leftOver = engine->state().ClueList(1);
    engine->Command3_Click();
    EXPECT_EQ(window.clue, leftOver);
    EXPECT_EQ(window.score, "Score =  0 / 0");
    engine->Command1_Click(1);
    EXPECT_EQ(window.clue, "Game Over - Please Reset");
}

TEST_F(SetToggle, RereadsTheFilesSoAnEditSinceStartUpIsSeen)
{
    engine->Command3_Click();
    // Set 1 is rewritten while set 2 is shown; toggling back must read the new files.
    writeSet(1, "Edited\n", "Only clue,Edited\n");
    engine->Command3_Click();
    EXPECT_EQ(window.captions[1], "Edited");
    EXPECT_EQ(window.clue, "Only clue");
    EXPECT_EQ(window.score, "Score =  0 / 1");
}

TEST_F(SetToggle, ResetAfterGameOverOnTheSecondSetStaysOnIt)
{
    engine->Command3_Click();
    for (int i = 0; i < 4; ++i)
        answerRight();
    ASSERT_TRUE(window.boardDisabled());
    // Reset after game over deals set 2's deck again rather than going back to set 1.
    engine->Command2_Click();
    EXPECT_TRUE(window.boardEnabled());
    EXPECT_EQ(window.toggle, "Old");
    EXPECT_EQ(window.score, "Score =  0 / 4");
}

// Runs only on refusedContent, because every row here must make the toggle throw.
class SetToggleOnBrokenContent : public SetToggle,
                                 public ::testing::WithParamInterface<BrokenContent>
{
};

// A faulty file must not leave half a set loaded: the player keeps the game they were playing.
TEST_P(SetToggleOnBrokenContent, ChangesNothingButTheCueAndReportsTheFile)
{
    const BrokenContent &broken = GetParam();
    const char *fileName = broken.kind == ContentKind::Names ? kSecondNamesFile : kSecondPairsFile;
    if (!place(broken, dir, fileName))
        GTEST_SKIP() << "running as root: permissions do not stop reading";
    // The three right answers end set 1's round, so the toggle starts from a locked board that it
    // would unlock on success.
    answerRight();
    answerRight();
    answerRight();
    ASSERT_TRUE(window.boardDisabled());
    const FakeWindow before = window;
    const QuizState stateBefore = engine->state();
    log.clear();

    try {
        engine->Command3_Click();
        // Reached only when Command3_Click returns without throwing.
        FAIL() << "a broken " << fileName << " was loaded";
    } catch (const RuntimeError &error) {
        EXPECT_EQ(error.what(), expectedError(broken, dir.path() / fileName));
    }
    // The only effect allowed is the toggle's cue.
    EXPECT_EQ(log, (CallLog{"cue Toggle"}));
    EXPECT_EQ(window.toggle, before.toggle);
    EXPECT_EQ(window.captions, before.captions);
    EXPECT_EQ(window.enabled, before.enabled);
    EXPECT_EQ(window.clue, before.clue);
    EXPECT_EQ(window.score, before.score);
    EXPECT_EQ(engine->state().CurrentItem, stateBefore.CurrentItem);
    EXPECT_EQ(engine->state().Score, stateBefore.Score);
    EXPECT_EQ(engine->state().ItemCount, stateBefore.ItemCount);
    for (int i = 1; i <= kNameCount; ++i)
        EXPECT_EQ(engine->state().NameList(i), stateBefore.NameList(i)) << "NameList(" << i << ")";
    // Every slot up to kMaxPairs is compared, not just those up to ItemCount, so a load that wrote
    // any part of the deck shows up.
    for (int i = 1; i <= kMaxPairs; ++i) {
        EXPECT_EQ(engine->state().ClueList(i), stateBefore.ClueList(i)) << "ClueList(" << i << ")";
        EXPECT_EQ(engine->state().AnswerList(i), stateBefore.AnswerList(i))
            << "AnswerList(" << i << ")";
    }
}

// Test names come from each row's name field.
INSTANTIATE_TEST_SUITE_P(SetToggle, SetToggleOnBrokenContent, ::testing::ValuesIn(refusedContent()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorinth::test
