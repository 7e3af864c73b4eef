// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaseTwins.h"

#include "ContentLimits.h"

#include <QString>

#include <algorithm>
#include <map>

namespace quorinth
{

void warnAboutCaseTwins(ImportSource &source)
{
    // A workbook's rows are its sheet's rows; a text file's are its lines.
    const bool inSheet = !source.sheet.empty();
    const std::string rowWord = inSheet ? "row " : "line ";
    std::map<std::string, const ImportRow *> firstOfSpelling;
    std::map<QString, const ImportRow *> firstOfFolded;
    for (const ImportRow &row : source.rows) {
        if (!firstOfSpelling.emplace(row.answer, &row).second)
            continue;
        const auto [twin, isNew] =
            firstOfFolded.emplace(QString::fromStdString(row.answer).toCaseFolded(), &row);
        if (isNew)
            continue;
        const std::string sentence =
            "the answer \"" + row.answer + "\" differs from \"" + twin->second->answer + "\" on " +
            rowWord + std::to_string(twin->second->line) +
            " only in capitals: they make two buttons, and each counts only for its own clues; "
            "write them alike if they are one answer";
        if (inSheet)
            source.findings.push_back(
                {source.file, 0, Severity::Warning,
                 source.sheet + " row " + std::to_string(row.line) + ": " + sentence});
        else
            source.findings.push_back({source.file, row.line, Severity::Warning, sentence});
    }
}

bool repeatsCaseTwinWarning(const Finding &finding, const std::vector<ImportedSet> &sets)
{
    if (finding.rule != FindingRule::LookAlikeNames || finding.line <= 0)
        return false;
    const auto index = static_cast<std::size_t>(finding.line) - 1;
    for (std::size_t set = 0; set < sets.size() && set < kSetFiles.size(); ++set) {
        const std::vector<std::string> &names = sets[set].names;
        if (finding.file.filename() != kSetFiles[set].names || index >= names.size())
            continue;
        const QString folded = QString::fromStdString(names[index]).toCaseFolded();
        return std::ranges::any_of(names, [&](const std::string &other) {
            return other != names[index] && QString::fromStdString(other).toCaseFolded() == folded;
        });
    }
    return false;
}

} // namespace quorinth
