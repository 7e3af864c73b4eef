// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorinth
{

// The folders where the game looks for content when none is named, in order: the program's own
// folder (a build folder, or a copy beside the program), the player's $XDG_DATA_HOME/quorinth
// (default ~/.local/share/quorinth), the quorinth folder of each of $XDG_DATA_DIRS (default
// /usr/local/share:/usr/share), then ../share/quorinth beside the program. Relative entries in the
// XDG variables are ignored, as the XDG base directory specification asks, and a folder already
// listed is not listed again. Without a program folder, the two places beside it are left out.
std::vector<std::filesystem::path>
contentSearchPath(const std::optional<std::filesystem::path> &programDirectory);

// The folders that may hold the game's own data, the bundled content and cues, in the order of
// contentSearchPath: all of its folders but the player's $XDG_DATA_HOME/quorinth.
std::vector<std::filesystem::path>
gameDataDirectories(const std::optional<std::filesystem::path> &programDirectory);

// The first folder of searchPath that holds data1.txt (in any letter case), if any.
std::optional<std::filesystem::path>
findContentDirectory(const std::vector<std::filesystem::path> &searchPath);

// "no content to play: none of these folders holds data1.txt: A, B, C".
std::string noContentMessage(const std::vector<std::filesystem::path> &searchPath);

} // namespace quorinth
