// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace quorinth
{

// The path of the content file fileName ("data1.txt") in directory. Content made on Windows often
// comes as "DATA1.TXT" or "Data1.txt": when no entry has the exact name, the first entry (in byte
// order) that matches it with ASCII letters compared case-insensitively answers for it. When none
// does, or the directory cannot be listed, the exact name is returned, so that the error on
// reading names the file the game looked for. Any kind of entry counts, so that a folder or a
// named pipe of that name is refused when read, not passed over.
std::filesystem::path contentFilePath(const std::filesystem::path &directory,
                                      std::string_view fileName);

// Whether directory holds either file of the second set (in any capitals, any kind of entry).
// Without both, the content has one set only, and the toggle has nothing to switch to.
bool holdsSecondSet(const std::filesystem::path &directory);

} // namespace quorinth
