// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/ExitStatus.h"
#include "content/ContentCheck.h"

#include <QString>

#include <filesystem>
#include <string>

namespace quorinth
{

// "quorinth --check": prints every problem of the content in directory, one per line as
// FILE:LINE: error|warning: SENTENCE, then a one-line summary, all on stdout, with control
// characters and invalid bytes escaped as printableText writes them. Returns Playable when the
// game can play both sets, or the first when the second has neither file; Faulty when it cannot;
// Unreadable when a file cannot be read at all (or the check itself fails, which is reported on
// stderr). Needs a QApplication, for the game's fonts. The folder and its files are named as
// shownAs when that is given: an import checked in a temporary folder is named where it is played.
ExitStatus runContentCheck(const std::filesystem::path &directory,
                           const std::filesystem::path &shownAs = {});

// The findings of the content check on directory, names measured in the game's window. Needs a
// QApplication.
ContentCheckResult checkInGameFonts(const std::filesystem::path &directory);

// Prints line on stdout, escaped as printableText writes it: content and folder names may hold
// control characters.
void printLine(const std::string &line);

// The last line of a check or an import: "SUBJECT: 3 errors, 1 warning: VERDICT", in the player's
// language.
std::string summaryLine(const std::string &subject, const std::vector<Finding> &findings,
                        const QString &verdict);

} // namespace quorinth
