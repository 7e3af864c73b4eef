// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Message.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorinth
{

enum class Severity { Error, Warning };

// Which rule a finding comes from, where a caller must tell it from the rest: an import has
// already named answers that differ only in capitals in the teacher's own terms.
enum class FindingRule { Other, LookAlikeNames };

// One problem found in a content file.
struct Finding {
    std::filesystem::path file;
    int line = kWholeFile; // from 1, or kWholeFile
    Severity severity = Severity::Error;
    std::string sentence;
    FindingRule rule = FindingRule::Other;
    // The sentence as a message, for the player's language; empty where only English was given.
    Message message{};

    bool aboutWholeFile() const { return line == kWholeFile; }
};

// How many of findings have severity.
int countOf(const std::vector<Finding> &findings, Severity severity);

struct ContentCheckResult {
    std::vector<Finding> findings;
    // Some file could not be read at all (missing, a directory, no permission).
    bool fileUnreadable = false;
    // Neither file of the second set exists: the game plays the first, with the toggle disabled.
    bool secondSetMissing = false;

    int count(Severity severity) const { return countOf(findings, severity); }
};

// Says whether a name fits on its button in the game's font.
using NameFits = std::function<bool(const std::string &name)>;
// Says whether a clue fits whole in the clue box in the game's font.
using ClueFits = std::function<bool(const std::string &clue)>;

// Reads both content sets of directory with the game's own reader and lists every problem, file
// by file, in line order within each file; a warning that the toggle could not bring the first
// set back (an empty answer that only a blank button answers) comes last. Errors are exactly what
// makes the game refuse a set (a file it cannot read, too many names or pairs, a clue without an
// answer, an answer that is on none of the buttons once the set is loaded, the first set at
// start-up and the second after it); warnings are what plays but is probably not meant. A folder
// without either file of the second set is a warning: the game plays the first set alone.
ContentCheckResult checkContent(const std::filesystem::path &directory, const NameFits &nameFits,
                                const ClueFits &clueFits);

// "FILE:LINE: error: SENTENCE", or "FILE: warning: SENTENCE" for the file as a whole.
std::string formatFinding(const Finding &finding);
// The same line with sentence for the finding's own: what the player's language says of it.
Message findingLine(const Finding &finding, const Message &sentence);

// "on line 3": another line of the same file, as a finding's sentence names it.
Message onLine(int line);
// The line that message names when it is one made by onLine().
std::optional<int> lineNamedBy(const Message &message);

// What finding says, as a message: its own, or its English sentence where it has none.
Message messageOf(const Finding &finding);

// A finding whose sentence is message.
Finding findingOf(const std::filesystem::path &file, int line, Severity severity,
                  const Message &message, FindingRule rule = FindingRule::Other);

} // namespace quorinth
