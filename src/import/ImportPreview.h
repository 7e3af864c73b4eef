// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "import/ContentImport.h"
#include "import/ImportSource.h"
#include "import/SetSplit.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorinth
{

// What importing a teacher's file with some choices would give, before anything is written.
struct ImportPreview {
    ImportSource source;
    std::vector<ImportedSet> sets;
    std::vector<Finding> findings; // the source's, then the sets'; one, if it cannot be read
    bool readable = false;
};

// Reads file and makes its sets in memory, as the import would; never throws. With a checker, the
// content files are also written to a temporary folder, removed again, and checked there; what
// the check finds is named at the line (or cell) of file that the name or clue came from.
ImportPreview previewImport(const std::filesystem::path &file, const ImportOptions &options,
                            const ContentChecker &checker = {});
// The same of a file already read, whose table is only read again.
ImportPreview previewImport(SourceFile &file, const ImportOptions &options,
                            const ContentChecker &checker = {});

// "24 clues, 24 names: one board", or the two boards the toggle switches between; or why nothing
// will be played.
std::string playedSummary(const ImportPreview &preview);
Message playedSummaryMessage(const ImportPreview &preview);

// "row 3 holds column titles; the 2 rows above it are left out", "the first row is a question",
// or empty where a source has no column titles to choose (a question bank, a vocabulary file).
std::string titlesNote(const ImportPreview &preview);
Message titlesNoteMessage(const ImportPreview &preview);

// Whether the choices of options are a sheet's to make: column titles and columns.
bool hasColumnChoices(const ImportSource &source);

} // namespace quorinth
