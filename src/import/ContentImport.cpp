// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ContentImport.h"

#include "import/CaseTwins.h"
#include "import/ContentWriter.h"
#include "import/StagedContent.h"
#include "import/WrongOptions.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <optional>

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
        if (repeatsCaseTwinWarning(finding, report.sets))
            continue;
        const std::string name = finding.file.filename().string();
        const bool written =
            std::any_of(files.begin(), files.end(),
                        [&name](const ContentFileText &f) { return f.name == name; });
        if (written)
            report.findings.push_back(
                findingOf(directory / name, finding.line, finding.severity, messageOf(finding)));
    }
}

// Content in directory stops the import unless replaceExisting. Even then anything under a
// content file's name that is not a file, or a link to one, is refused: replacing removes it, and
// with a folder everything in it.
std::optional<Message> folderRefusal(const std::filesystem::path &directory, bool replaceExisting)
{
    const std::vector<std::string> present = contentFilesIn(directory);
    if (present.empty())
        return std::nullopt;
    if (!replaceExisting)
        return Message(QUORINTH_MESSAGE("quorinth::ContentImport",
                                        "already holds %1; nothing was written (--force replaces "
                                        "them)"),
                       {joined(present)});
    for (const std::string &name : present) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(directory / name, error))
            return Message(QUORINTH_MESSAGE("quorinth::ContentImport",
                                            "holds %1, which is not a file; nothing was written "
                                            "or removed"),
                           {name});
    }
    return std::nullopt;
}

} // namespace

ImportReport importContent(const std::filesystem::path &source,
                           const std::filesystem::path &directory, const ImportOptions &options,
                           const ContentChecker &checker)
{
    ImportReport report;
    try {
        ImportSource read = readImportSource(source, options);
        warnAboutCaseTwins(read);
        report.sourceDescription = sourceDescription(read);
        report.findings = std::move(read.findings);
        if (countOf(report.findings, Severity::Error) > 0)
            return report;
        report.sets = splitIntoSets(read.rows, source, report.findings);
        if (!options.noWrongOptions)
            addWrongOptions(report.sets);
        const std::vector<ContentFileText> files =
            contentFilesOf(report.sets, source, report.findings);
        if (countOf(report.findings, Severity::Error) > 0)
            return report;
        // Looked at only once the folder is locked, so that of two imports at once the second
        // finds the first one's content.
        StagedContent staged(directory, files);
        if (const auto refusal = folderRefusal(directory, options.replaceExisting)) {
            report.findings.push_back(findingOf(directory, kWholeFile, Severity::Error, *refusal));
            return report;
        }
        addCheckFindings(report, checker(staged.stagingDirectory()), files, directory);
        if (countOf(report.findings, Severity::Error) > 0)
            return report;
        report.removedFiles = staged.commit();
        report.outcome = ImportOutcome::Written;
    } catch (const RuntimeError &error) {
        report.outcome = ImportOutcome::Unreadable;
        report.findings.push_back(
            findingOf(error.file(), kWholeFile, Severity::Error, error.sentenceMessage()));
    } catch (const std::bad_alloc &) {
        report.outcome = ImportOutcome::Unreadable;
        report.findings.push_back(tooLargeToImport(source));
    }
    return report;
}

} // namespace quorinth
