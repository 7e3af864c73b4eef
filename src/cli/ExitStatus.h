// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorinth
{

// How a check, an import, or a teacher's file opened to play ends, as --help and the README tell
// it.
enum class ExitStatus {
    // The game can play the content (both sets, or the first of a folder without a second); the
    // import wrote it.
    Playable = 0,
    // The game refuses the content; the import refused it, or found content files it does not
    // replace, and wrote nothing.
    Faulty = 1,
    // A file cannot be read at all, a folder holds nothing to check, or the import cannot write
    // its folder.
    Unreadable = 2,
};

constexpr int exitCode(ExitStatus status)
{
    return static_cast<int>(status);
}

} // namespace quorinth
