// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportPreview.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorinth
{

// The choices a teacher made in the preview of a file, kept beside its import in the cache
// (cacheFolderOf(file, root) with ".choices" added), with what the file's table looked like then
// and the findings she saw.
struct RememberedChoices {
    ImportOptions options;
    std::vector<std::string> titleCells;   // the row taken as titles; empty without titles
    std::size_t width = 0;                 // columns of the widest of the first rows
    std::vector<std::string> seenFindings; // their findingKey, at most kMostSeenFindings
};

// Enough for every warning of a list she would play; those past it count as unseen.
constexpr std::size_t kMostSeenFindings = 200;

// What preview, made with its choices, would remember.
RememberedChoices choicesOf(const ImportPreview &preview, const ImportOptions &options);

// 16 hexadecimal digits that tell a finding from others: its severity, line and sentence.
std::string findingKey(const Finding &finding);

// The choices kept for file, if any were and they can be read.
std::optional<RememberedChoices> rememberedChoices(const std::filesystem::path &file,
                                                   const std::filesystem::path &root);

// Keeps choices for file; a cache that cannot be written only means asking again.
void rememberChoices(const std::filesystem::path &file, const std::filesystem::path &root,
                     const RememberedChoices &choices);

} // namespace quorinth
