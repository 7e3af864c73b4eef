// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quorinth::test
{
namespace
{

// Adds a helper that plays the round out, so the clue orders of two rounds can be compared.
class Game : public GameFixture
{
protected:
    // The clues in the order the player meets them, answering each right until the game is over.
    std::vector<std::string> playedClues()
    {
        std::vector<std::string> clues;
        // Stops only when the game-over text shows, so a round that never ends would loop here.
        while (window.clue != kGameOverText) {
            clues.push_back(window.clue);
            answerRight();
        }
        return clues;
    }
};

TEST_F(Game, StartUpShowsTheNamesAFirstClueAndAZeroScoreWithoutASound)
{
    writeSet(1, namesText(3), pairsText(3));
    engine->Form_Load();
    // Three names fill buttons 1 to 3; button 4 gets an empty caption.
    EXPECT_EQ(window.captions[1], "Name 1");
    EXPECT_EQ(window.captions[3], "Name 3");
    EXPECT_EQ(window.captions[4], "");
    EXPECT_EQ(window.clue, "Clue 2");
    EXPECT_EQ(window.score, "Score =  0 / 3");
    EXPECT_TRUE(sound.cues.empty());
    EXPECT_EQ(window.toggle, "New");
    EXPECT_TRUE(window.boardEnabled());
    // The board is enabled at start-up without an "enable 1 on" call.
    EXPECT_FALSE(logHas("enable 1 on"));
}

TEST_F(Game, WrongAnswerAtZeroExplodesAndKeepsTheScoreAndTheClue)
{
    start(namesText(3), pairsText(3));
    const std::string clue = window.clue;
    answerWrong();
    // The log holds just the cue and the score and no clue line, so the clue stays the same.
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
    // Two wrong answers at 0 leave the score at 0; the right one counts 1.
    answerRight();
    EXPECT_EQ(window.score, "Score =  1 / 3");
}

TEST_F(Game, RightAnswerChimesFirstThenScoresAndShowsTheNextClue)
{
    start(namesText(3), pairsText(3));
    answerRight();
    // The order is the chime, then the next clue from ClueList(2), then the score.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "cue Right");
    EXPECT_EQ(log[1], "clue " + engine->state().ClueList(2));
    EXPECT_EQ(log[2], "score Score =  1 / 3");
    answerWrong();
    // A wrong answer after a right one takes the score from 1 back to 0.
    EXPECT_EQ(window.score, "Score =  0 / 3");
}

TEST_F(Game, LastRightAnswerShowsTheFinalScoreThenLocksTheBoard)
{
    start(namesText(3), pairsText(3));
    answerRight();
    answerRight();
    answerRight();
    EXPECT_EQ(sound.cues.back(), SoundCue::Right);
    EXPECT_EQ(window.score, "Score =  3 / 3");
    EXPECT_EQ(window.clue, "Game Over - Please Reset");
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
    // An empty deck shows an empty clue with the board still enabled; any button then ends the
    // game, scoring nothing.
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
    // A copy of the window at game over, to show that Reset keeps the captions.
    const FakeWindow over = window;
    log.clear();
    engine->Command2_Click();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "cue Reset");
    EXPECT_TRUE(window.boardEnabled());
    EXPECT_EQ(window.captions, over.captions);
    EXPECT_EQ(window.toggle, "New");
    EXPECT_EQ(window.score, "Score =  0 / 3");
    EXPECT_NE(window.clue, kGameOverText);
    for (int i = 0; i < 3; ++i)
        answerRight();
    EXPECT_EQ(window.score, "Score =  3 / 3");
}

TEST_F(Game, ResetDealsTheSameCluesInANewOrder)
{
    start(namesText(10), pairsText(10));
    const std::vector<std::string> first = playedClues();
    engine->Command2_Click();
    const std::vector<std::string> second = playedClues();
    EXPECT_NE(second, first);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), second.begin(), second.end()));
}

TEST_F(Game, ResetReadsNoFileSoAFileGoneMissingDoesNotMatter)
{
    start(namesText(3), pairsText(3));
    answerRight();
    // The pairs file is deleted before Reset; the deck already loaded is dealt again.
    std::filesystem::remove(dir.path() / kFirstPairsFile);
    engine->Command2_Click();
    EXPECT_EQ(window.score, "Score =  0 / 3");
}

TEST_F(Game, AnswerMustMatchTheCaptionExactly)
{
    // Buttons 2 to 4 differ from Iron only in case or in a blank that the quotes keep, and each
    // must be wrong.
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
    // Buttons 1 and 2 both read Twin, so either one answers a Twin clue.
    engine->Command1_Click(2);
    engine->Command1_Click(1);
    EXPECT_EQ(sound.cues, (std::vector<SoundCue>{SoundCue::Right, SoundCue::Right}));
    EXPECT_EQ(window.score, "Score =  2 / 2");
}

TEST_F(Game, EmptyCaptionIsRightOnlyForAnEmptyAnswer)
{
    // One name leaves button 2 with an empty caption, which matches the empty answer after the
    // comma.
    start("Name\n", "Nameless,\n");
    engine->Command1_Click(1);
    EXPECT_EQ(sound.cues.back(), SoundCue::Wrong);
    engine->Command1_Click(2);
    EXPECT_EQ(sound.cues.back(), SoundCue::Right);
    EXPECT_EQ(window.clue, "Game Over - Please Reset");
}

} // namespace
} // namespace quorinth::test
