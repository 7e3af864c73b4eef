// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "import/ImportSource.h"
#include "import/SetSplit.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace quorinth
{

enum class ImportOutcome {
    Written,    // the folder holds the new content
    Refused,    // content errors, or content files already there: nothing written
    Unreadable, // the source cannot be read, or the folder cannot be written: nothing written
};

struct ImportReport {
    ImportOutcome outcome = ImportOutcome::Refused;
    Message sourceDescription; // how the source was read, once it was
    std::vector<ImportedSet> sets;
    // About the source, then what checking the written files found (under their final paths).
    std::vector<Finding> findings;
    std::vector<std::string> removedFiles; // content files of the replaced content not rewritten
};

// Checks a folder of content files as the game would read them.
using ContentChecker = std::function<ContentCheckResult(const std::filesystem::path &directory)>;

// Turns the teacher's file source into content files in directory: reads it, makes one or two
// sets, writes them and has checker look at them under temporary names before they replace
// anything. Refuses when directory already holds a content file, unless
// options.replaceExisting; then content files not rewritten are removed, but a content file's
// name that holds anything other than a file (or a link to one) is refused. Imports into one
// directory take turns: the second to come finds the first one's content. Whatever stops the
// import leaves directory as it was (not made, if it was missing).
ImportReport importContent(const std::filesystem::path &source,
                           const std::filesystem::path &directory, const ImportOptions &options,
                           const ContentChecker &checker);

} // namespace quorinth
