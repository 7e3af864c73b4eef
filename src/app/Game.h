// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CuesOnScreen.h"
#include "app/GameInPlay.h"

#include <filesystem>
#include <optional>

namespace quorinth
{

// Plays the game on content until the player closes the window, and returns the program's exit
// status. Needs a QApplication. A content error at start-up is reported before the window is
// shown and ends the run with EXIT_FAILURE: there is nothing to play. From the window the teacher
// can open another list or content folder, which then plays in its place (see ListOpening). The
// cues and the sound module are looked for as GameInPlay says; the window shows the cues, and the
// summary, as play says.
int playGame(const PlayedContent &content,
             const std::optional<std::filesystem::path> &programDirectory, const PlayOptions &play);

} // namespace quorinth
