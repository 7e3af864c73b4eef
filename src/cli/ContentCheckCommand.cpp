// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ContentCheckCommand.h"

#include "language/CountedText.h"
#include "language/SaidMessage.h"
#include "text/PrintableText.h"
#include "text/RuntimeError.h"
#include "window/ErrorReport.h"
#include "window/Form1.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

namespace quorinth
{

// The error and warning counts are each worded by countedText, then filled with the subject and
// the verdict into a translated pattern: 3 errors and 1 warning give "SUBJECT: 3 errors, 1
// warning: VERDICT".
std::string summaryLine(const std::string &subject, const std::vector<Finding> &findings,
                        const QString &verdict)
{
    const QString errors =
        countedText("quorinth::ContentCheckCommand",
                    QT_TRANSLATE_N_NOOP("quorinth::ContentCheckCommand", "%n errors"), "%n error",
                    countOf(findings, Severity::Error));
    const QString warnings =
        countedText("quorinth::ContentCheckCommand",
                    QT_TRANSLATE_N_NOOP("quorinth::ContentCheckCommand", "%n warnings"),
                    "%n warning", countOf(findings, Severity::Warning));
    return filled(QCoreApplication::translate("quorinth::ContentCheckCommand", "%1: %2, %3: %4"),
                  {subject, errors.toStdString(), warnings.toStdString(), verdict.toStdString()});
}

void printLine(const std::string &line)
{
    std::printf("%s\n", printableText(line).c_str());
}

// The window is built for this call only; the lambdas hold it by reference, so they are valid only
// while checkContent runs.
ContentCheckResult checkInGameFonts(const std::filesystem::path &directory)
{
    // The window the game would show measures whether a name fits its button and a clue its box.
    const Form1 form;
    return checkContent(
        directory,
        [&form](const std::string &name) {
            return form.nameFitsButton(QString::fromStdString(name));
        },
        [&form](const std::string &clue) {
            return form.clueFitsBox(QString::fromStdString(clue));
        });
}

ExitStatus runContentCheck(const std::filesystem::path &directory,
                           const std::filesystem::path &shownAs)
{
    ContentCheckResult result;
    // Any std::exception from the check is reported on stderr and counts as an unreadable file.
    try {
        result = checkInGameFonts(directory);
    } catch (const std::exception &failure) {
        reportError(nullptr, said(RuntimeError::from(failure)));
        return ExitStatus::Unreadable;
    }
    const std::filesystem::path &named = shownAs.empty() ? directory : shownAs;
    // Taken by value: renaming the copy leaves result.findings as checked, and it is counted again
    // for the summary.
    for (Finding finding : result.findings) {
        // Only files directly in directory are renamed: /tmp/x/clues.txt shown as ~/list becomes
        // ~/list/clues.txt, while files in subfolders keep their paths.
        if (finding.file.parent_path() == directory)
            finding.file = named / finding.file.filename();
        printLine(said(finding));
    }

    const int errors = result.count(Severity::Error);
    // Errors decide first, so content with errors and a missing second set reads "cannot play".
    const QString verdict =
        errors > 0                ? QCoreApplication::translate("quorinth::ContentCheckCommand",
                                                                "the game cannot play this content")
        : result.secondSetMissing ? QCoreApplication::translate("quorinth::ContentCheckCommand",
                                                                "the game can play the first set")
                                  : QCoreApplication::translate("quorinth::ContentCheckCommand",
                                                                "the game can play both sets");
    printLine(summaryLine(named.string(), result.findings, verdict));
    // An unreadable file gives status 2 even when the verdict printed above says the content can
    // be played.
    if (result.fileUnreadable)
        return ExitStatus::Unreadable;
    return errors == 0 ? ExitStatus::Playable : ExitStatus::Faulty;
}

} // namespace quorinth
