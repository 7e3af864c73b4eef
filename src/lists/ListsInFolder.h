// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorinth
{

// The teacher's lists that the import reads among the files of directory (not its subfolders):
// files whose name ends as a format's own (".xlsx", ".kvtml"), whatever its capitals; a file with
// an ending other files share (".txt", ".xml") only when a format's reader recognises its
// beginning, since her own notes end in ".txt" too. In byte order of their names; empty when the
// folder cannot be listed.
std::vector<std::filesystem::path> listsInFolder(const std::filesystem::path &directory);

// The name of the format file is a list of, told as listsInFolder tells it ("Excel workbook");
// empty when it is none.
std::string listFormatName(const std::filesystem::path &file);

} // namespace quorinth
