// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ModuleDirectories.h"

#include "text/Utf8.h"

namespace quorinth
{

std::vector<std::filesystem::path>
moduleDirectoriesOf(const std::optional<std::filesystem::path> &programDirectory)
{
    if (!programDirectory || firstInvalidUtf8(programDirectory->native()))
        return {};
    // lexically_normal removes any "." or ".." from the joined path without looking at the disk.
    return {*programDirectory, (*programDirectory / QUORINTH_MODULE_DIRECTORY).lexically_normal()};
}

} // namespace quorinth
