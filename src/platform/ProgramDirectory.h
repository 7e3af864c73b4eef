// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>

namespace quorinth
{

// The absolute folder of the running program, as the kernel knows it (/proc/self/exe), with its
// bytes as they are, valid UTF-8 or not. Nullopt when the kernel does not tell: then nothing is
// looked for beside the program, rather than relative to whatever the current folder is.
std::optional<std::filesystem::path> programDirectory();

} // namespace quorinth
