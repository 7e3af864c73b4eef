// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/QuizEngine.h"
#include "support/RecordingFakes.h"
#include "support/SeededRandom.h"

#include <string>
#include <vector>

namespace quorinth::fuzz
{

// Ends the run with the reason: libFuzzer keeps the input that got here as a crash.
[[noreturn]] void fail(const std::string &reason);

inline void check(bool condition, const std::string &reason)
{
    if (!condition)
        fail(reason);
}

// An engine on a recording window and sound, in the fuzzer's content directory.
struct FuzzedGame {
    explicit FuzzedGame(const std::filesystem::path &contentDirectory);

    test::CallLog log;
    test::FakeWindow window{log};
    test::FakeSound sound{log};
    test::SeededRandom random;
    QuizEngine engine;
};

// What a player sees against the quiz state between two events: the state within its bounds, the
// score line, the board wholly enabled or wholly locked, and the clue on show (the game-over text
// exactly when the board is locked).
void checkBetweenEvents(const FuzzedGame &game);

// Plays the game on show as a player who knows every answer: clicks the button that carries the
// answer of each clue until the game is over; if no button carries it, clicks a wrong one once and
// stops. Checks the cue, the score and the clue of every click.
void playThrough(FuzzedGame &game);

// "Reset": checks that the same deck starts again from its first clue with a score of 0.
void checkReset(FuzzedGame &game);

// Everything the game holds and shows, to tell whether an event changed any of it.
struct Snapshot {
    std::vector<std::string> names, clues, answers;
    test::PlayerView seen;
    int currentItem, scoreValue, itemCount;

    bool operator==(const Snapshot &) const = default;
};
Snapshot snapshotOf(const FuzzedGame &game);

} // namespace quorinth::fuzz
