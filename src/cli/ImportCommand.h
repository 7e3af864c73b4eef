// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/ExitStatus.h"
#include "import/ImportSource.h"

#include <filesystem>

namespace quorinth
{

struct ImportRequest {
    std::filesystem::path source;
    std::filesystem::path directory;
    ImportOptions options;
};

// "quorinth --import FILE --to DIR": makes the content sets of the teacher's file in the
// directory and prints what it wrote, every problem as --check prints them and a summary, all on
// stdout. Returns Playable when written, Faulty for content errors or content files already there
// (nothing written), Unreadable when the file cannot be read or the directory written. Needs a
// QApplication, for the game's fonts.
ExitStatus runImport(const ImportRequest &request);

} // namespace quorinth
