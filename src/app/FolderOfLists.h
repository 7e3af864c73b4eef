// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Game.h"
#include "import/ImportSource.h"

#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace quorinth
{

// The teacher's lists to open in place of directory: none when it holds content (data1.txt, in
// any capitals), which is played; otherwise those listsInFolder finds.
std::vector<std::filesystem::path> listsToOpen(const std::filesystem::path &directory);

// Asks the teacher which of lists, the lists of directory, to open, in a ListChooser over
// parent; nullopt when she cancels.
std::optional<std::filesystem::path> chooseList(const std::filesystem::path &directory,
                                                const std::vector<std::filesystem::path> &lists,
                                                QWidget *parent);

// "quorinth FOLDER" on a folder whose listsToOpen are not none: with exactly one, opens it as if
// it had been named, with choices (checks it, with check); with more, opens the one the teacher
// chooses (see chooseList), and ends with status 0 when she cancels. With check, or where no
// window can be seen, it says instead which they are and how to open one, and returns the
// status of a folder without content. nullopt when there is no list to open: the folder is
// played, or refused, as a content folder. Needs a QApplication.
std::optional<int> openListInFolder(const std::filesystem::path &directory, bool check,
                                    const std::optional<std::filesystem::path> &programDirectory,
                                    const PlayOptions &play,
                                    const std::optional<ImportOptions> &choices);

} // namespace quorinth
