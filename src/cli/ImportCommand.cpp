// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ImportCommand.h"

#include "cli/ContentCheckCommand.h"
#include "content/ContentSet.h"
#include "import/ContentImport.h"
#include "import/WrongOptions.h"

#include <string>

namespace quorinth
{

namespace
{

void printSets(const ImportReport &report, const std::filesystem::path &directory)
{
    for (std::size_t s = 0; s < report.sets.size() && s < kSetFiles.size(); ++s) {
        const ImportedSet &set = report.sets[s];
        const auto wrong = static_cast<int>(wrongOptionCount(set));
        const std::string options =
            wrong == 0 ? ""
                       : ": " + counted(static_cast<int>(set.names.size()) - wrong, "answer") +
                             " and " + counted(wrong, "wrong option");
        printLine("wrote set " + std::to_string(s + 1) + ": " +
                  (directory / kSetFiles[s].names).string() + " (" +
                  counted(static_cast<int>(set.names.size()), "name") + options + ") and " +
                  kSetFiles[s].pairs + " (" + counted(static_cast<int>(set.pairs.size()), "pair") +
                  ")");
    }
    if (report.sets.size() == 2)
        printLine("more different answers than the " + std::to_string(kNameCount) +
                  " buttons of one board: two sets, which the New/Old button switches between");
    for (const std::string &name : report.removedFiles)
        printLine("removed " + (directory / name).string() +
                  ", which belonged to the content replaced");
}

} // namespace

ExitStatus runImport(const ImportRequest &request)
{
    const ImportReport report =
        importContent(request.source, request.directory, request.options, checkInGameFonts);
    if (!report.sourceDescription.empty())
        printLine(request.source.string() + ": read as " + report.sourceDescription);
    for (const Finding &finding : report.findings)
        printLine(formatFinding(finding));

    const bool written = report.outcome == ImportOutcome::Written;
    if (written)
        printSets(report, request.directory);
    printLine(summaryLine(request.source.string(), report.findings,
                          written ? "the game can play it" : "nothing was written"));
    if (report.outcome == ImportOutcome::Unreadable)
        return ExitStatus::Unreadable;
    return written ? ExitStatus::Playable : ExitStatus::Faulty;
}

} // namespace quorinth
