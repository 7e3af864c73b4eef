// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace quorinth
{

// The teacher's lists that the import reads among the files of directory (not its subfolders):
// spreadsheets, workbooks, KWordQuiz and GIFT files by the ending of their names, whatever its
// capitals; a ".txt" or ".xml" file only when its beginning reads as Anki notes or a Moodle
// question bank, since her own notes end in ".txt" too. In byte order of their names; empty when
// the folder cannot be listed.
std::vector<std::filesystem::path> listsInFolder(const std::filesystem::path &directory);

} // namespace quorinth
