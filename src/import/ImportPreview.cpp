// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportPreview.h"

#include "content/ContentLimits.h"
#include "content/ContentSet.h"
#include "formats/CellNames.h"
#include "import/CaseTwins.h"
#include "import/ContentWriter.h"
#include "import/WrongOptions.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <numeric>
#include <optional>
#include <string_view>
#include <system_error>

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

// Where in the teacher's file a line of a written content file comes from: a name's first row,
// or a pair's row.
struct SourcePlace {
    int line = 0; // 0 when the finding names no written line
    bool aboutName = false;
    std::optional<std::size_t> optionColumn; // of a wrong option's cell
};

SourcePlace sourcePlaceOf(const Finding &finding, const std::vector<ImportedSet> &sets)
{
    const std::string name = finding.file.filename().string();
    for (std::size_t set = 0; set < sets.size() && set < kSetFiles.size(); ++set) {
        const auto index = static_cast<std::size_t>(finding.line) - 1;
        const ImportedSet &imported = sets[set];
        if (name == kSetFiles[set].names && !finding.aboutWholeFile() &&
            index < imported.nameLines.size())
            return {imported.nameLines[index], true,
                    index < imported.optionColumns.size() ? imported.optionColumns[index]
                                                          : std::nullopt};
        if (name == kSetFiles[set].pairs && !finding.aboutWholeFile() &&
            index < imported.pairs.size())
            return {imported.pairs[index].line, false, std::nullopt};
    }
    return {};
}

// The check names an earlier line of the same content file ("the same clue as on line 3"): named
// instead by the line or row of the teacher's file.
std::string sentenceInSource(const Finding &finding, const std::vector<ImportedSet> &sets,
                             const ImportSource &source)
{
    static constexpr std::string_view kOnLine = "on line ";
    const std::string &sentence = finding.sentence;
    const std::size_t at = sentence.find(kOnLine);
    if (at == std::string::npos)
        return sentence;
    const char *const end = sentence.data() + sentence.size();
    Finding earlier = finding;
    const auto [past, error] =
        std::from_chars(sentence.data() + at + kOnLine.size(), end, earlier.line);
    if (error != std::errc())
        return sentence;
    const int line = sourcePlaceOf(earlier, sets).line;
    if (line == 0)
        return sentence;
    return sentence.substr(0, at) + (source.sheet.empty() ? "on line " : "in row ") +
           std::to_string(line) + std::string(past, end);
}

// Checks the files in a folder of their own, removed at the end, and adds what is found about
// them to preview's findings, named in the teacher's file.
void checkWritten(ImportPreview &preview, const std::vector<ContentFileText> &files,
                  const ContentChecker &checker)
{
    std::error_code noTemporaryFolder;
    std::filesystem::path temporary = std::filesystem::temp_directory_path(noTemporaryFolder);
    std::string pattern =
        ((noTemporaryFolder ? "/tmp" : temporary) / "quorinth-preview-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return;
    const std::filesystem::path folder = pattern;
    for (const ContentFileText &written : files)
        std::ofstream(folder / written.name, std::ios::binary) << written.bytes;
    const ContentCheckResult result = checker(folder);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    addCheckFindingsInSource(preview, result.findings);
}

// Makes the sets of the source read, as the import would, and checks them with checker.
void previewSets(ImportPreview &preview, const ImportOptions &options,
                 const ContentChecker &checker)
{
    const std::filesystem::path &file = preview.source.file;
    warnAboutCaseTwins(preview.source);
    preview.findings = preview.source.findings;
    if (preview.source.columns.clue == preview.source.columns.answer)
        preview.findings.push_back({file, kWholeFile, Severity::Error,
                                    "the clue and the answer are in the same column: choose two "
                                    "different columns"});
    if (countOf(preview.findings, Severity::Error) > 0)
        return;
    preview.sets = splitIntoSets(preview.source.rows, file, preview.findings);
    if (!options.noWrongOptions)
        addWrongOptions(preview.sets);
    // Texts the game's reader would not read back as written are refused here, as on import.
    const std::vector<ContentFileText> files = contentFilesOf(preview.sets, file, preview.findings);
    if (checker && !files.empty() && countOf(preview.findings, Severity::Error) == 0)
        checkWritten(preview, files, checker);
    // In her file's order: the check's findings come after the reading's.
    std::ranges::stable_sort(preview.findings, {}, &Finding::line);
}

} // namespace

ImportPreview previewImport(const std::filesystem::path &file, const ImportOptions &options,
                            const ContentChecker &checker)
{
    SourceFile source(file);
    return previewImport(source, options, checker);
}

ImportPreview previewImport(SourceFile &file, const ImportOptions &options,
                            const ContentChecker &checker)
{
    ImportPreview preview;
    try {
        preview.source = file.read(options);
        preview.readable = true;
        previewSets(preview, options, checker);
    } catch (const RuntimeError &error) {
        preview.findings.push_back({error.file(), error.line(), Severity::Error, error.sentence()});
    } catch (const std::bad_alloc &) {
        preview.sets.clear();
        preview.findings.push_back(tooLargeToImport(file.path()));
    }
    return preview;
}

void addCheckFindingsInSource(ImportPreview &preview, const std::vector<Finding> &checkFindings)
{
    const ImportSource &source = preview.source;
    const std::filesystem::path &file = source.file;
    for (const Finding &finding : checkFindings) {
        if (repeatsCaseTwinWarning(finding, preview.sets))
            continue;
        const std::string name = finding.file.filename().string();
        // About a file made as a whole (too large for the game, say): the import is refused for
        // it just the same.
        if (finding.aboutWholeFile()) {
            for (std::size_t set = 0; set < preview.sets.size() && set < kSetFiles.size(); ++set)
                if (name == kSetFiles[set].names || name == kSetFiles[set].pairs)
                    preview.findings.push_back(
                        {file, kWholeFile, finding.severity,
                         "the game's " + name + " made from it: " + finding.sentence});
            continue;
        }
        const SourcePlace place = sourcePlaceOf(finding, preview.sets);
        if (place.line == 0)
            continue;
        const std::string sentence = sentenceInSource(finding, preview.sets, source);
        if (source.sheet.empty()) {
            preview.findings.push_back({file, place.line, finding.severity, sentence});
            continue;
        }
        const ColumnChoice played = playedColumns(source);
        const std::size_t column =
            place.aboutName ? place.optionColumn.value_or(played.answer) : played.clue;
        preview.findings.push_back(
            {file, kWholeFile, finding.severity,
             cellName(source.sheet, place.line, static_cast<int>(column) + 1) + ": " + sentence});
    }
    std::ranges::stable_sort(preview.findings, {}, &Finding::line);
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
    const auto sum = [&preview](auto count) {
        return std::accumulate(preview.sets.begin(), preview.sets.end(), std::size_t{0}, count);
    };
    const std::size_t wrong = sum(
        [](std::size_t total, const ImportedSet &set) { return total + wrongOptionCount(set); });
    const std::size_t leftOut =
        sum([](std::size_t total, const ImportedSet &set) { return total + set.optionsLeftOut; });
    const std::string boards =
        preview.sets.size() == 1 ? "one board"
                                 : "two boards of " + std::to_string(preview.sets[0].names.size()) +
                                       " and " + std::to_string(preview.sets[1].names.size()) +
                                       " names; New/Old switches between them";
    if (wrong == 0)
        return counted(sum(clues), "clue") + ", " + counted(sum(names), "name") + ": " + boards;
    std::string summary = counted(sum(clues), "clue") + "; " +
                          counted(sum(names) - wrong, "answer") + " and " +
                          counted(wrong, "wrong option") + " on " + boards;
    if (leftOut > 0)
        summary += "; " + counted(leftOut, "more wrong option") + " left out, as a board has " +
                   std::to_string(kNameCount) + " buttons";
    return summary;
}

std::string titlesNote(const ImportPreview &preview)
{
    const ImportSource &source = preview.source;
    if (!hasColumnChoices(source) || source.tableLine == 0)
        return {};
    std::string note;
    if (source.titles)
        note = rowName(source, source.titleLine) + " holds the column titles";
    else
        note = "no column titles: " + rowName(source, source.tableLine) + " is the first question";
    if (source.rowsAboveTable > 0)
        note += "; " + counted(static_cast<std::size_t>(source.rowsAboveTable), "row") +
                " above the table left out";
    return note;
}

bool hasColumnChoices(const ImportSource &source)
{
    return source.kind == FormatKind::Sheet;
}

} // namespace quorinth
