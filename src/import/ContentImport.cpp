// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentImport.h"

#include "ContentWriter.h"
#include "RuntimeError.h"
#include "StagedContent.h"

#include <algorithm>

namespace quorinth
{

namespace
{

std::string joined(const std::vector<std::string> &names)
{
    std::string text;
    for (const std::string &name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

// What checking the staged files found about them, named by where they will be.
void addCheckFindings(ImportReport &report, const ContentCheckResult &check,
                      const std::vector<ContentFileText> &files,
                      const std::filesystem::path &directory)
{
    for (const Finding &finding : check.findings) {
        const std::string name = finding.file.filename().string();
        const bool written =
            std::any_of(files.begin(), files.end(),
                        [&name](const ContentFileText &f) { return f.name == name; });
        if (written)
            report.findings.push_back(
                {directory / name, finding.line, finding.severity, finding.sentence});
    }
}

} // namespace

ImportReport importContent(const std::filesystem::path &source,
                           const std::filesystem::path &directory, const ImportOptions &options,
                           const ContentChecker &checker)
{
    ImportReport report;
    try {
        ImportSource read = readImportSource(source, options);
        report.sourceDescription = describeSource(read);
        report.findings = std::move(read.findings);
        if (countOf(report.findings, Severity::Error) > 0)
            return report;
        report.sets = splitIntoSets(read.rows, source, report.findings);
        const std::vector<ContentFileText> files =
            contentFilesOf(report.sets, source, report.findings);
        if (countOf(report.findings, Severity::Error) > 0)
            return report;
        if (const auto present = contentFilesIn(directory);
            !present.empty() && !options.replaceExisting) {
            report.findings.push_back({directory, 0, Severity::Error,
                                       "already holds " + joined(present) +
                                           "; nothing was written (--force replaces them)"});
            return report;
        }
        StagedContent staged(directory, files);
        addCheckFindings(report, checker(staged.stagingDirectory()), files, directory);
        if (countOf(report.findings, Severity::Error) > 0)
            return report;
        report.removedFiles = staged.commit();
        report.outcome = ImportOutcome::Written;
    } catch (const RuntimeError &error) {
        report.outcome = ImportOutcome::Unreadable;
        report.findings.push_back({error.file(), 0, Severity::Error, error.sentence()});
    }
    return report;
}

} // namespace quorinth
