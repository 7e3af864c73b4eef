// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorinth
{

enum class Severity { Error, Warning };

// One problem found in a content file.
struct Finding {
    std::filesystem::path file;
    int line = 0; // 0: the file as a whole
    Severity severity = Severity::Error;
    std::string sentence;
};

struct ContentCheckResult {
    std::vector<Finding> findings;
    // Some file could not be read at all (missing, a directory, no permission).
    bool fileUnreadable = false;

    int count(Severity severity) const;
};

// Says whether a name fits on its button in the game's font.
using NameFits = std::function<bool(const std::string &name)>;

// Reads both content sets of directory with the game's own reader and lists every problem, in
// file and line order within each set. Errors are what stops the game from playing a set (a file
// it cannot read, too many names or pairs, a clue without an answer, an answer that is none of
// the set's names); warnings are what plays but is probably not meant.
ContentCheckResult checkContent(const std::filesystem::path &directory, const NameFits &nameFits);

// "FILE:LINE: error: SENTENCE", or "FILE: warning: SENTENCE" for the file as a whole.
std::string formatFinding(const Finding &finding);

} // namespace quorinth
