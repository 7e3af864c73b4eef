// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace quorinth
{

// Plays the game on the content of contentDirectory until the player closes the window, and
// returns the program's exit status. Needs a QApplication. A content error at start-up is
// reported before the window is shown and ends the run with EXIT_FAILURE: there is nothing to play.
// The sound module is looked for in the program's directory, then where it is installed.
int playGame(const std::filesystem::path &contentDirectory,
             const std::filesystem::path &programDirectory);

} // namespace quorinth
