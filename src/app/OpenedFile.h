// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/CuesOnScreen.h"
#include "cli/ExitStatus.h"
#include "import/ImportSource.h"

#include <filesystem>
#include <optional>

namespace quorinth
{

// "quorinth FILE": imports the teacher's file into the user's cache (see importIntoCache) and
// plays what it made. The file's sheet is read as choices says; without them, as she chose in the
// preview window, which shows first unless she made choices there before and the file has changed
// in nothing she would see (see importIfUnchanged). Cancel there ends the program with status 0. A
// file the import refuses is reported as a content error at start-up is, naming the file and its
// line, with exit status Faulty; one it cannot read or does not recognise, a missing path, or a
// cache that cannot be written, with Unreadable. Needs a QApplication.
int playOpenedFile(const std::filesystem::path &file,
                   const std::optional<std::filesystem::path> &programDirectory,
                   VisualCues visualCues, const std::optional<ImportOptions> &choices);

// "quorinth --check FILE": prints on stdout what the preview window would show (how the file was
// read, the column titles and columns, what will be played, every problem at the file's own line
// or cell), then a one-line summary. Leaves the cache as it was. Playable when the game can play
// it, Faulty when the import would refuse it, Unreadable when it cannot be read. Needs a
// QApplication, for the fonts.
ExitStatus checkOpenedFile(const std::filesystem::path &file,
                           const std::optional<ImportOptions> &choices);

} // namespace quorinth
