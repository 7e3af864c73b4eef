// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ContentCheckCommand.h"

#include "text/PrintableText.h"
#include "text/RuntimeError.h"
#include "window/ErrorReport.h"
#include "window/Form1.h"

#include <cstdio>
#include <string>

namespace quorinth
{

std::string counted(int count, const char *noun)
{
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

std::string summaryLine(const std::string &subject, const std::vector<Finding> &findings,
                        const std::string &verdict)
{
    return subject + ": " + counted(countOf(findings, Severity::Error), "error") + ", " +
           counted(countOf(findings, Severity::Warning), "warning") + ": " + verdict;
}

void printLine(const std::string &line)
{
    std::printf("%s\n", printableText(line).c_str());
}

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
    try {
        result = checkInGameFonts(directory);
    } catch (const std::exception &failure) {
        reportError(nullptr, RuntimeError::from(failure).what());
        return ExitStatus::Unreadable;
    }
    const std::filesystem::path &named = shownAs.empty() ? directory : shownAs;
    for (Finding finding : result.findings) {
        if (finding.file.parent_path() == directory)
            finding.file = named / finding.file.filename();
        printLine(formatFinding(finding));
    }

    const int errors = result.count(Severity::Error);
    const std::string verdict = errors > 0                ? "the game cannot play this content"
                                : result.secondSetMissing ? "the game can play the first set"
                                                          : "the game can play both sets";
    printLine(summaryLine(named.string(), result.findings, verdict));
    if (result.fileUnreadable)
        return ExitStatus::Unreadable;
    return errors == 0 ? ExitStatus::Playable : ExitStatus::Faulty;
}

} // namespace quorinth
