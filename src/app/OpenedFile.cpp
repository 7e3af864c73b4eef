// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenedFile.h"

#include "app/Game.h"
#include "cli/ContentCheckCommand.h"
#include "formats/SheetCells.h"
#include "lists/CachedImport.h"
#include "lists/ChangeSince.h"
#include "lists/RememberedChoices.h"
#include "preview/ListPreview.h"
#include "text/RuntimeError.h"
#include "window/ErrorReport.h"

#include <algorithm>

namespace quorinth
{

namespace
{

ExitStatus exitStatusOf(const ImportReport &report)
{
    return report.outcome == ImportOutcome::Unreadable ? ExitStatus::Unreadable
                                                       : ExitStatus::Faulty;
}

// The first error, as the game words a content error at start-up, and where to see the others.
std::string refusal(const std::filesystem::path &file, const ImportReport &report)
{
    const auto first = std::find_if(report.findings.begin(), report.findings.end(),
                                    [](const Finding &f) { return f.severity == Severity::Error; });
    if (first == report.findings.end())
        return RuntimeError(file, kWholeFile, "cannot import it").what();
    std::string message = RuntimeError(first->file, first->line, first->sentence).what();
    if (const int errors = countOf(report.findings, Severity::Error); errors > 1)
        message += " (" + counted(errors - 1, "more error") + ": quorinth --check " +
                   file.string() + " lists them)";
    return message;
}

// Only errors stop the game, and none depends on the fonts: measuring the names would build a
// second window before the game's, which takes most of the time an import adds.
ContentCheckResult checkWithoutFonts(const std::filesystem::path &directory)
{
    const auto fitsAnywhere = [](const std::string &) { return true; };
    return checkContent(directory, fitsAnywhere, fitsAnywhere);
}

// The choices she makes in the preview, starting from those she made before; none if she
// cancels.
std::optional<ImportOptions> chooseInPreview(const std::filesystem::path &file,
                                             const std::filesystem::path &root)
{
    const std::optional<RememberedChoices> remembered = rememberedChoices(file, root);
    ListPreview window(file, remembered ? remembered->options : ImportOptions{}, checkInGameFonts);
    if (remembered)
        window.explainReturn(changeSince(*remembered, window.preview()));
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    rememberChoices(file, root, choicesOf(window.preview(), window.choices()));
    return window.choices();
}

} // namespace

int playOpenedFile(const std::filesystem::path &file,
                   const std::optional<std::filesystem::path> &programDirectory,
                   VisualCues visualCues, const std::optional<ImportOptions> &choices)
{
    const std::filesystem::path root = importCacheRoot();
    std::optional<ImportOptions> options = choices;
    if (!options) {
        if (const auto imported = importIfUnchanged(file, root, checkWithoutFonts))
            return playGame(imported->directory, programDirectory, visualCues);
        options = chooseInPreview(file, root);
        if (!options)
            return 0;
    }
    const CachedImport imported = importIntoCache(file, root, checkWithoutFonts, *options);
    if (imported.report.outcome != ImportOutcome::Written) {
        reportError(nullptr, refusal(file, imported.report));
        return exitCode(exitStatusOf(imported.report));
    }
    return playGame(imported.directory, programDirectory, visualCues);
}

ExitStatus checkOpenedFile(const std::filesystem::path &file,
                           const std::optional<ImportOptions> &choices)
{
    // What the preview would show. Nothing is written to the cache, where a game may be playing
    // this file: the preview checks its files in a temporary folder it removes.
    const ImportPreview preview =
        previewImport(file, choices.value_or(ImportOptions{}), checkInGameFonts);
    const std::string named = file.string();
    if (preview.readable)
        printLine(named + ": read as " + describeSource(preview.source));
    if (const std::string note = titlesNote(preview); !note.empty()) {
        const ColumnChoice columns = playedColumns(preview.source);
        printLine(named + ": " + note + "; clues from column " +
                  columnLetters(static_cast<int>(columns.clue) + 1) + ", answers from column " +
                  columnLetters(static_cast<int>(columns.answer) + 1));
    }
    if (preview.readable)
        printLine(named + ": to be played: " + playedSummary(preview));
    for (const Finding &finding : preview.findings)
        printLine(formatFinding(finding));
    const bool refused = countOf(preview.findings, Severity::Error) > 0;
    printLine(summaryLine(named, preview.findings,
                          refused ? "the game cannot play it" : "the game can play it"));
    if (!preview.readable)
        return ExitStatus::Unreadable;
    return refused ? ExitStatus::Faulty : ExitStatus::Playable;
}

} // namespace quorinth
