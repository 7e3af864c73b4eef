// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// The name a misspelt answer most likely meant: the first of names that has the same letters as
// the answer once letter case, accents and blanks are set aside ("lithium" for "Lithium"), or
// else the first that is one letter added, dropped or changed away from it that way ("Lithum").
// Empty names, and texts far too long for a button, are never compared; nullopt when no name is
// close.
std::optional<std::string> closeName(std::string_view answer,
                                     const std::vector<std::string> &names);

} // namespace quorinth
