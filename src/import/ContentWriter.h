// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "import/SetSplit.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorinth
{

// A content file to write: its name in the folder ("data1.txt") and its bytes.
struct ContentFileText {
    std::string name;
    std::string bytes;
};

// The names and pairs files of sets (the first set in data1.txt and data3.txt, the second in
// data2.txt and data4.txt), in UTF-8. Each file is read back with the game's reader first; a text
// that would not come back exactly adds an error at its source line to findings, and then no file
// is returned.
std::vector<ContentFileText> contentFilesOf(const std::vector<ImportedSet> &sets,
                                            const std::filesystem::path &source,
                                            std::vector<Finding> &findings);

} // namespace quorinth
