// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ImportCommand.h"

#include "cli/ContentCheckCommand.h"
#include "content/ContentSet.h"
#include "import/ContentImport.h"
#include "import/WrongOptions.h"
#include "language/CountedText.h"
#include "language/SaidMessage.h"

#include <QCoreApplication>

#include <string>

namespace quorinth
{

namespace
{

// Prints one line for each written set, giving its names file with the count of names and its
// pairs file with the count of pairs, then a note when there are two sets, then one line for each
// file the import removed from the directory.
void printSets(const ImportReport &report, const std::filesystem::path &directory)
{
    // The loop is bounded by both sizes, so kSetFiles is never indexed past its end even if the
    // report holds more sets than it names.
    for (std::size_t s = 0; s < report.sets.size() && s < kSetFiles.size(); ++s) {
        const ImportedSet &set = report.sets[s];
        // This counts every name in the set, answers and wrong options together.
        const auto nameCount = static_cast<int>(set.names.size());
        std::string names = countedText("quorinth::ImportCommand",
                                        QT_TRANSLATE_N_NOOP("quorinth::ImportCommand", "%n names"),
                                        "%n name", nameCount)
                                .toStdString();
        // The plain count is replaced only when the set has wrong options. For example, 12 names
        // with 3 wrong options print as "12 names: 9 answers and 3 wrong options"; with none, "12
        // names" stands alone.
        if (const auto wrong = static_cast<int>(wrongOptionCount(set)); wrong > 0)
            //: how many names: how many of them are answers and how many wrong options
            names = filled(
                QCoreApplication::translate("quorinth::ImportCommand", "%1: %2 and %3"),
                {names,
                 countedText("quorinth::ImportCommand",
                             QT_TRANSLATE_N_NOOP("quorinth::ImportCommand", "%n answers"),
                             "%n answer", nameCount - wrong)
                     .toStdString(),
                 countedText("quorinth::ImportCommand",
                             QT_TRANSLATE_N_NOOP("quorinth::ImportCommand", "%n wrong options"),
                             "%n wrong option", wrong)
                     .toStdString()});
        const QString pairs = countedText(
            "quorinth::ImportCommand", QT_TRANSLATE_N_NOOP("quorinth::ImportCommand", "%n pairs"),
            "%n pair", static_cast<int>(set.pairs.size()));
        // Sets are numbered from 1. The names file is shown joined to the directory, while the
        // pairs file is passed by its bare name from kSetFiles.
        printLine(filled(QCoreApplication::translate("quorinth::ImportCommand",
                                                     "wrote set %1: %2 (%3) and %4 (%5)"),
                         {std::to_string(s + 1), (directory / kSetFiles[s].names).string(), names,
                          kSetFiles[s].pairs, pairs.toStdString()}));
    }
    // The note is printed only when exactly two sets were written.
    if (report.sets.size() == 2)
        printLine(QCoreApplication::translate(
                      "quorinth::ImportCommand",
                      "more different answers than the %1 buttons of one board: two sets, which "
                      "the New/Old button switches between")
                      .arg(kNameCount)
                      .toStdString());
    // Removed files are given relative to the directory and are joined to it for printing.
    for (const std::string &name : report.removedFiles)
        printLine(filled(
            QCoreApplication::translate("quorinth::ImportCommand",
                                        "removed %1, which belonged to the content replaced"),
            {(directory / name).string()}));
}

} // namespace

// Output order: the source description, every finding, the written sets (only on success), then
// the summary, before the exit status is chosen.
ExitStatus runImport(const ImportRequest &request)
{
    // checkInGameFonts is passed as the fit test, which is why the header requires a QApplication.
    const ImportReport report =
        importContent(request.source, request.directory, request.options, checkInGameFonts);
    // The "read as" line is printed only when the import described how it read the source.
    if (!report.sourceDescription.empty())
        printLine(filled(QCoreApplication::translate("quorinth::ImportCommand", "%1: read as %2"),
                         {request.source.string(), said(report.sourceDescription)}));
    for (const Finding &finding : report.findings)
        printLine(said(finding));

    const bool written = report.outcome == ImportOutcome::Written;
    if (written)
        printSets(report, request.directory);
    // The summary counts the same findings printed above, and its closing phrase depends on
    // whether anything was written.
    printLine(summaryLine(
        request.source.string(), report.findings,
        written ? QCoreApplication::translate("quorinth::ImportCommand", "the game can play it")
                : QCoreApplication::translate("quorinth::ImportCommand", "nothing was written")));
    // Unreadable is tested first because it is also not Written and would otherwise be reported as
    // Faulty. Every other outcome that is not Written ends as Faulty.
    if (report.outcome == ImportOutcome::Unreadable)
        return ExitStatus::Unreadable;
    return written ? ExitStatus::Playable : ExitStatus::Faulty;
}

} // namespace quorinth
