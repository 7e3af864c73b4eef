// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentLocation.h"

#include "ContentSet.h"

namespace quorinth
{

std::filesystem::path findContentDirectory(const std::filesystem::path &programDirectory)
{
    // An error from exists, such as a directory that cannot be searched, counts as no file, so the
    // installed directory is chosen.
    std::error_code ignored;
    if (std::filesystem::exists(programDirectory / kFirstNamesFile, ignored))
        return programDirectory;
    // For example, a program directory /usr/bin gives /usr/share/quorinth once lexically_normal
    // removes the bin/.. pair.
    return (programDirectory / ".." / "share" / "quorinth").lexically_normal();
}

} // namespace quorinth
