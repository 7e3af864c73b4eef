// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportPreview.h"
#include "lists/CachedImport.h"
#include "lists/RememberedChoices.h"
#include "text/Message.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quorinth
{

// What changed in a list since she made choices for it, as preview reads it now with them, in a
// few words that say why the preview asks her again: "the table has 3 columns now, 2 before",
// "the column titles changed", "2 new errors, the first at entry 4", "a new warning at row 12".
// The first of these that applies; empty when the table is as it was and every finding is one she
// saw.
std::string changeSince(const RememberedChoices &choices, const ImportPreview &preview);
// The same as a message, for the player's language.
Message changeSinceMessage(const RememberedChoices &choices, const ImportPreview &preview);

// Whether the table itself is another than the one she made choices for (its width or its column
// titles changed), so that the columns she chose would name others, or none.
bool tableChanged(const RememberedChoices &choices, const ImportPreview &preview);

// The import of file into root's cache (see importIntoCache) with the choices remembered for it,
// when nothing changed since: neither its reading nor checker's look at what it made finds
// anything she did not see. Nothing when no choices are remembered, something changed, or the
// import is refused; the cache may then hold a new import all the same.
std::optional<CachedImport> importIfUnchanged(const std::filesystem::path &file,
                                              const std::filesystem::path &root,
                                              const ContentChecker &checker);

} // namespace quorinth
