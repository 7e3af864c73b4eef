// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Game.h"
#include "import/ImportSource.h"

#include <filesystem>
#include <optional>

namespace quorinth
{

// "quorinth FOLDER" on a folder without content (no data1.txt, in any capitals) that holds lists
// the import reads: with exactly one, opens it as if it had been named, with choices (checks it,
// with check);
// with more, says which they are and how to open one, and returns the status of a folder without
// content. nullopt when the folder has content or no such list: it is played, or refused, as a
// content folder. Needs a QApplication.
std::optional<int> openListInFolder(const std::filesystem::path &directory, bool check,
                                    const std::optional<std::filesystem::path> &programDirectory,
                                    const PlayOptions &play,
                                    const std::optional<ImportOptions> &choices);

} // namespace quorinth
