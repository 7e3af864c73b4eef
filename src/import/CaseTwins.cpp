// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/CaseTwins.h"

#include "content/ContentLimits.h"

#include <QString>

#include <algorithm>
#include <map>
#include <string_view>

namespace quorinth
{

namespace
{

constexpr std::size_t kChunkBytes = 4096;

// The answer's letters case-folded, as UTF-8. Folded a chunk at a time, as folding changes each
// character on its own: a whole answer in UTF-16 would take two or three times its size.
std::string folded(std::string_view answer)
{
    std::string text;
    // Reserved at the answer's size as a first guess; append grows it when folding makes the text
    // longer.
    text.reserve(answer.size());
    for (std::size_t start = 0; start < answer.size();) {
        // A 10,000-byte answer is folded in three chunks, ending at or just past bytes 4096, 8192
        // and 10,000, each end moved past a character's continuation bytes.
        std::size_t end = std::min(start + kChunkBytes, answer.size());
        // Not inside a character: its bytes after the first are 10xxxxxx.
        while (end < answer.size() && (static_cast<unsigned char>(answer[end]) & 0xC0) == 0x80)
            ++end;
        const QByteArray chunk =
            QString::fromUtf8(answer.data() + start, static_cast<qsizetype>(end - start))
                .toCaseFolded()
                .toUtf8();
        text.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        start = end;
    }
    return text;
}

} // namespace

void warnAboutCaseTwins(ImportSource &source)
{
    // A workbook's rows are its sheet's rows; a text file's are its lines.
    const bool inSheet = !source.sheet.empty();
    // The keys view the rows' own answers, which live as long as the maps.
    std::map<std::string_view, const ImportRow *> firstOfSpelling;
    std::map<std::string, const ImportRow *> firstOfFolded;
    for (const ImportRow &row : source.rows) {
        // A spelling seen before has already been compared, so exact repeats of an answer add no
        // warning.
        if (!firstOfSpelling.emplace(row.answer, &row).second)
            continue;
        // emplace keeps the first row of each folded form, so every later spelling is compared
        // with the first one: "Madrid", "madrid", "MADRID" give two warnings, both naming the row
        // of "Madrid".
        const auto [twin, isNew] = firstOfFolded.emplace(folded(row.answer), &row);
        if (isNew)
            continue;
        const Message sentence(
            inSheet ? QUORINTH_MESSAGE("quorinth::CaseTwins",
                                       "the answer \"%1\" differs from \"%2\" on row %3 only in "
                                       "capitals: they make two buttons, and each counts only for "
                                       "its own clues; write them alike if they are one answer")
                    : QUORINTH_MESSAGE("quorinth::CaseTwins",
                                       "the answer \"%1\" differs from \"%2\" on line %3 only in "
                                       "capitals: they make two buttons, and each counts only for "
                                       "its own clues; write them alike if they are one answer"),
            {row.answer, twin->second->answer, std::to_string(twin->second->line)});
        // A sheet's warning is about the whole file, with the sheet and row written into its
        // sentence; a text file's warning is placed on the line itself.
        if (inSheet)
            source.findings.push_back(
                findingOf(source.file, kWholeFile, Severity::Warning,
                          Message(QUORINTH_MESSAGE("quorinth::CaseTwins", "%1 row %2: %3"),
                                  {source.sheet, std::to_string(row.line), sentence})));
        else
            source.findings.push_back(
                findingOf(source.file, row.line, Severity::Warning, sentence));
    }
}

bool repeatsCaseTwinWarning(const Finding &finding, const std::vector<ImportedSet> &sets)
{
    // Only a look-alike warning placed on a line can repeat one of these; any other finding is
    // kept.
    if (finding.rule != FindingRule::LookAlikeNames || finding.aboutWholeFile())
        return false;
    const auto index = static_cast<std::size_t>(finding.line) - 1;
    for (std::size_t set = 0; set < sets.size() && set < kSetFiles.size(); ++set) {
        const std::vector<std::string> &names = sets[set].names;
        // Only the set whose names file the finding is about is looked at, and the first such set
        // decides the answer.
        if (finding.file.filename() != kSetFiles[set].names || index >= names.size())
            continue;
        const std::string twin = folded(names[index]);
        return std::ranges::any_of(names, [&](const std::string &other) {
            // Only another spelling with the same folding counts; an exact repeat of the name is
            // not a case twin.
            return other != names[index] && folded(other) == twin;
        });
    }
    // No set's names file matched the finding, or its line was past that set's names.
    return false;
}

} // namespace quorinth
