// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenedFile.h"

#include "CachedImport.h"
#include "ContentCheckCommand.h"
#include "ContentLocation.h"
#include "ErrorReport.h"
#include "Game.h"
#include "RuntimeError.h"

#include <algorithm>

namespace quorinth
{

namespace
{

int exitStatusOf(const ImportReport &report)
{
    return report.outcome == ImportOutcome::Unreadable ? 2 : 1;
}

int errorsIn(const ImportReport &report)
{
    return static_cast<int>(
        std::count_if(report.findings.begin(), report.findings.end(),
                      [](const Finding &f) { return f.severity == Severity::Error; }));
}

// The first error, as the game words a content error at start-up, and where to see the others.
std::string refusal(const std::filesystem::path &file, const ImportReport &report)
{
    const auto first = std::find_if(report.findings.begin(), report.findings.end(),
                                    [](const Finding &f) { return f.severity == Severity::Error; });
    if (first == report.findings.end())
        return RuntimeError(file, 0, "cannot import it").what();
    std::string message = RuntimeError(first->file, first->line, first->sentence).what();
    if (const int errors = errorsIn(report); errors > 1)
        message += " (" + counted(errors - 1, "more error") + ": quorinth --check " +
                   file.string() + " lists them)";
    return message;
}

} // namespace

int playOpenedFile(const std::filesystem::path &file,
                   const std::optional<std::filesystem::path> &programDirectory,
                   VisualCues visualCues)
{
    // Only errors stop the game, and none depends on the fonts: measuring the names would build a
    // second window before the game's, which takes most of the time this import adds.
    const auto fitsAnywhere = [](const std::string &) { return true; };
    const auto errorsOnly = [&fitsAnywhere](const std::filesystem::path &directory) {
        return checkContent(directory, fitsAnywhere, fitsAnywhere);
    };
    const std::filesystem::path cueDirectory =
        findContentDirectory(contentSearchPath(programDirectory)).value_or(std::filesystem::path());
    const CachedImport imported =
        importIntoCache(file, importCacheRoot(), errorsOnly, cueDirectory);
    if (imported.report.outcome != ImportOutcome::Written) {
        reportError(nullptr, refusal(file, imported.report));
        return exitStatusOf(imported.report);
    }
    return playGame(imported.directory, programDirectory, visualCues);
}

int checkOpenedFile(const std::filesystem::path &file)
{
    // The content check below judges the written files; the import itself only reads the source.
    const auto uncheckedContent = [](const std::filesystem::path &) {
        return ContentCheckResult{};
    };
    const CachedImport imported = importIntoCache(file, importCacheRoot(), uncheckedContent, {});
    const ImportReport &report = imported.report;
    if (!report.sourceDescription.empty())
        printLine(file.string() + ": read as " + report.sourceDescription);
    for (const Finding &finding : report.findings)
        printLine(formatFinding(finding));
    if (report.outcome == ImportOutcome::Written)
        return runContentCheck(imported.directory);
    const int errors = errorsIn(report);
    printLine(file.string() + ": " + counted(errors, "error") + ", " +
              counted(static_cast<int>(report.findings.size()) - errors, "warning") +
              ": the game cannot play it");
    return exitStatusOf(report);
}

} // namespace quorinth
