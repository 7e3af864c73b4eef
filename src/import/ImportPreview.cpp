// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportPreview.h"

#include "ContentWriter.h"
#include "RuntimeError.h"

#include <numeric>

namespace quorinth
{

namespace
{

std::string counted(std::size_t count, const char *noun)
{
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

std::string rowName(const ImportSource &source, int line)
{
    return (source.sheet.empty() ? "line " : "row ") + std::to_string(line);
}

} // namespace

ImportPreview previewImport(const std::filesystem::path &file, const ImportOptions &options)
{
    ImportPreview preview;
    try {
        preview.source = readImportSource(file, options);
        preview.readable = true;
    } catch (const RuntimeError &error) {
        preview.findings.push_back({error.file(), error.line(), Severity::Error, error.sentence()});
        return preview;
    }
    preview.findings = preview.source.findings;
    if (preview.source.columns.clue == preview.source.columns.answer)
        preview.findings.push_back({file, 0, Severity::Error,
                                    "the clue and the answer are in the same column: choose two "
                                    "different columns"});
    if (countOf(preview.findings, Severity::Error) > 0)
        return preview;
    preview.sets = splitIntoSets(preview.source.rows, file, preview.findings);
    // Texts the game's reader would not read back as written are refused here, as on import.
    contentFilesOf(preview.sets, file, preview.findings);
    return preview;
}

std::string playedSummary(const ImportPreview &preview)
{
    if (preview.sets.empty() || countOf(preview.findings, Severity::Error) > 0)
        return "Nothing can be played until the errors below are mended.";
    const auto clues = [](std::size_t sum, const ImportedSet &set) {
        return sum + set.pairs.size();
    };
    const auto names = [](std::size_t sum, const ImportedSet &set) {
        return sum + set.names.size();
    };
    const std::string counts =
        counted(std::accumulate(preview.sets.begin(), preview.sets.end(), std::size_t{0}, clues),
                "clue") +
        ", " +
        counted(std::accumulate(preview.sets.begin(), preview.sets.end(), std::size_t{0}, names),
                "name");
    if (preview.sets.size() == 1)
        return counts + ": one board";
    return counts + ": two boards of " + std::to_string(preview.sets[0].names.size()) + " and " +
           std::to_string(preview.sets[1].names.size()) + " names; New/Old switches between them";
}

std::string titlesNote(const ImportPreview &preview)
{
    const ImportSource &source = preview.source;
    if (!hasColumnChoices(source) || source.firstRecords.empty())
        return {};
    std::string note;
    if (source.titles)
        note = rowName(source, source.titleLine) + " holds the column titles";
    else
        note = "no column titles: " +
               rowName(source, source.firstRecords[source.rowsAboveTable].line) +
               " is the first question";
    if (source.rowsAboveTable > 0)
        note += "; " + counted(static_cast<std::size_t>(source.rowsAboveTable), "row") +
                " above the table left out";
    return note;
}

bool hasColumnChoices(const ImportSource &source)
{
    return source.format == SourceFormat::DelimitedText || source.format == SourceFormat::Workbook;
}

} // namespace quorinth
