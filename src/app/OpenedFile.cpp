// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenedFile.h"

#include "app/Game.h"
#include "cli/ContentCheckCommand.h"
#include "formats/CellNames.h"
#include "language/CountedText.h"
#include "language/SaidMessage.h"
#include "lists/CachedImport.h"
#include "lists/RememberedChoices.h"
#include "preview/ListPreview.h"
#include "text/RuntimeError.h"
#include "window/ErrorReport.h"

#include <QCoreApplication>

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
        return RuntimeError(file, kWholeFile,
                            QCoreApplication::translate("quorinth::OpenedFile", "cannot import it")
                                .toStdString())
            .what();
    std::string message = said(RuntimeError(first->file, first->line, messageOf(*first)));
    if (const int errors = countOf(report.findings, Severity::Error); errors > 1)
        message +=
            filled(QCoreApplication::translate("quorinth::OpenedFile",
                                               " (%1: quorinth --check %2 lists them)"),
                   {countedText("quorinth::OpenedFile",
                                QT_TRANSLATE_N_NOOP("quorinth::OpenedFile", "%n more errors"),
                                "%n more error", errors - 1)
                        .toStdString(),
                    file.string()});
    return message;
}

// Only errors stop the game, and none depends on the fonts: measuring the names would build a
// second window before the game's, which takes most of the time an import adds.
ContentCheckResult checkWithoutFonts(const std::filesystem::path &directory)
{
    const auto fitsAnywhere = [](const std::string &) { return true; };
    return checkContent(directory, fitsAnywhere, fitsAnywhere);
}

// The import of file with the choices she made for it before, when they still fit and neither
// the reading nor the import finds a problem: then it plays at once.
std::optional<CachedImport> importRemembered(const std::filesystem::path &file,
                                             const std::filesystem::path &root)
{
    const std::optional<RememberedChoices> remembered = rememberedChoices(file, root);
    if (!remembered)
        return std::nullopt;
    const ImportPreview preview = previewImport(file, remembered->options);
    if (!preview.readable || !preview.findings.empty() || !choicesStillFit(*remembered, preview))
        return std::nullopt;
    CachedImport imported = importIntoCache(file, root, checkWithoutFonts, remembered->options);
    if (imported.report.outcome != ImportOutcome::Written || !imported.report.findings.empty())
        return std::nullopt;
    return imported;
}

// The choices she makes in the preview, starting from those she made before; none if she
// cancels.
std::optional<ImportOptions> chooseInPreview(const std::filesystem::path &file,
                                             const std::filesystem::path &root)
{
    const std::optional<RememberedChoices> remembered = rememberedChoices(file, root);
    ListPreview window(file, remembered ? remembered->options : ImportOptions{}, checkInGameFonts);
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
        if (const auto imported = importRemembered(file, root))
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
        printLine(filled(QCoreApplication::translate("quorinth::OpenedFile", "%1: read as %2"),
                         {named, said(sourceDescription(preview.source))}));
    if (const Message note = titlesNoteMessage(preview); !note.empty()) {
        const ColumnChoice columns = preview.source.columns;
        printLine(filled(
            QCoreApplication::translate("quorinth::OpenedFile",
                                        "%1: %2; clues from column %3, answers from column %4"),
            {named, said(note), columnLetters(static_cast<int>(columns.clue) + 1),
             columnLetters(static_cast<int>(columns.answer) + 1)}));
    }
    if (preview.readable)
        printLine(
            filled(QCoreApplication::translate("quorinth::OpenedFile", "%1: to be played: %2"),
                   {named, said(playedSummaryMessage(preview))}));
    for (const Finding &finding : preview.findings)
        printLine(said(finding));
    const bool refused = countOf(preview.findings, Severity::Error) > 0;
    printLine(summaryLine(
        named, preview.findings,
        refused ? QCoreApplication::translate("quorinth::OpenedFile", "the game cannot play it")
                : QCoreApplication::translate("quorinth::OpenedFile", "the game can play it")));
    if (!preview.readable)
        return ExitStatus::Unreadable;
    return refused ? ExitStatus::Faulty : ExitStatus::Playable;
}

} // namespace quorinth
