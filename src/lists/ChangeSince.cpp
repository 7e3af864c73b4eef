// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/ChangeSince.h"

#include "import/RecordPlace.h"

#include <algorithm>
#include <iterator>

namespace quorinth
{

namespace
{

std::string columns(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " column" : " columns");
}

// "a new warning at row 12", "3 new errors, the first at entry 4".
std::string unseen(const ImportSource &source, const std::vector<const Finding *> &findings,
                   const char *noun)
{
    const Finding &first = *findings.front();
    const std::optional<RecordPlace> place = placeOf(source, first);
    const std::string where =
        place ? "at " + recordName(source, source.records[place->record]) : "about the whole file";
    if (findings.size() == 1)
        return std::string("a new ") + noun + ' ' + where;
    return std::to_string(findings.size()) + " new " + noun + "s, the first " + where;
}

} // namespace

std::string changeSince(const RememberedChoices &choices, const ImportPreview &preview)
{
    if (!preview.readable)
        return "the file cannot be read now";
    const RememberedChoices now = choicesOf(preview, choices.options);
    if (now.width != choices.width)
        return "the table has " + columns(now.width) + " now, " + std::to_string(choices.width) +
               " before";
    if (now.titleCells != choices.titleCells)
        return "the column titles changed";
    std::vector<const Finding *> errors, warnings;
    for (const Finding &finding : preview.findings)
        if (std::ranges::find(choices.seenFindings, findingKey(finding)) ==
            choices.seenFindings.end())
            (finding.severity == Severity::Error ? errors : warnings).push_back(&finding);
    if (!errors.empty())
        return unseen(preview.source, errors, "error");
    if (!warnings.empty())
        return unseen(preview.source, warnings, "warning");
    return {};
}

bool tableChanged(const RememberedChoices &choices, const ImportPreview &preview)
{
    const RememberedChoices now = choicesOf(preview, choices.options);
    return now.width != choices.width || now.titleCells != choices.titleCells;
}

std::optional<CachedImport> importIfUnchanged(const std::filesystem::path &file,
                                              const std::filesystem::path &root,
                                              const ContentChecker &checker)
{
    const std::optional<RememberedChoices> remembered = rememberedChoices(file, root);
    if (!remembered)
        return std::nullopt;
    // The file read alone first: a changed table is told without writing anything.
    ImportPreview preview = previewImport(file, remembered->options);
    if (!changeSince(*remembered, preview).empty())
        return std::nullopt;
    CachedImport imported = importIntoCache(file, root, checker, remembered->options);
    if (imported.report.outcome != ImportOutcome::Written)
        return std::nullopt;
    // The check of what was written, named as the preview she saw named it.
    std::vector<Finding> checked;
    std::ranges::copy_if(imported.report.findings, std::back_inserter(checked),
                         [&imported](const Finding &finding) {
                             return finding.file.parent_path() == imported.directory;
                         });
    addCheckFindingsInSource(preview, checked);
    if (!changeSince(*remembered, preview).empty())
        return std::nullopt;
    return imported;
}

} // namespace quorinth
