// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

namespace quorinth::test
{
namespace
{

using Game = GameFixture;

TEST_F(Game, StartUpShowsTheNamesAFirstClueAndAZeroScoreWithoutASound)
{
    writeSet(1, namesText(3), pairsText(3));
    engine->Form_Load();
    EXPECT_EQ(window.captions[1], "Name 1");
    EXPECT_EQ(window.captions[3], "Name 3");
    EXPECT_EQ(window.captions[4], "");
    EXPECT_EQ(window.clue, "Clue 2");
    EXPECT_EQ(window.score, "Score =  0 / 3");
    EXPECT_TRUE(sound.cues.empty());
    EXPECT_EQ(window.toggle, "New");
    EXPECT_TRUE(window.boardEnabled());
    EXPECT_FALSE(logHas("enable 1 on"));
}

TEST_F(Game, WrongAnswerAtZeroExplodesAndKeepsTheScoreAndTheClue)
{
    start(namesText(3), pairsText(3));
    const std::string clue = window.clue;
    answerWrong();
    EXPECT_EQ(log, (CallLog{"cue Wrong", "score Score =  0 / 3"}));
    EXPECT_EQ(window.clue, clue);
}

TEST_F(Game, WrongWrongRightScoresZeroZeroOne)
{
    start(namesText(3), pairsText(3));
    answerWrong();
    EXPECT_EQ(window.score, "Score =  0 / 3");
    answerWrong();
    EXPECT_EQ(window.score, "Score =  0 / 3");
    answerRight();
    EXPECT_EQ(window.score, "Score =  1 / 3");
}

TEST_F(Game, RightAnswerChimesFirstThenScoresAndShowsTheNextClue)
{
    start(namesText(3), pairsText(3));
    answerRight();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "cue Right");
    EXPECT_EQ(log[1], "clue " + engine->state().ClueList(2));
    EXPECT_EQ(log[2], "score Score =  1 / 3");
    answerWrong();
    EXPECT_EQ(window.score, "Score =  0 / 3");
}

TEST_F(Game, LastRightAnswerShowsTheFinalScoreThenLocksTheBoard)
{
    start(namesText(3), pairsText(3));
    answerRight();
    answerRight();
    log.clear();
    answerRight();
    ASSERT_EQ(log.size(), 3u + 36u);
    EXPECT_EQ(log[0], "cue Right");
    EXPECT_EQ(log[1], "score Score =  3 / 3");
    EXPECT_EQ(log[2], "clue Game Over - Please Reset");
    EXPECT_EQ(log[3], "enable 1 off");
    EXPECT_EQ(log.back(), "enable 36 off");
    EXPECT_TRUE(window.boardDisabled());
}

TEST_F(Game, FullDeckOfFiveHundredPairsEndsLikeAnyOther)
{
    std::string pairs;
    for (int i = 1; i <= 500; ++i)
        pairs += "Clue " + std::to_string(i) + ",Name " + std::to_string(i % 36 + 1) + "\n";
    start(namesText(36), pairs);
    for (int i = 0; i < 500; ++i)
        answerRight();
    EXPECT_EQ(window.score, "Score =  500 / 500");
    EXPECT_EQ(window.clue, "Game Over - Please Reset");
    EXPECT_TRUE(window.boardDisabled());
}

TEST_F(Game, EmptyDeckEndsOnItsFirstClickWithNoScore)
{
    start(namesText(36), "");
    EXPECT_EQ(window.clue, "");
    EXPECT_EQ(window.score, "Score =  0 / 0");
    EXPECT_TRUE(window.boardEnabled());
    engine->Command1_Click(7);
    EXPECT_EQ(window.score, "Score =  0 / 0");
    EXPECT_EQ(window.clue, "Game Over - Please Reset");
    EXPECT_TRUE(window.boardDisabled());
}

TEST_F(Game, ResetAfterGameOverSoundsTheHornFirstAndStartsTheSameDeckAgain)
{
    start(namesText(3), pairsText(3));
    for (int i = 0; i < 3; ++i)
        answerRight();
    log.clear();
    engine->Command2_Click();
    ASSERT_EQ(log.size(), 1u + 36u + 2u);
    EXPECT_EQ(log[0], "cue Reset");
    EXPECT_EQ(log[1], "enable 1 on");
    EXPECT_EQ(log[36], "enable 36 on");
    EXPECT_EQ(log[37], "clue " + engine->state().ClueList(1));
    EXPECT_EQ(log[38], "score Score =  0 / 3");
    EXPECT_TRUE(window.boardEnabled());
    EXPECT_EQ(window.captions[1], "Name 1");
    EXPECT_EQ(window.toggle, "New");
    answerRight();
    EXPECT_EQ(window.score, "Score =  1 / 3");
}

TEST_F(Game, ResetReadsNoFileSoAFileGoneMissingDoesNotMatter)
{
    start(namesText(3), pairsText(3));
    answerRight();
    std::filesystem::remove(dir.path() / kFirstPairsFile);
    engine->Command2_Click();
    EXPECT_EQ(window.score, "Score =  0 / 3");
}

TEST_F(Game, AnswerMustMatchTheCaptionExactly)
{
    start("Iron\niron\n\"Iron \"\n\" Iron\"\n", "Clue,Iron\n");
    for (std::int16_t near : {2, 3, 4}) {
        engine->Command1_Click(near);
        EXPECT_EQ(sound.cues.back(), SoundCue::Wrong) << "button " << near;
    }
    engine->Command1_Click(1);
    EXPECT_EQ(sound.cues.back(), SoundCue::Right);
}

TEST_F(Game, EitherOfTwoButtonsWithTheAnswersCaptionIsRight)
{
    start("Twin\nTwin\nOther\n", "First,Twin\nSecond,Twin\n");
    engine->Command1_Click(2);
    engine->Command1_Click(1);
    EXPECT_EQ(sound.cues, (std::vector<SoundCue>{SoundCue::Right, SoundCue::Right}));
    EXPECT_EQ(window.score, "Score =  2 / 2");
}

TEST_F(Game, EmptyCaptionIsRightOnlyForAnEmptyAnswer)
{
    start("Name\n", "Nameless,\n");
    engine->Command1_Click(1);
    EXPECT_EQ(sound.cues.back(), SoundCue::Wrong);
    engine->Command1_Click(2);
    EXPECT_EQ(sound.cues.back(), SoundCue::Right);
    EXPECT_EQ(window.clue, "Game Over - Please Reset");
}

} // namespace
} // namespace quorinth::test
