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

// What is said of new findings of one severity: of one, and of several, the first of them at a
// record (%1) or about the whole file.
struct UnseenWords {
    // The severalAt and severalAboutFile patterns are counted: the number of findings fills %n.
    // The two "At" patterns also take the record's name as %1.
    MessagePattern oneAt;
    MessagePattern oneAboutFile;
    MessagePattern severalAt;
    MessagePattern severalAboutFile;
};

// There is one set of words for each severity; changeSinceMessage picks one of them by where it
// sorts a finding.
constexpr UnseenWords kNewErrors{
    QUORINTH_MESSAGE("quorinth::ChangeSince", "a new error at %1"),
    QUORINTH_MESSAGE("quorinth::ChangeSince", "a new error about the whole file"),
    QUORINTH_COUNTED_MESSAGE("quorinth::ChangeSince", "%n new errors, the first at %1",
                             "%n new error, the first at %1"),
    QUORINTH_COUNTED_MESSAGE("quorinth::ChangeSince",
                             "%n new errors, the first about the whole file",
                             "%n new error, the first about the whole file")};
constexpr UnseenWords kNewWarnings{
    QUORINTH_MESSAGE("quorinth::ChangeSince", "a new warning at %1"),
    QUORINTH_MESSAGE("quorinth::ChangeSince", "a new warning about the whole file"),
    QUORINTH_COUNTED_MESSAGE("quorinth::ChangeSince", "%n new warnings, the first at %1",
                             "%n new warning, the first at %1"),
    QUORINTH_COUNTED_MESSAGE("quorinth::ChangeSince",
                             "%n new warnings, the first about the whole file",
                             "%n new warning, the first about the whole file")};

// "a new warning at row 12", "3 new errors, the first at entry 4".
Message unseen(const ImportSource &source, const std::vector<const Finding *> &findings,
               const UnseenWords &words)
{
    // findings is never empty here, since both callers check for that first. The first finding, in
    // preview order, is the one whose place is named.
    const Finding &first = *findings.front();
    // When placeOf gives no record for that finding, the words about the whole file are used.
    const std::optional<RecordPlace> place = placeOf(source, first);
    const auto count = static_cast<int>(findings.size());
    if (!place)
        return count == 1 ? Message(words.oneAboutFile) : Message(words.severalAboutFile, count);
    // The place's record is an index into the source's records, and it is said as recordName says
    // it (for example "entry 4").
    const Message record = recordName(source, source.records[place->record]);
    return count == 1 ? Message(words.oneAt, {record}) : Message(words.severalAt, count, {record});
}

} // namespace

std::string changeSince(const RememberedChoices &choices, const ImportPreview &preview)
{
    // English only; importIfUnchanged uses just whether this is empty.
    return changeSinceMessage(choices, preview).english();
}

Message changeSinceMessage(const RememberedChoices &choices, const ImportPreview &preview)
{
    // An unreadable file is told before anything else, since its table and findings cannot be
    // compared.
    if (!preview.readable)
        return Message(QUORINTH_MESSAGE("quorinth::ChangeSince", "the file cannot be read now"));
    // The remembered options are applied to the preview as it reads now, and the result is
    // compared with what was remembered: width first, then titles, then findings. Only the first
    // difference is told.
    const RememberedChoices now = choicesOf(preview, choices.options);
    // Remembered width 2, now 3: "the table has 3 columns now, 2 before". The new width is %n and
    // picks the plural form, and the old one is %1.
    if (now.width != choices.width)
        return Message(QUORINTH_COUNTED_MESSAGE("quorinth::ChangeSince",
                                                "the table has %n columns now, %1 before",
                                                "the table has %n column now, %1 before"),
                       static_cast<int>(now.width), {std::to_string(choices.width)});
    if (now.titleCells != choices.titleCells)
        return Message(QUORINTH_MESSAGE("quorinth::ChangeSince", "the column titles changed"));
    // A finding is new when its key is not among the seen ones. The key hashes severity, line and
    // sentence, so a finding that moves to another line counts as new. Each finding is looked up
    // linearly, and seenFindings is at most kMostSeenFindings long.
    std::vector<const Finding *> errors, warnings;
    for (const Finding &finding : preview.findings)
        if (std::ranges::find(choices.seenFindings, findingKey(finding)) ==
            choices.seenFindings.end())
            (finding.severity == Severity::Error ? errors : warnings).push_back(&finding);
    // Errors come before warnings: if there are new errors, the new warnings go untold.
    if (!errors.empty())
        return unseen(preview.source, errors, kNewErrors);
    if (!warnings.empty())
        return unseen(preview.source, warnings, kNewWarnings);
    // An empty message means the table is unchanged and every finding was seen.
    return {};
}

bool tableChanged(const RememberedChoices &choices, const ImportPreview &preview)
{
    // This is the same comparison as the first two steps of changeSinceMessage, without the
    // findings.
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
    // This first check refuses before anything is written, when the table or the reading alone
    // differs.
    if (!changeSince(*remembered, preview).empty())
        return std::nullopt;
    CachedImport imported = importIntoCache(file, root, checker, remembered->options);
    if (imported.report.outcome != ImportOutcome::Written)
        return std::nullopt;
    // The check of what was written, named as the preview she saw named it.
    std::vector<Finding> checked;
    // Only findings on files in the played folder are kept: those are the check's findings on what
    // was written, renamed there by importIntoCache.
    std::ranges::copy_if(imported.report.findings, std::back_inserter(checked),
                         [&imported](const Finding &finding) {
                             return finding.file.parent_path() == imported.directory;
                         });
    // The check's findings are added to the preview so that the second changeSince compares them,
    // too, with the findings she saw.
    addCheckFindingsInSource(preview, checked);
    // A new finding from the check refuses here too, but importIntoCache has already put the new
    // import in place, so the cache keeps it.
    if (!changeSince(*remembered, preview).empty())
        return std::nullopt;
    return imported;
}

} // namespace quorinth
