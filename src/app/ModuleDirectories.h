// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace quorinth
{

// The folders the sound and formats modules are loaded from, in turn: the program's own folder
// (the build folder), then the folder they are installed in beside it; absolute. Qt is given a
// module's name as text, which would turn invalid bytes into U+FFFD and so name another folder,
// one that anybody could make: a program folder that is unknown or not named in UTF-8 gives none.
std::vector<std::filesystem::path>
moduleDirectoriesOf(const std::optional<std::filesystem::path> &programDirectory);

} // namespace quorinth
