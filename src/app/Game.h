// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CuesOnScreen.h"

#include <filesystem>
#include <optional>

namespace quorinth
{

// How the player asked for the game to be played.
struct PlayOptions {
    VisualCues visualCues = VisualCues::WhenUnheard;
    // Whether a summary window opens at each round's end (--no-summary: the game over alone).
    bool summary = true;
};

// Plays the game on the content of contentDirectory until the player closes the window, and
// returns the program's exit status. Needs a QApplication. A content error at start-up is
// reported before the window is shown and ends the run with EXIT_FAILURE: there is nothing to play.
// The cue files are looked for in contentDirectory, the current directory, then among the game's
// own (gameDataDirectories). The sound module is looked for in the program's absolute directory,
// then where it is installed beside it; without a program directory, or in one whose name is not
// UTF-8, the game plays without sound rather than load a module from anywhere else.
// The window shows the cues, and the summary, as options say.
int playGame(const std::filesystem::path &contentDirectory,
             const std::optional<std::filesystem::path> &programDirectory,
             const PlayOptions &options);

} // namespace quorinth
