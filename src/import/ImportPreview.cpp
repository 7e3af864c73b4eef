// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportPreview.h"

#include "content/ContentSet.h"
#include "formats/CellNames.h"
#include "import/CaseTwins.h"
#include "import/ContentWriter.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <fstream>
#include <numeric>
#include <system_error>

namespace quorinth
{

namespace
{

// A cell's name in front of what is wrong with it, the same in every language.
constexpr MessagePattern kAtCell{nullptr, "%1: %2"};

int asCount(std::size_t count)
{
    return static_cast<int>(count);
}

// The line of the source that a finding about a written content file comes from: a name's first
// row, or a pair's row. 0 when it names no written line.
int sourceLineOf(const Finding &finding, const std::vector<ImportedSet> &sets, bool &aboutName)
{
    const std::string name = finding.file.filename().string();
    for (std::size_t set = 0; set < sets.size() && set < kSetFiles.size(); ++set) {
        const auto index = static_cast<std::size_t>(finding.line) - 1;
        if (name == kSetFiles[set].names && !finding.aboutWholeFile() &&
            index < sets[set].nameLines.size()) {
            aboutName = true;
            return sets[set].nameLines[index];
        }
        if (name == kSetFiles[set].pairs && !finding.aboutWholeFile() &&
            index < sets[set].pairs.size()) {
            aboutName = false;
            return sets[set].pairs[index].line;
        }
    }
    return 0;
}

// The check names an earlier line of the same content file ("the same clue as on line 3"): named
// instead by the line or row of the teacher's file.
Message sentenceInSource(const Message &sentence, const Finding &finding,
                         const std::vector<ImportedSet> &sets, const ImportSource &source)
{
    if (const std::optional<int> named = lineNamedBy(sentence)) {
        Finding earlier = finding;
        earlier.line = *named;
        bool aboutName = false;
        const int line = sourceLineOf(earlier, sets, aboutName);
        if (line == 0)
            return sentence;
        return source.sheet.empty()
                   ? onLine(line)
                   : Message(QUORINTH_MESSAGE("quorinth::ImportPreview", "in row %1"),
                             {std::to_string(line)});
    }
    const MessagePattern *pattern = sentence.pattern();
    if (!pattern)
        return sentence;
    std::vector<Message> arguments;
    for (const Message &argument : sentence.arguments())
        arguments.push_back(sentenceInSource(argument, finding, sets, source));
    return sentence.count() ? Message(*pattern, *sentence.count(), std::move(arguments))
                            : Message(*pattern, std::move(arguments));
}

// Checks the files in a folder of their own, removed at the end, and adds what is found about
// their lines to preview's findings, named in the teacher's file.
void checkWritten(ImportPreview &preview, const std::vector<ContentFileText> &files,
                  const std::filesystem::path &file, const ContentChecker &checker)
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
    const ImportSource &source = preview.source;
    for (const Finding &finding : result.findings) {
        if (repeatsCaseTwinWarning(finding, preview.sets))
            continue;
        const std::string name = finding.file.filename().string();
        // About a written file as a whole (too large for the game, say): the import is refused
        // for it just the same.
        if (finding.aboutWholeFile()) {
            if (std::ranges::any_of(files,
                                    [&name](const ContentFileText &f) { return f.name == name; }))
                preview.findings.push_back(
                    findingOf(file, kWholeFile, finding.severity,
                              Message(QUORINTH_MESSAGE("quorinth::ImportPreview",
                                                       "the game's %1 made from it: %2"),
                                      {name, messageOf(finding)})));
            continue;
        }
        bool aboutName = false;
        const int line = sourceLineOf(finding, preview.sets, aboutName);
        if (line == 0)
            continue;
        const Message sentence =
            sentenceInSource(messageOf(finding), finding, preview.sets, source);
        if (source.sheet.empty()) {
            preview.findings.push_back(findingOf(file, line, finding.severity, sentence));
            continue;
        }
        const std::size_t column = aboutName ? source.columns.answer : source.columns.clue;
        preview.findings.push_back(
            findingOf(file, kWholeFile, finding.severity,
                      Message(kAtCell, {cellName(source.sheet, line, static_cast<int>(column) + 1),
                                        sentence})));
    }
}

// Makes the sets of the source read, as the import would, and checks them with checker.
void previewSets(ImportPreview &preview, const ContentChecker &checker)
{
    const std::filesystem::path &file = preview.source.file;
    warnAboutCaseTwins(preview.source);
    preview.findings = preview.source.findings;
    if (preview.source.columns.clue == preview.source.columns.answer)
        preview.findings.push_back(
            findingOf(file, kWholeFile, Severity::Error,
                      Message(QUORINTH_MESSAGE("quorinth::ImportPreview",
                                               "the clue and the answer are in the same column: "
                                               "choose two different columns"))));
    if (countOf(preview.findings, Severity::Error) > 0)
        return;
    preview.sets = splitIntoSets(preview.source.rows, file, preview.findings);
    // Texts the game's reader would not read back as written are refused here, as on import.
    const std::vector<ContentFileText> files = contentFilesOf(preview.sets, file, preview.findings);
    if (checker && !files.empty() && countOf(preview.findings, Severity::Error) == 0)
        checkWritten(preview, files, file, checker);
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
        previewSets(preview, checker);
    } catch (const RuntimeError &error) {
        preview.findings.push_back(
            findingOf(error.file(), error.line(), Severity::Error, error.sentenceMessage()));
    } catch (const std::bad_alloc &) {
        preview.sets.clear();
        preview.findings.push_back(tooLargeToImport(file.path()));
    }
    return preview;
}

std::string playedSummary(const ImportPreview &preview)
{
    return playedSummaryMessage(preview).english();
}

Message playedSummaryMessage(const ImportPreview &preview)
{
    if (preview.sets.empty() || countOf(preview.findings, Severity::Error) > 0)
        return Message(QUORINTH_MESSAGE("quorinth::ImportPreview",
                                        "Nothing can be played until the errors below are "
                                        "mended."));
    const auto clues = [](std::size_t sum, const ImportedSet &set) {
        return sum + set.pairs.size();
    };
    const auto names = [](std::size_t sum, const ImportedSet &set) {
        return sum + set.names.size();
    };
    const Message clueCount(
        QUORINTH_COUNTED_MESSAGE("quorinth::ImportPreview", "%n clues", "%n clue"),
        asCount(std::accumulate(preview.sets.begin(), preview.sets.end(), std::size_t{0}, clues)));
    const Message nameCount(
        QUORINTH_COUNTED_MESSAGE("quorinth::ImportPreview", "%n names", "%n name"),
        asCount(std::accumulate(preview.sets.begin(), preview.sets.end(), std::size_t{0}, names)));
    if (preview.sets.size() == 1)
        return Message(QUORINTH_MESSAGE("quorinth::ImportPreview", "%1, %2: one board"),
                       {clueCount, nameCount});
    return Message(QUORINTH_MESSAGE("quorinth::ImportPreview",
                                    "%1, %2: two boards of %3 and %4 names; New/Old switches "
                                    "between them"),
                   {clueCount, nameCount, std::to_string(preview.sets[0].names.size()),
                    std::to_string(preview.sets[1].names.size())});
}

std::string titlesNote(const ImportPreview &preview)
{
    return titlesNoteMessage(preview).english();
}

Message titlesNoteMessage(const ImportPreview &preview)
{
    const ImportSource &source = preview.source;
    if (!hasColumnChoices(source) || source.firstRecords.empty())
        return {};
    const bool sheet = !source.sheet.empty();
    Message note;
    if (source.titles)
        note = Message(
            sheet ? QUORINTH_MESSAGE("quorinth::ImportPreview", "row %1 holds the column titles")
                  : QUORINTH_MESSAGE("quorinth::ImportPreview", "line %1 holds the column titles"),
            {std::to_string(source.titleLine)});
    else
        note = Message(sheet ? QUORINTH_MESSAGE("quorinth::ImportPreview",
                                                "no column titles: row %1 is the first question")
                             : QUORINTH_MESSAGE("quorinth::ImportPreview",
                                                "no column titles: line %1 is the first question"),
                       {std::to_string(source.firstRecords[source.rowsAboveTable].line)});
    if (source.rowsAboveTable > 0)
        note = Message(QUORINTH_COUNTED_MESSAGE("quorinth::ImportPreview",
                                                "%1; %n rows above the table left out",
                                                "%1; %n row above the table left out"),
                       source.rowsAboveTable, {note});
    return note;
}

bool hasColumnChoices(const ImportSource &source)
{
    return source.kind == FormatKind::Sheet;
}

} // namespace quorinth
