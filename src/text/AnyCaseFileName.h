// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace quorinth
{

// Says whether an entry of a directory can answer for the name looked for.
using EntryFilter = std::function<bool(const std::filesystem::path &entry)>;

// The entry of directory called fileName, letter case aside, that accepts lets through: the exact
// name when it does; otherwise the first entry, in byte order, whose name matches with ASCII
// letters compared case-insensitively. Files made on Windows often come as "DATA1.TXT" or
// "Chimes.wav" while Linux tells the spellings apart. nullopt when none does or the directory
// cannot be listed.
std::optional<std::filesystem::path> findAnyCase(const std::filesystem::path &directory,
                                                 std::string_view fileName,
                                                 const EntryFilter &accepts);

// Any entry at all, a folder, a named pipe or a dangling link included.
bool isAnyEntry(const std::filesystem::path &entry);

} // namespace quorinth
