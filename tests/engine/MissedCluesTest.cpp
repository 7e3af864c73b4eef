// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/GameFixture.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace quorinth::test
{
namespace
{

// Adds a round player to GameFixture, and builds the MissedClue expected for a clue made by
// pairsText.
class MissedClues : public GameFixture
{
protected:
    // Plays the round to its end, trying the k-th clue met wrong wrongTries[k] times before its
    // right answer. Returns the clues in the order met.
    std::vector<std::string> play(const std::vector<int> &wrongTries)
    {
        std::vector<std::string> clues;
        for (const int tries : wrongTries) {
            // The clue is read before answering, so entry k is the clue that got wrongTries[k]
            // wrong answers.
            clues.push_back(window.clue);
            for (int i = 0; i < tries; ++i)
                answerWrong();
            answerRight();
        }
        // EXPECT, not ASSERT, because GoogleTest's fatal assertions need a function returning
        // void.
        EXPECT_EQ(window.clue, kGameOverText);
        return clues;
    }
    // "Clue k" is answered by "Name k" (pairsText).
    static MissedClue missed(const std::string &clue, int tries)
    {
        // substr(5) drops "Clue ", so "Clue 12" gives "Name 12".
        return {clue, "Name " + clue.substr(5), tries};
    }
};

TEST_F(MissedClues, SummaryCountsTheRoundAndListsTheMissedCluesInTheOrderPlayed)
{
    for (const std::vector<int> &wrongTries : std::vector<std::vector<int>>{
             {0, 0, 0}, {2, 0, 1}, {0, 0, 0, 0, 5}, {1, 1, 1, 1}, {0, 3}}) {
        SCOPED_TRACE(::testing::PrintToString(wrongTries));
        // Each case starts a fresh game, and clearing shown makes the size check count only this
        // round's summary.
        start(namesText(6), pairsText(static_cast<int>(wrongTries.size())));
        summary.shown.clear();
        const std::vector<std::string> clues = play(wrongTries);
        ASSERT_EQ(summary.shown.size(), 1u);
        // Shown once the board is locked, as the round's last word.
        EXPECT_EQ(std::vector(log.end() - 2, log.end()), (CallLog{"enable 36 off", "summary"}));
        std::vector<MissedClue> expected;
        for (std::size_t k = 0; k < clues.size(); ++k) {
            // For {2, 0, 1} this lists the first and third clues met, with 2 and 1 tries. The
            // summary then has clues 3, rightAtFirstTry 1 and wrongTries 3.
            if (wrongTries[k] > 0)
                expected.push_back(missed(clues[k], wrongTries[k]));
        }
        const RoundSummary &shown = summary.shown.front();
        EXPECT_EQ(shown.missed, expected);
        EXPECT_EQ(shown.clues, static_cast<int>(wrongTries.size()));
        EXPECT_EQ(shown.rightAtFirstTry, std::count(wrongTries.begin(), wrongTries.end(), 0));
        EXPECT_EQ(shown.wrongTries, std::accumulate(wrongTries.begin(), wrongTries.end(), 0));
    }
    // A game on an empty deck asked nothing.
    start(namesText(6), "");
    summary.shown.clear();
    answerWrong();
    EXPECT_TRUE(summary.shown.empty());
}

TEST_F(MissedClues, ResetAndTheToggleStartANewRecord)
{
    // Set 2 also has two pairs, so play({0, 0}) finishes whichever set the toggle lands on.
    writeSet(2, namesText(6), pairsText(2));
    for (const bool reset : {true, false}) {
        start(namesText(6), pairsText(2));
        answerWrong();
        // Either way, the wrong answer given before it must not reach the next round's summary.
        reset ? engine->Command2_Click() : engine->Command3_Click();
        summary.shown.clear();
        play({0, 0});
        ASSERT_EQ(summary.shown.size(), 1u);
        EXPECT_EQ(summary.shown.front().wrongTries, 0) << (reset ? "Reset" : "toggle");
    }
}

TEST_F(MissedClues, PlaysExactlyTheMissedCluesInANewOrderScoredOutOfTheirNumber)
{
    start(namesText(12), pairsText(12));
    // Three zeros leave nine missed clues, hence the score out of 9.
    const std::vector<int> wrongTries = {1, 0, 2, 1, 1, 0, 1, 1, 0, 3, 1, 1};
    const std::vector<std::string> played = play(wrongTries);
    std::vector<std::string> missedClues;
    for (std::size_t k = 0; k < played.size(); ++k) {
        if (wrongTries[k] > 0)
            missedClues.push_back(played[k]);
    }
    // Cleared so that front() is the first call playMissedClues makes.
    log.clear();
    engine->playMissedClues();
    EXPECT_EQ(log.front(), "cue Reset");
    EXPECT_TRUE(window.boardEnabled());
    EXPECT_EQ(window.score, "Score =  0 / 9");
    const std::vector<std::string> replayed = play(std::vector<int>(9, 0));
    // The replay must use the same clues in a different order.
    EXPECT_NE(replayed, missedClues);
    EXPECT_TRUE(std::is_permutation(replayed.begin(), replayed.end(), missedClues.begin(),
                                    missedClues.end()));
    EXPECT_EQ(window.score, "Score =  9 / 9");
    EXPECT_EQ(summary.shown.back().clues, 9);
}

TEST_F(MissedClues, RoundOfMissedCluesHasItsOwnMissesThenResetPlaysTheWholeDeck)
{
    start(namesText(6), pairsText(6));
    // Three clues are missed, so the next round plays three. Its second clue is missed twice, so
    // it becomes the only one listed and replayed, out of 1.
    play({1, 1, 0, 0, 1, 0});
    engine->playMissedClues();
    const std::vector<std::string> replayed = play({0, 2, 0});
    EXPECT_EQ(summary.shown.back().missed, (std::vector{missed(replayed[1], 2)}));
    engine->playMissedClues();
    EXPECT_EQ(window.clue, replayed[1]);
    EXPECT_EQ(window.score, "Score =  0 / 1");

    // Reset leaves the round of misses and deals all six pairs again.
    engine->Command2_Click();
    EXPECT_EQ(window.score, "Score =  0 / 6");
    std::vector<std::string> whole = play({0, 0, 0, 0, 0, 0});
    std::sort(whole.begin(), whole.end());
    EXPECT_EQ(whole, (std::vector<std::string>{"Clue 1", "Clue 2", "Clue 3", "Clue 4", "Clue 5",
                                               "Clue 6"}));
}

TEST_F(MissedClues, PlayingThemDoesNothingDuringARoundOrAfterARoundWithoutMisses)
{
    start(namesText(6), pairsText(3));
    answerWrong();
    log.clear();
    engine->playMissedClues();
    // In mid-round the call does nothing at all, not even a sound.
    EXPECT_TRUE(log.empty()) << "during a round";
    engine->Command2_Click();
    play({0, 0, 0});
    log.clear();
    engine->playMissedClues();
    EXPECT_TRUE(log.empty()) << "after a round without misses";
}

} // namespace
} // namespace quorinth::test
