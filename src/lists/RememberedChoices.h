// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportPreview.h"

#include <filesystem>
#include <optional>

namespace quorinth
{

// The choices a teacher made in the preview of a file, kept beside its import in the cache
// (cacheFolderOf(file, root) with ".choices" added), with what the file's table looked like then.
struct RememberedChoices {
    ImportOptions options;
    std::vector<std::string> titleCells; // the row taken as titles; empty without titles
    std::size_t width = 0;               // columns of the widest of the first rows
};

// What preview, made with its choices, would remember.
RememberedChoices choicesOf(const ImportPreview &preview, const ImportOptions &options);

// The choices kept for file, if any were and they can be read.
std::optional<RememberedChoices> rememberedChoices(const std::filesystem::path &file,
                                                   const std::filesystem::path &root);

// Keeps choices for file; a cache that cannot be written only means asking again.
void rememberChoices(const std::filesystem::path &file, const std::filesystem::path &root,
                     const RememberedChoices &choices);

// Whether preview, made again with the remembered options, still has the table they were made
// for: the same titles, as many columns.
bool choicesStillFit(const RememberedChoices &choices, const ImportPreview &preview);

} // namespace quorinth
