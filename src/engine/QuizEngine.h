// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentSet.h"
#include "engine/MissRecord.h"
#include "engine/QuizState.h"
#include "engine/RandomSource.h"
#include "engine/RoundSummary.h"
#include "engine/SoundCues.h"
#include "engine/WindowOps.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace quorinth
{

// The toggle's caption while the second set is loaded (kFirstSetCaption while the first is).
inline constexpr const char *kSecondSetCaption = "Old";
inline constexpr const char *kGameOverText = "Game Over - Please Reset";

// The game: the quiz state and the handlers of the window's four events. It reaches the window
// only through WindowOps and the sound only through SoundCues. Every handler runs to its end on
// the caller's thread. Errors are RuntimeError; what each handler leaves behind when one is thrown
// is stated with it.
// Beside the design, it keeps how many wrong tries each clue of the round in play took, shows
// that in a summary at the round's end and can play the missed clues again as a round of their
// own. None of it changes what the design shows.
class QuizEngine
{
public:
    // contentDirectory holds data1.txt to data4.txt. Without summary, a round ends as designed,
    // with the game-over text alone.
    QuizEngine(WindowOps &window, SoundCues &sound, RandomSource &random,
               std::filesystem::path contentDirectory, SummaryOps *summary = nullptr);

    // Start-up: loads the first content set and starts a game. Both of its files are read and
    // checked before the window changes; on a content error there is nothing to play, so the
    // caller ends the program.
    void Form_Load();
    // A click on name button Index (1 to 36): judges it against the clue on show. After the game
    // over of a full deck of 500 pairs, which the disabled board prevents, there is no pair to
    // judge against: it throws and nothing has changed.
    void Command1_Click(std::int16_t Index);
    // "Reset": the same deck again in a new order; after a round of missed clues, the whole deck.
    // Throws only when the random source gives a value outside 0 to 1: the cue has sounded and
    // the board is enabled, while the deck, the score and the clue on show are as they were
    // (ItemCount counts the whole deck again).
    void Command2_Click();
    // The set toggle: loads the other content set and starts a game on it. Both of its files are
    // read and checked first; if either fails, or an answer would be on no button, only the cue
    // has happened and the game, the board and every caption stay as they were.
    void Command3_Click();
    // Once a round is over: a round of only the clues it missed, in a new order, on the same
    // board, scored out of their number; it sounds as Reset does. Does nothing while a round is
    // in play or when the round just ended missed none. Throws only when the random source gives
    // a value outside 0 to 1: the cue has sounded, the board is enabled and the missed clues lead
    // the deck, but no round has started.
    void playMissedClues();

    const QuizState &state() const { return state_; }

private:
    struct ContentSetFiles {
        std::vector<Field> names;
        std::vector<Pair> pairs;
    };

    void GameOver();
    // Reads a set's two files and checks them together, changing nothing. Throws RuntimeError when
    // either is broken, or when an answer is none of the captions the board would show once the
    // names are loaded: that clue could never be answered.
    ContentSetFiles readSet(std::string_view namesFile, std::string_view pairsFile) const;
    ContentFile OpenContentFile(std::string_view fileName) const;
    void ReadNames(const std::vector<Field> &names);
    std::int16_t ReadPairs(const std::vector<Pair> &pairs);
    void enableBoard();
    void showFirstClueAndScore();
    // Puts the pairs in places items (in that order) first in the deck, the others after them in
    // the order they had.
    void dealFirst(const std::vector<std::int16_t> &items);

    WindowOps &window_;
    SoundCues &sound_;
    RandomSource &random_;
    std::filesystem::path contentDirectory_;
    SummaryOps *summary_;
    QuizState state_;
    MissRecord record_;
    // The pairs the content set holds: ItemCount, except in a round of missed clues, when
    // ItemCount is their number.
    std::int16_t deckSize_ = 0;
};

} // namespace quorinth
