// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CuesOnScreen.h"
#include "import/ImportSource.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace quorinth
{

class Form1;

// How the player asked for the game to be played.
struct PlayOptions {
    VisualCues visualCues = VisualCues::WhenUnheard;
    // Whether a summary window opens at each round's end (--no-summary: the game over alone).
    bool summary = true;
};

// What the game plays: a folder of content files and, when they were imported from a teacher's
// list, that list and the choices it was read with.
struct PlayedContent {
    std::filesystem::path directory;
    std::optional<std::filesystem::path> list;
    ImportOptions choices;
};

// The game in the window: the content it plays, its cue player and the cues shown on the window,
// the summary at a round's end, the engine and the binding of the window's clicks to it. Another
// content takes the place of all of these but the window, which stays where the player has it. The
// cue files are looked for in the content's folder, the current directory, then among the game's
// own (gameDataDirectories); the sound module in the program's absolute directory, then where it is
// installed beside it. Without a program directory, or in one whose name is not UTF-8, the game
// plays without sound rather than load a module from anywhere else.
class GameInPlay
{
public:
    // form must outlive it.
    GameInPlay(Form1 &form, const std::optional<std::filesystem::path> &programDirectory,
               const PlayOptions &play);
    ~GameInPlay();
    GameInPlay(const GameInPlay &) = delete;
    GameInPlay &operator=(const GameInPlay &) = delete;

    // The window's Load: plays content on the window as it was created, before it is shown.
    // Throws the content error that stops its first set; nothing is played then.
    void start(const PlayedContent &content);

    // Plays content from its start in place of the game in play, once its first set has loaded on
    // a window that exists in memory only, as at start-up: then the window is set back to how it
    // was created and the set loaded on it, and the focus goes to the clue, as at start-up. A
    // content error is reported over the window and leaves the game as it was: false. One that
    // shows only at the second loading (the files changed in between) is reported too and ends
    // the program, as the game's state can no longer be trusted.
    bool replace(const PlayedContent &content);

    // The content in play; the directory is empty before start.
    const PlayedContent &content() const;

    // Ends the sound. False when a sound thread was left waiting in Qt: the process must then end
    // without destroying static objects (see CuePlayer::finish).
    bool finish();

private:
    struct Round;

    Form1 &form_;
    std::optional<std::filesystem::path> programDirectory_;
    PlayOptions play_;
    std::unique_ptr<Round> round_;
    PlayedContent noContent_;
    bool soundLeftBehind_ = false;
};

} // namespace quorinth
