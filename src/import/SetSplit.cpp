// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/SetSplit.h"

#include "content/ContentLimits.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdlib>
#include <map>
#include <optional>
#include <string_view>

namespace quorinth
{

namespace
{

constexpr auto kNamesPerSet = static_cast<std::size_t>(kNameCount);
constexpr auto kPairsPerSet = static_cast<std::size_t>(kMaxPairs);

// The distinct answers of rows, which they point into: an answer may be megabytes long.
struct Answers {
    // Distinct answers in the order first seen; the fields below are indexed the same way.
    std::vector<std::string_view> names;
    std::vector<int> firstLines;
    // How many rows have each name as their answer; each count is at least 1.
    std::vector<std::size_t> pairCounts;
    std::map<std::string_view, std::size_t> indexOf;
};

Answers answersOf(const std::vector<ImportRow> &rows)
{
    Answers answers;
    for (const ImportRow &row : rows) {
        // emplace inserts only an answer not seen before, and found points at its index either
        // way: answers "a", "b", "a" give names a, b with pair counts 2, 1. The views point into
        // rows, which must outlive the Answers.
        const auto [found, isNew] = answers.indexOf.emplace(row.answer, answers.names.size());
        if (isNew) {
            answers.names.push_back(row.answer);
            answers.firstLines.push_back(row.line);
            answers.pairCounts.push_back(0);
        }
        ++answers.pairCounts[found->second];
    }
    return answers;
}

// Which names go into the first set: all of them up to 36; otherwise the first ones in order, cut
// where both sets' pair counts come out closest, the first the larger on a tie.
std::vector<bool> cutInOrder(const Answers &answers, std::size_t rowCount)
{
    const std::size_t nameCount = answers.names.size();
    std::vector<bool> inFirst(nameCount, true);
    if (nameCount <= kNamesPerSet)
        return inFirst;
    // With more than 36 names, a cut qualifies only when the rest also has at most 36 names. A cut
    // of 36 always qualifies for at most 72 names, with a gap no larger than rowCount, so best is
    // always overwritten.
    std::size_t best = kNamesPerSet;
    long bestGap = static_cast<long>(rowCount);
    std::size_t firstPairs = 0;
    for (std::size_t cut = 1; cut <= kNamesPerSet; ++cut) {
        firstPairs += answers.pairCounts[cut - 1];
        const long gap = std::labs(static_cast<long>(2 * firstPairs) - static_cast<long>(rowCount));
        // Using <= lets a later cut win a tie; pair counts are positive, so tied gaps lie on
        // opposite sides, and the later one gives the first set more pairs. For 40 names of 10
        // pairs each (400 rows), cuts 4 to 36 qualify and cut 20 has gap 0.
        if (nameCount - cut <= kNamesPerSet && gap <= bestGap) {
            best = cut;
            bestGap = gap;
        }
    }
    std::fill(inFirst.begin() + static_cast<long>(best), inFirst.end(), false);
    return inFirst;
}

// When no cut in order keeps both sets within 500 pairs: any choice of names that does, each set
// with at most 36 names, the pair counts as close as they come. Empty when there is none.
std::vector<bool> chosenToFit(const Answers &answers, std::size_t rowCount)
{
    const std::size_t nameCount = answers.names.size();
    // Beyond 1000 rows or 72 names no two sets of at most 500 pairs and 36 names can hold them.
    if (rowCount > 2 * kPairsPerSet || nameCount > 2 * kNamesPerSet)
        return {};
    using PairCounts = std::bitset<kPairsPerSet + 1>;
    // reachable[i][k]: the pair counts that k of the first i names can make, up to 500.
    std::vector<std::array<PairCounts, kNamesPerSet + 1>> reachable(nameCount + 1);
    reachable[0][0].set(0);
    for (std::size_t i = 0; i < nameCount; ++i) {
        for (std::size_t k = 0; k <= kNamesPerSet; ++k) {
            reachable[i + 1][k] = reachable[i][k];
            // A name of more than 500 pairs can only go to the second set; the shift drops any sum
            // past 500, as a bitset shift discards bits beyond its size.
            if (k > 0 && answers.pairCounts[i] <= kPairsPerSet)
                reachable[i + 1][k] |= reachable[i][k - 1] << answers.pairCounts[i];
        }
    }
    std::optional<std::pair<std::size_t, std::size_t>> best; // names, pairs of the first set
    long bestGap = 0;
    // k starts where the second set keeps at most 36 names, and pairs where it keeps at most 500.
    // With the strict <, a tie keeps the first found: the fewest names, then the fewest pairs in
    // the first set.
    for (std::size_t k = nameCount - std::min(nameCount, kNamesPerSet); k <= kNamesPerSet; ++k) {
        for (std::size_t pairs = rowCount - std::min(rowCount, kPairsPerSet); pairs <= kPairsPerSet;
             ++pairs) {
            const long gap = std::labs(static_cast<long>(2 * pairs) - static_cast<long>(rowCount));
            if (reachable[nameCount][k].test(pairs) && (!best || gap < bestGap)) {
                best = {k, pairs};
                bestGap = gap;
            }
        }
    }
    if (!best)
        return {};
    std::vector<bool> inFirst(nameCount, false);
    auto [names, pairs] = *best;
    // Walks the names back: when the sum is reachable without name i-1, that name goes to the
    // second set; otherwise it must be in the first, and its pairs and one name come off. The walk
    // ends at 0 names and 0 pairs.
    for (std::size_t i = nameCount; i > 0; --i) {
        if (reachable[i - 1][names].test(pairs))
            continue;
        inFirst[i - 1] = true;
        --names;
        pairs -= answers.pairCounts[i - 1];
    }
    return inFirst;
}

bool fits(const Answers &answers, const std::vector<bool> &inFirst, std::size_t rowCount)
{
    std::size_t firstPairs = 0;
    for (std::size_t i = 0; i < inFirst.size(); ++i)
        firstPairs += inFirst[i] ? answers.pairCounts[i] : 0;
    // firstPairs never exceeds rowCount, so the subtraction cannot wrap.
    return firstPairs <= kPairsPerSet && rowCount - firstPairs <= kPairsPerSet;
}

} // namespace

std::vector<ImportedSet> splitIntoSets(const std::vector<ImportRow> &rows,
                                       const std::filesystem::path &source,
                                       std::vector<Finding> &findings)
{
    if (rows.empty()) {
        findings.push_back(
            findingOf(source, kWholeFile, Severity::Error,
                      Message(QUORINTH_MESSAGE("quorinth::SetSplit",
                                               "it holds no clue and answer to import"))));
        return {};
    }
    const Answers answers = answersOf(rows);
    if (answers.names.size() > 2 * kNamesPerSet) {
        // Her way out is to split the list where it overflows: name that row.
        const int overflowRow = answers.firstLines[2 * kNamesPerSet];
        findings.push_back(findingOf(
            source, overflowRow, Severity::Error,
            Message(QUORINTH_MESSAGE("quorinth::SetSplit",
                                     "%1 different answers, and a game holds at most %2 (two "
                                     "boards of %3): split the list into files of at most %2 "
                                     "different answers each; the %4rd new answer begins at row "
                                     "%5"),
                    {std::to_string(answers.names.size()), std::to_string(2 * kNamesPerSet),
                     std::to_string(kNamesPerSet), std::to_string(2 * kNamesPerSet + 1),
                     std::to_string(overflowRow)})));
        return {};
    }
    std::vector<bool> inFirst = cutInOrder(answers, rows.size());
    // The search out of order runs only when an ordered cut leaves a set past 500 pairs; when it
    // finds nothing, the ordered cut stays and the check below reports each set that overflows.
    if (answers.names.size() > kNamesPerSet && !fits(answers, inFirst, rows.size())) {
        if (std::vector<bool> chosen = chosenToFit(answers, rows.size()); !chosen.empty())
            inFirst = std::move(chosen);
    }
    // One set when every name went into the first.
    std::vector<ImportedSet> sets(std::ranges::count(inFirst, false) > 0 ? 2 : 1);
    for (std::size_t i = 0; i < answers.names.size(); ++i) {
        ImportedSet &set = sets[inFirst[i] ? 0 : 1];
        set.names.emplace_back(answers.names[i]);
        set.nameLines.push_back(answers.firstLines[i]);
    }
    // Each row joins the set of its answer, in the rows' own order.
    for (const ImportRow &row : rows)
        sets[inFirst[answers.indexOf.at(row.answer)] ? 0 : 1].pairs.push_back(row);

    bool tooMany = false;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        if (sets[s].pairs.size() <= kPairsPerSet)
            continue;
        tooMany = true;
        findings.push_back(findingOf(
            source, kWholeFile, Severity::Error,
            Message(QUORINTH_MESSAGE("quorinth::SetSplit",
                                     "set %1 would hold %2 pairs (with %3 names); a set holds at "
                                     "most %4"),
                    {std::to_string(s + 1), std::to_string(sets[s].pairs.size()),
                     std::to_string(sets[s].names.size()), std::to_string(kPairsPerSet)})));
    }
    // Each set past 500 pairs has its own error, and then no set is returned at all.
    return tooMany ? std::vector<ImportedSet>{} : sets;
}

} // namespace quorinth
