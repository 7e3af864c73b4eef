// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportChecks.h"

#include "GameChecks.h"
#include "WorkbookInput.h"
#include "engine/QuizState.h"
#include "import/ContentWriter.h"
#include "import/ImportSource.h"
#include "import/SetSplit.h"
#include "import/WrongOptions.h"
#include "text/RuntimeError.h"
#include "text/Utf8.h"

#include <algorithm>

namespace quorinth::fuzz
{
namespace
{

// This path is never opened, because the import works on the bytes in memory. Every error and
// finding must name this path.
const std::filesystem::path kSource = "/teacher/quiz.csv";

bool hasErrors(const std::vector<Finding> &findings)
{
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding &f) { return f.severity == Severity::Error; });
}

// The text the game's reader stops at or refuses, which only an entity can put in a row.
bool unreadableByTheGame(const std::string &text)
{
    // The string_view is given an explicit length of 2 so that the NUL byte is part of the search
    // set. A bare literal would end at that NUL and leave only Ctrl-Z.
    return text.find_first_of(std::string_view("\x1A\0", 2)) != std::string::npos;
}

void checkRows(const ImportSource &source)
{
    // A source that would need more than two full sets' worth of rows must not be kept whole.
    check(source.rows.size() <= 2 * static_cast<std::size_t>(kMaxPairs),
          "more rows kept than two sets hold");
    // Starting at 1 means a row numbered 0 also counts as out of order.
    int previousLine = 1;
    for (const ImportRow &row : source.rows) {
        check(!row.clue.empty() && !row.answer.empty(), "a row kept without clue or answer");
        check(!firstInvalidUtf8(row.clue) && !firstInvalidUtf8(row.answer),
              "a row that is not well-formed UTF-8");
        check(row.line >= previousLine, "rows out of line order");
        previousLine = row.line;
    }
    for (const Finding &finding : source.findings)
        check(finding.file == kSource && finding.line >= 0 && !finding.sentence.empty(),
              "a finding about another file, or without a sentence");
}

void checkSets(const std::vector<ImportedSet> &sets, std::size_t rowCount)
{
    std::size_t pairs = 0;
    for (const ImportedSet &set : sets) {
        // The checks below hold per set: every answer is on one of the set's buttons, and
        // nameLines runs parallel to names. optionColumns is either empty or also parallel to
        // names.
        check(set.names.size() <= static_cast<std::size_t>(kNameCount), "a set of too many names");
        check(set.pairs.size() <= static_cast<std::size_t>(kMaxPairs), "a set of too many pairs");
        for (const ImportRow &row : set.pairs)
            check(std::find(set.names.begin(), set.names.end(), row.answer) != set.names.end(),
                  "a pair whose answer is on none of its set's buttons");
        check(set.nameLines.size() == set.names.size() &&
                  (set.optionColumns.empty() || set.optionColumns.size() == set.names.size()),
              "names without their lines or columns");
        // A name flagged as a wrong-option column must not be the answer to any pair in its own
        // set, or a distractor would be a right answer.
        for (std::size_t name = 0; name < set.optionColumns.size(); ++name)
            check(!set.optionColumns[name] || std::none_of(set.pairs.begin(), set.pairs.end(),
                                                           [&](const ImportRow &row) {
                                                               return row.answer == set.names[name];
                                                           }),
                  "a wrong option that is the answer to a clue");
        pairs += set.pairs.size();
    }
    // When no set comes out, the split has reported why, so the row count is only compared when
    // some set exists. Otherwise every source row must land in exactly one set.
    check(sets.empty() || pairs == rowCount, "rows lost between the source and the sets");
}

} // namespace

void importThrough(std::string_view bytes)
{
    ImportSource source;
    try {
        // The empty braces pass the default import options.
        source = parseImportSource(teachersFile(bytes), kSource, {});
    } catch (const RuntimeError &error) {
        // A thrown error must concern the whole file, since errors about single rows come back as
        // findings instead.
        check(error.aboutWholeFile() && error.file() == kSource,
              std::string("an import error that does not name the file: ") + error.what());
        return;
    }
    checkRows(source);
    // The split runs only on a source without error findings.
    if (hasErrors(source.findings))
        return;
    // The split and contentFilesOf add to the same findings vector, so its last sentence is the
    // likeliest reason when no files come out.
    std::vector<Finding> findings;
    std::vector<ImportedSet> sets = splitIntoSets(source.rows, kSource, findings);
    // Wrong options are added before checkSets so that the option-column check sees them.
    addWrongOptions(sets);
    checkSets(sets, source.rows.size());
    if (sets.empty())
        return;
    const std::vector<ContentFileText> files = contentFilesOf(sets, kSource, findings);
    const bool unreadable =
        std::any_of(source.rows.begin(), source.rows.end(), [](const ImportRow &row) {
            return unreadableByTheGame(row.clue) || unreadableByTheGame(row.answer) ||
                   std::any_of(
                       row.wrongOptions.begin(), row.wrongOptions.end(),
                       [](const WrongOption &option) { return unreadableByTheGame(option.text); });
        });
    // Getting no files back is only allowed when some row, wrong option included, holds a byte the
    // game's reader cannot take.
    check(!files.empty() || unreadable,
          "content files the game would not read back: " +
              (findings.empty() ? std::string() : findings.back().sentence));
}

} // namespace quorinth::fuzz
