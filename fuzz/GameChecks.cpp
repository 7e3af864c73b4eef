// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameChecks.h"

#include "engine/ScoreLine.h"
#include "support/AnswerButton.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quorinth::fuzz
{

namespace
{

} // namespace

// Writes the reason to stderr and then aborts, so the saved crash input comes with its reason in
// the log. Because the function is declared [[noreturn]], check can rely on no code running after
// a failed condition.
[[noreturn]] void fail(const std::string &reason)
{
    std::fprintf(stderr, "content fuzzer: %s\n", reason.c_str());
    std::abort();
}

// Members are built in the order the header declares them, so window, sound and random already
// exist when the engine gets references to them. Moving engine above them in FuzzedGame would give
// it references to objects not yet built.
FuzzedGame::FuzzedGame(const std::filesystem::path &contentDirectory)
    : engine(window, sound, random, contentDirectory)
{
}

void checkBetweenEvents(const FuzzedGame &game)
{
    const QuizState &state = game.engine.state();
    check(state.ItemCount >= 0 && state.ItemCount <= kMaxPairs, "ItemCount outside 0 to 500");
    check(state.Score >= 0 && state.Score <= state.ItemCount, "score outside 0 to ItemCount");
    check(game.window.score == ScoreLine(state.Score, state.ItemCount),
          "the score box does not show the score: " + game.window.score);
    // A locked board means the game is over, so the clue box must hold the game-over text and not
    // ClueList(CurrentItem). Returning here skips the clue check below, which would otherwise
    // fail.
    if (game.window.boardDisabled()) {
        check(state.CurrentItem > state.ItemCount, "board locked in the middle of a game");
        check(game.window.clue == kGameOverText, "locked board without the game-over text");
        return;
    }
    // At this point the board is not wholly disabled, so unless it is wholly enabled, some buttons
    // are on and some are off.
    check(game.window.boardEnabled(), "some name buttons enabled and some not");
    // A game on an empty deck shows ClueList(1) with CurrentItem 1: its first click ends it.
    check(state.CurrentItem >= 1 &&
              (state.CurrentItem <= state.ItemCount || state.CurrentItem == 1),
          "live board with CurrentItem " + std::to_string(state.CurrentItem) + " of " +
              std::to_string(state.ItemCount));
    // Together with the bounds above, this means the clue on show is read from the current item of
    // the deck and not from a stale one.
    check(game.window.clue == state.ClueList(state.CurrentItem),
          "the clue box does not show the clue of the current item");
}

void playThrough(FuzzedGame &game)
{
    const QuizState &state = game.engine.state();
    while (game.window.boardEnabled()) {
        const std::int16_t right = test::buttonWithTheAnswer(game.window, state);
        // When right is 0, no button carries the answer, so button 1 is bound to be wrong.
        const std::int16_t clicked = right != 0 ? right : 1;
        const int scoreBefore = state.Score;
        const int itemBefore = state.CurrentItem;
        game.engine.Command1_Click(clicked);
        if (right != 0) {
            check(game.sound.cues.back() == SoundCue::Right, "a right answer did not chime");
            // The score rises by one but no higher than ItemCount; with scoreBefore 3 and
            // ItemCount 3 it stays 3.
            check(state.Score == std::min(scoreBefore + 1, int{state.ItemCount}),
                  "a right answer did not raise the score by one up to ItemCount");
            check(state.CurrentItem == itemBefore + 1, "a right answer did not move on");
        } else {
            check(game.sound.cues.back() == SoundCue::Wrong, "a wrong answer did not explode");
            // The score falls by one but no lower than 0; with scoreBefore 0 it stays 0.
            check(state.Score == std::max(scoreBefore - 1, 0),
                  "a wrong answer did not lower the score by one down to 0");
            check(state.CurrentItem == itemBefore, "a wrong answer moved on");
        }
        checkBetweenEvents(game);
        // A wrong click changes neither CurrentItem nor the board, so looping again would click
        // button 1 forever.
        if (right == 0)
            return;
    }
}

void checkReset(FuzzedGame &game)
{
    const QuizState &state = game.engine.state();
    // The deck is compared after sorting because Reset may reorder the pairs, and only a change to
    // the pairs themselves should fail the check.
    const test::Deck deckBefore = test::sorted(test::deckOf(state));
    const int itemCountBefore = state.ItemCount;
    game.engine.Command2_Click();
    check(game.sound.cues.back() == SoundCue::Reset, "Reset did not sound the horn");
    check(game.window.boardEnabled(), "Reset left a name button disabled");
    check(state.CurrentItem == 1 && state.Score == 0, "Reset did not start at the first clue at 0");
    check(state.ItemCount == itemCountBefore && test::sorted(test::deckOf(state)) == deckBefore,
          "Reset changed the deck instead of reordering it");
    checkBetweenEvents(game);
}

Snapshot snapshotOf(const FuzzedGame &game)
{
    const QuizState &state = game.engine.state();
    Snapshot snapshot;
    // Every slot up to kNameCount and kMaxPairs is read, not only up to ItemCount, so a change
    // left behind past the count also makes two snapshots differ.
    for (int i = 1; i <= kNameCount; ++i)
        snapshot.names.push_back(state.NameList(i));
    for (int i = 1; i <= kMaxPairs; ++i) {
        snapshot.clues.push_back(state.ClueList(i));
        snapshot.answers.push_back(state.AnswerList(i));
    }
    snapshot.seen = game.window.view();
    snapshot.currentItem = state.CurrentItem;
    snapshot.scoreValue = state.Score;
    snapshot.itemCount = state.ItemCount;
    return snapshot;
}

} // namespace quorinth::fuzz
