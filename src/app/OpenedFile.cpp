// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/OpenedFile.h"

#include "app/Game.h"
#include "cli/ContentCheckCommand.h"
#include "formats/CellNames.h"
#include "language/CountedText.h"
#include "language/SaidMessage.h"
#include "lists/CachedImport.h"
#include "lists/ChangeSince.h"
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

ListImport imported(const std::filesystem::path &file, const std::filesystem::path &root,
                    const ImportOptions &choices)
{
    CachedImport imported = importIntoCache(file, root, checkWithoutFonts, choices);
    if (imported.report.outcome != ImportOutcome::Written)
        return {std::nullopt, choices, refusal(file, imported.report),
                exitStatusOf(imported.report)};
    return {std::move(imported.directory), choices, {}, ExitStatus::Playable};
}

// The import with the choices she makes in the preview over parent, starting from initial, and
// remembered for file; nothing if she cancels. With the choices she made before, the preview says
// what changed since; on a table that is another now, it starts from its own guess of the titles
// and columns, as the choices made for the old one would name other columns, or none.
ListImport previewed(const std::filesystem::path &file, const std::filesystem::path &root,
                     const ImportOptions &initial, const std::optional<RememberedChoices> &before,
                     QWidget *parent)
{
    ImportOptions start = initial;
    std::string why;
    if (before) {
        const ImportPreview then = previewImport(file, before->options);
        why = said(changeSinceMessage(*before, then));
        if (tableChanged(*before, then))
            start = {.swapColumns = initial.swapColumns, .noWrongOptions = initial.noWrongOptions};
    }
    ListPreview window(file, start, checkInGameFonts, parent);
    window.explainReturn(why);
    if (window.exec() != QDialog::Accepted)
        return {};
    rememberChoices(file, root, choicesOf(window.preview(), window.choices()));
    return imported(file, root, window.choices());
}

} // namespace

ListImport importList(const std::filesystem::path &file,
                      const std::optional<ImportOptions> &choices, QWidget *parent)
{
    const std::filesystem::path root = importCacheRoot();
    if (choices)
        return imported(file, root, *choices);
    const std::optional<RememberedChoices> remembered = rememberedChoices(file, root);
    if (remembered) {
        if (std::optional<CachedImport> cached = importIfUnchanged(file, root, checkWithoutFonts))
            return {std::move(cached->directory), remembered->options, {}, ExitStatus::Playable};
    }
    return previewed(file, root, remembered ? remembered->options : ImportOptions{}, remembered,
                     parent);
}

ListImport importPreviewed(const std::filesystem::path &file, const ImportOptions &initial,
                           QWidget *parent)
{
    return previewed(file, importCacheRoot(), initial, std::nullopt, parent);
}

int playOpenedFile(const std::filesystem::path &file,
                   const std::optional<std::filesystem::path> &programDirectory,
                   const PlayOptions &play, const std::optional<ImportOptions> &choices)
{
    const ListImport list = importList(file, choices, nullptr);
    if (!list.refusal.empty()) {
        reportError(nullptr, list.refusal);
        return exitCode(list.status);
    }
    if (!list.directory)
        return 0;
    return playGame({*list.directory, file, list.choices}, programDirectory, play);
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
        const ColumnChoice columns = playedColumns(preview.source);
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
