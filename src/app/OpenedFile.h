// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CuesOnScreen.h"
#include "ImportSource.h"

#include <filesystem>
#include <optional>

namespace quorinth
{

// "quorinth FILE": imports the teacher's file into the user's cache (see importIntoCache) and
// plays what it made. The file's sheet is read as choices says; without them, as she chose in the
// preview window, which shows first unless the choices she made there before still fit the file
// and it imports with no error and no warning. Cancel there ends the program with status 0. A
// file the import refuses is
// reported as a content error at start-up is, naming the file and its line, with exit status 1;
// one it cannot read or does not recognise, a missing path, or a cache that cannot be written,
// with exit status 2. Needs a QApplication.
int playOpenedFile(const std::filesystem::path &file,
                   const std::optional<std::filesystem::path> &programDirectory,
                   VisualCues visualCues, const std::optional<ImportOptions> &choices);

// "quorinth --check FILE": imports the file as playOpenedFile would, but into a temporary folder
// that it removes at the end, so the cache stays as it was; prints what the preview window would
// show (how it was read, the column titles and columns, what will be played), the import's
// findings, and then runs the content check on what it made. Exit status 1 when the import refuses
// the file, 2 when it cannot read it; otherwise the check's.
int checkOpenedFile(const std::filesystem::path &file, const std::optional<ImportOptions> &choices);

} // namespace quorinth
