// SPDX-License-Identifier: GPL-3.0-or-later
#include "SetSplit.h"

#include "ContentLimits.h"

#include <cstdlib>
#include <map>

namespace quorinth
{

namespace
{

constexpr auto kNamesPerSet = static_cast<std::size_t>(kNameCount);
constexpr auto kPairsPerSet = static_cast<std::size_t>(kMaxPairs);

struct Answers {
    std::vector<std::string> names;
    std::vector<int> firstLines;
    std::vector<std::size_t> pairCounts;
    std::map<std::string, std::size_t> indexOf;
};

Answers answersOf(const std::vector<ImportRow> &rows)
{
    Answers answers;
    for (const ImportRow &row : rows) {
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

// The number of names in the first set: all of them up to 36; otherwise the cut that leaves
// both sets' pair counts closest, the first the larger on a tie.
std::size_t firstSetSize(const Answers &answers, std::size_t rowCount)
{
    const std::size_t nameCount = answers.names.size();
    if (nameCount <= kNamesPerSet)
        return nameCount;
    std::size_t best = kNamesPerSet;
    long bestGap = static_cast<long>(rowCount);
    std::size_t firstPairs = 0;
    for (std::size_t cut = 1; cut <= kNamesPerSet; ++cut) {
        firstPairs += answers.pairCounts[cut - 1];
        const long gap = std::labs(static_cast<long>(2 * firstPairs) - static_cast<long>(rowCount));
        if (nameCount - cut <= kNamesPerSet && gap <= bestGap) {
            best = cut;
            bestGap = gap;
        }
    }
    return best;
}

} // namespace

std::vector<ImportedSet> splitIntoSets(const std::vector<ImportRow> &rows,
                                       const std::filesystem::path &source,
                                       std::vector<Finding> &findings)
{
    if (rows.empty()) {
        findings.push_back({source, 0, Severity::Error, "it holds no clue and answer to import"});
        return {};
    }
    const Answers answers = answersOf(rows);
    if (answers.names.size() > 2 * kNamesPerSet) {
        findings.push_back({source, 0, Severity::Error,
                            std::to_string(answers.names.size()) +
                                " different answers; two sets hold at most " +
                                std::to_string(2 * kNamesPerSet) + " names, " +
                                std::to_string(kNamesPerSet) + " each"});
        return {};
    }
    const std::size_t cut = firstSetSize(answers, rows.size());
    std::vector<ImportedSet> sets(cut < answers.names.size() ? 2 : 1);
    for (std::size_t i = 0; i < answers.names.size(); ++i) {
        ImportedSet &set = sets[i < cut ? 0 : 1];
        set.names.push_back(answers.names[i]);
        set.nameLines.push_back(answers.firstLines[i]);
    }
    for (const ImportRow &row : rows)
        sets[answers.indexOf.at(row.answer) < cut ? 0 : 1].pairs.push_back(row);

    bool tooMany = false;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        if (sets[s].pairs.size() <= kPairsPerSet)
            continue;
        tooMany = true;
        findings.push_back({source, 0, Severity::Error,
                            "set " + std::to_string(s + 1) + " would hold " +
                                std::to_string(sets[s].pairs.size()) + " pairs (with " +
                                std::to_string(sets[s].names.size()) +
                                " names); a set holds at most " + std::to_string(kPairsPerSet)});
    }
    return tooMany ? std::vector<ImportedSet>{} : sets;
}

} // namespace quorinth
