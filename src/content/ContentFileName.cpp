// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentFileName.h"

#include "content/ContentLimits.h"
#include "text/AnyCaseFileName.h"

namespace quorinth
{

std::filesystem::path contentFilePath(const std::filesystem::path &directory,
                                      std::string_view fileName)
{
    // When findAnyCase finds no match its optional is empty, and the exact name joined to
    // directory is returned instead.
    return findAnyCase(directory, fileName, isAnyEntry).value_or(directory / fileName);
}

bool holdsSecondSet(const std::filesystem::path &directory)
{
    // Either file alone makes the answer true; the pairs file is looked up only when no names file
    // matches.
    return findAnyCase(directory, kSecondNamesFile, isAnyEntry) ||
           findAnyCase(directory, kSecondPairsFile, isAnyEntry);
}

} // namespace quorinth
