// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ContentDirectory.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth::test
{

enum class ContentKind { Names, Pairs };

// How a broken file is put where the game looks for it.
enum class Placement {
    Bytes,      // a file holding the row's bytes
    Missing,    // no file at all
    Directory,  // a directory of that name
    Unreadable, // a file without read permission
    NamedPipe,  // a named pipe that nobody writes to
    DevZero,    // a link to /dev/zero, which never ends
    Socket,     // a listening socket's file
    Gigabyte,   // a file of 1 GiB (sparse: it takes no disk space)
};

// One broken content file and what the game must make of it. A names file goes with 36 names'
// worth of good pairs and a pairs file with good names ("Name 1" ... "Name 36", "Clue k,Name k").
struct BrokenContent {
    const char *name;
    ContentKind kind;
    Placement placement;
    std::string (*bytes)(); // for Placement::Bytes
    // The whole error message, "~" standing for the file's path; nullptr: the game loads the file
    // and a player can finish the deck of playablePairs pairs.
    const char *error;
    int playablePairs = 0;
};

void PrintTo(const BrokenContent &broken, std::ostream *out);

// Every broken file the game is checked against; large ones are made when a test asks for them.
const std::vector<BrokenContent> &brokenContent();
// Those the game must refuse.
std::vector<BrokenContent> refusedContent();

// Puts the broken file under fileName in directory. Returns false when the placement cannot be
// made (permissions do not stop root from reading; a socket's path may be too long).
bool place(const BrokenContent &broken, const ContentDirectory &directory,
           std::string_view fileName);

// The expected message for the file at path.
std::string expectedError(const BrokenContent &broken, const std::filesystem::path &path);

} // namespace quorinth::test
