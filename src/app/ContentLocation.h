// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace quorinth
{

// Where the game finds its content files and sounds: the program's own directory when it holds
// data1.txt (a build folder, or a copy beside the program), otherwise the installed data
// directory ../share/quorinth beside it.
std::filesystem::path findContentDirectory(const std::filesystem::path &programDirectory);

} // namespace quorinth
