// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Game.h"
#include "cli/ExitStatus.h"
#include "import/ImportSource.h"

#include <filesystem>
#include <optional>
#include <string>

class QWidget;

namespace quorinth
{

// A teacher's list imported into the user's cache for the game, or why it was not.
struct ListImport {
    // The folder to play; none when she cancelled the preview or the import refused the file.
    std::optional<std::filesystem::path> directory;
    ImportOptions choices; // those it was read with
    // When it was refused: the first error, as the game words a content error at start-up,
    // naming the file and its line, and Faulty or Unreadable.
    std::string refusal;
    ExitStatus status = ExitStatus::Playable;
};

// Imports file into the user's cache (see importIntoCache), read as choices say; without them, as
// the teacher chooses in the preview window over parent, which shows first unless she made
// choices there before and the file has changed in nothing she would see (see
// importIfUnchanged). A file the import refuses is Faulty; one it cannot read or does not
// recognise, a missing path, or a cache that cannot be written, Unreadable. Needs a QApplication.
ListImport importList(const std::filesystem::path &file,
                      const std::optional<ImportOptions> &choices, QWidget *parent);

// Imports file as the teacher chooses in its preview over parent, which starts from initial; her
// choices are remembered for the file when she accepts them. As importList otherwise.
ListImport importPreviewed(const std::filesystem::path &file, const ImportOptions &initial,
                           QWidget *parent);

// "quorinth FILE": imports the teacher's file as importList does and plays what it made. Cancel
// in the preview ends the program with status 0; a refused file is reported, with its status.
int playOpenedFile(const std::filesystem::path &file,
                   const std::optional<std::filesystem::path> &programDirectory,
                   const PlayOptions &play, const std::optional<ImportOptions> &choices);

// "quorinth --check FILE": prints on stdout what the preview window would show (how the file was
// read, the column titles and columns, what will be played, every problem at the file's own line
// or cell), then a one-line summary. Leaves the cache as it was. Playable when the game can play
// it, Faulty when the import would refuse it, Unreadable when it cannot be read. Needs a
// QApplication, for the fonts.
ExitStatus checkOpenedFile(const std::filesystem::path &file,
                           const std::optional<ImportOptions> &choices);

} // namespace quorinth
