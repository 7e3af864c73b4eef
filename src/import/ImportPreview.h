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

// Adds to preview's findings what a check of the content files made from its sets found, named
// in the teacher's file: at the line or cell a name or clue came from, or about the content file
// made from it as a whole; in her file's order. Left out: a finding about no line a row made, about
// a file the sets make none of, or one that repeats the source's warning about answers that
// differ only in capitals.
void addCheckFindingsInSource(ImportPreview &preview, const std::vector<Finding> &checkFindings);

// "24 clues, 24 names: one board", or the two boards the toggle switches between; with wrong
// options, "10 clues; 10 answers and 26 wrong options on one board"; or why nothing will be
// played.
std::string playedSummary(const ImportPreview &preview);
Message playedSummaryMessage(const ImportPreview &preview);

// "row 3 holds column titles; the 2 rows above it are left out", "the first row is a question",
// or empty where a source has no column titles to choose (a question bank, a vocabulary file).
std::string titlesNote(const ImportPreview &preview);
Message titlesNoteMessage(const ImportPreview &preview);

// Whether the choices of options are a sheet's to make: column titles and columns.
bool hasColumnChoices(const ImportSource &source);

} // namespace quorinth
