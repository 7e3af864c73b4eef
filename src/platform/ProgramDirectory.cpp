// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramDirectory.h"

namespace quorinth
{

std::optional<std::filesystem::path> programDirectory()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A failure to read the link, or a target that is not absolute, yields nullopt.
    if (error || !program.is_absolute())
        return std::nullopt;
    // For example, "/opt/q/bin/quorinth" gives "/opt/q/bin".
    return program.parent_path();
}

} // namespace quorinth
