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
#include <fstream>
#include <numeric>
#include <optional>
#include <system_error>

namespace quorinth
{

namespace
{

// A cell's name in front of what is wrong with it, the same in every language.
constexpr MessagePattern kAtCell{nullptr, "%1: %2"};

int asCount(std::size_t count)
{
    // Narrows a size to the int that counted messages take.
    return static_cast<int>(count);
}

// Where in the teacher's file a line of a written content file comes from: a name's first row,
// or a pair's row.
struct SourcePlace {
    int line = 0; // 0 when the finding names no written line
    // A names-file line stands for the answer's cell, or a wrong option's cell, rather than the
    // clue's.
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
    // A line of 0 tells callers to drop the finding or to keep its sentence as it is.
    return {};
}

// The check names an earlier line of the same content file ("the same clue as on line 3"): named
// instead by the line or row of the teacher's file.
Message sentenceInSource(const Message &sentence, const Finding &finding,
                         const std::vector<ImportedSet> &sets, const ImportSource &source)
{
    // A sentence naming a written line is replaced as a whole by its place in the source; when
    // that line maps to nothing, the sentence is kept unchanged.
    if (const std::optional<int> named = lineNamedBy(sentence)) {
        Finding earlier = finding;
        earlier.line = *named;
        const int line = sourcePlaceOf(earlier, sets).line;
        if (line == 0)
            return sentence;
        return source.sheet.empty()
                   ? onLine(line)
                   : Message(QUORINTH_MESSAGE("quorinth::ImportPreview", "in row %1"),
                             {std::to_string(line)});
    }
    // Otherwise the arguments are rewritten one by one, since a line may be named inside a nested
    // message, and the sentence is rebuilt with the same pattern and count.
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
// them to preview's findings, named in the teacher's file.
void checkWritten(ImportPreview &preview, const std::vector<ContentFileText> &files,
                  const ContentChecker &checker)
{
    std::error_code noTemporaryFolder;
    // When no temporary folder is known, /tmp is used; mkdtemp replaces the XXXXXX to make a fresh
    // folder, and when that fails nothing is checked and no finding is added.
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
    // The folder is removed before the findings are mapped back, and a failure to remove it is
    // ignored.
    std::filesystem::remove_all(folder, ignored);
    addCheckFindingsInSource(preview, result.findings);
}

// Makes the sets of the source read, as the import would, and checks them with checker.
void previewSets(ImportPreview &preview, const ImportOptions &options,
                 const ContentChecker &checker)
{
    // The steps run in order: earlier errors stop before any set is split, so sets, wrong options
    // and the check only ever see a file that read without errors.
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
    if (!options.noWrongOptions)
        addWrongOptions(preview.sets);
    // Texts the game's reader would not read back as written are refused here, as on import.
    const std::vector<ContentFileText> files = contentFilesOf(preview.sets, file, preview.findings);
    // The checker runs only when one is given, files were made, and no error was found so far.
    if (checker && !files.empty() && countOf(preview.findings, Severity::Error) == 0)
        checkWritten(preview, files, checker);
    // In her file's order: the check's findings come after the reading's.
    std::ranges::stable_sort(preview.findings, {}, &Finding::line);
}

} // namespace

ImportPreview previewImport(const std::filesystem::path &file, const ImportOptions &options,
                            const ContentChecker &checker)
{
    // Reads the file through a SourceFile and hands on to the overload below.
    SourceFile source(file);
    return previewImport(source, options, checker);
}

ImportPreview previewImport(SourceFile &file, const ImportOptions &options,
                            const ContentChecker &checker)
{
    ImportPreview preview;
    try {
        preview.source = file.read(options);
        // readable is set only after read returns, so a throw while reading leaves it false, while
        // a throw in previewSets leaves it true.
        preview.readable = true;
        previewSets(preview, options, checker);
    } catch (const RuntimeError &error) {
        preview.findings.push_back(
            findingOf(error.file(), error.line(), Severity::Error, error.sentenceMessage()));
    } catch (const std::bad_alloc &) {
        // Out of memory, any partly made sets are dropped so the summary says nothing can be
        // played.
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
        // A warning about case twins already given from the source is not said again.
        if (repeatsCaseTwinWarning(finding, preview.sets))
            continue;
        const std::string name = finding.file.filename().string();
        // About a file made as a whole (too large for the game, say): the import is refused for
        // it just the same.
        if (finding.aboutWholeFile()) {
            // A finding about a whole written file becomes one about the whole source, naming the
            // written file.
            for (std::size_t set = 0; set < preview.sets.size() && set < kSetFiles.size(); ++set)
                if (name == kSetFiles[set].names || name == kSetFiles[set].pairs)
                    preview.findings.push_back(
                        findingOf(file, kWholeFile, finding.severity,
                                  Message(QUORINTH_MESSAGE("quorinth::ImportPreview",
                                                           "the game's %1 made from it: %2"),
                                          {name, messageOf(finding)})));
            continue;
        }
        const SourcePlace place = sourcePlaceOf(finding, preview.sets);
        if (place.line == 0)
            continue;
        const Message sentence =
            sentenceInSource(messageOf(finding), finding, preview.sets, source);
        // In a text file the finding goes on the source line; in a sheet it is a whole-file
        // finding led by the cell's name.
        if (source.sheet.empty()) {
            preview.findings.push_back(findingOf(file, place.line, finding.severity, sentence));
            continue;
        }
        const ColumnChoice played = playedColumns(source);
        const std::size_t column =
            place.aboutName ? place.optionColumn.value_or(played.answer) : played.clue;
        preview.findings.push_back(findingOf(
            file, kWholeFile, finding.severity,
            Message(kAtCell,
                    {cellName(source.sheet, place.line, static_cast<int>(column) + 1), sentence})));
    }
    std::ranges::stable_sort(preview.findings, {}, &Finding::line);
}

std::string playedSummary(const ImportPreview &preview)
{
    return playedSummaryMessage(preview).english();
}

Message playedSummaryMessage(const ImportPreview &preview)
{
    // The check of sets being empty here also makes sets[0] below safe to read.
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
    const auto sum = [&preview](auto count) {
        return asCount(
            std::accumulate(preview.sets.begin(), preview.sets.end(), std::size_t{0}, count));
    };
    // Wrong options are names on the board too, so answers are the names less the wrong ones: 20
    // names with 5 wrong gives "15 answers and 5 wrong options".
    const int wrong = sum(
        [](std::size_t total, const ImportedSet &set) { return total + wrongOptionCount(set); });
    const int leftOut =
        sum([](std::size_t total, const ImportedSet &set) { return total + set.optionsLeftOut; });
    const Message clueCount(
        QUORINTH_COUNTED_MESSAGE("quorinth::ImportPreview", "%n clues", "%n clue"), sum(clues));
    const bool oneBoard = preview.sets.size() == 1;
    const std::string firstBoard = std::to_string(preview.sets[0].names.size());
    // With more than one set, the second board's size comes from sets[1].
    const std::string secondBoard = oneBoard ? "" : std::to_string(preview.sets[1].names.size());
    if (wrong == 0) {
        const Message nameCount(
            QUORINTH_COUNTED_MESSAGE("quorinth::ImportPreview", "%n names", "%n name"), sum(names));
        if (oneBoard)
            return Message(QUORINTH_MESSAGE("quorinth::ImportPreview", "%1, %2: one board"),
                           {clueCount, nameCount});
        return Message(QUORINTH_MESSAGE("quorinth::ImportPreview",
                                        "%1, %2: two boards of %3 and %4 names; New/Old switches "
                                        "between them"),
                       {clueCount, nameCount, firstBoard, secondBoard});
    }
    const Message answerCount(
        QUORINTH_COUNTED_MESSAGE("quorinth::ImportPreview", "%n answers", "%n answer"),
        sum(names) - wrong);
    const Message wrongCount(
        QUORINTH_COUNTED_MESSAGE("quorinth::ImportPreview", "%n wrong options", "%n wrong option"),
        wrong);
    Message summary =
        oneBoard
            ? Message(QUORINTH_MESSAGE("quorinth::ImportPreview", "%1; %2 and %3 on one board"),
                      {clueCount, answerCount, wrongCount})
            : Message(QUORINTH_MESSAGE("quorinth::ImportPreview",
                                       "%1; %2 and %3 on two boards of %4 and %5 names; "
                                       "New/Old switches between them"),
                      {clueCount, answerCount, wrongCount, firstBoard, secondBoard});
    // Options left out are added after the rest of the summary, with the number of buttons on a
    // board.
    if (leftOut > 0)
        summary = Message(QUORINTH_COUNTED_MESSAGE(
                              "quorinth::ImportPreview",
                              "%1; %n more wrong options left out, as a board has %2 buttons",
                              "%1; %n more wrong option left out, as a board has %2 buttons"),
                          leftOut, {summary, std::to_string(kNameCount)});
    return summary;
}

std::string titlesNote(const ImportPreview &preview)
{
    return titlesNoteMessage(preview).english();
}

Message titlesNoteMessage(const ImportPreview &preview)
{
    const ImportSource &source = preview.source;
    // Sheets alone get a note, and only once a table line is known.
    if (!hasColumnChoices(source) || source.tableLine == 0)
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
                       {std::to_string(source.tableLine)});
    // Rows above the table are added to the note, whichever way it reads.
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
