// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportCommand.h"

#include "ContentCheckCommand.h"
#include "ContentImport.h"
#include "ContentSet.h"

#include <cstdio>
#include <string>

namespace quorinth
{

namespace
{

// Prints one line for each written set, giving the names file with the directory and the pairs
// file by name alone, each with its count.
void printSets(const ImportReport &report, const std::filesystem::path &directory)
{
    // Row s holds the names and pairs files of set s + 1; the loop stops at two sets, so it never
    // reads past this table.
    const char *files[][2] = {{kFirstNamesFile, kFirstPairsFile},
                              {kSecondNamesFile, kSecondPairsFile}};
    for (std::size_t s = 0; s < report.sets.size() && s < 2; ++s) {
        const ImportedSet &set = report.sets[s];
        std::printf("wrote set %zu: %s (%s) and %s (%s)\n", s + 1,
                    (directory / files[s][0]).c_str(),
                    counted(static_cast<int>(set.names.size()), "name").c_str(), files[s][1],
                    counted(static_cast<int>(set.pairs.size()), "pair").c_str());
    }
    // The note about two sets is printed only when the import produced exactly two.
    if (report.sets.size() == 2)
        std::printf("more different answers than the 36 buttons of one board: two sets, which "
                    "the New/Old button switches between\n");
    for (const std::string &name : report.removedFiles)
        std::printf("removed %s, which belonged to the content replaced\n",
                    (directory / name).c_str());
}

} // namespace

int runImport(const ImportRequest &request)
{
    const ImportReport report =
        importContent(request.source, request.directory, request.options, checkInGameFonts);
    // The source's description is printed only when importContent filled it in.
    if (!report.sourceDescription.empty())
        std::printf("%s: read as %s\n", request.source.c_str(), report.sourceDescription.c_str());
    for (const Finding &finding : report.findings)
        std::printf("%s\n", formatFinding(finding).c_str());

    int errors = 0;
    int warnings = 0;
    for (const Finding &finding : report.findings)
        ++(finding.severity == Severity::Error ? errors : warnings);
    const bool written = report.outcome == ImportOutcome::Written;
    if (written)
        printSets(report, request.directory);
    std::printf("%s: %s, %s: %s\n", request.source.c_str(), counted(errors, "error").c_str(),
                counted(warnings, "warning").c_str(),
                written ? "the game can play it" : "nothing was written");
    // Unreadable gives status 2, Written gives 0, and any other outcome gives 1; warnings never
    // change the status.
    if (report.outcome == ImportOutcome::Unreadable)
        return 2;
    return written ? 0 : 1;
}

} // namespace quorinth
