// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/WrongOptions.h"

#include "content/ContentLimits.h"
#include "content/LookAlikeKey.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <tuple>

namespace quorinth
{

namespace
{

// Converted once so that comparisons with names.size() are between unsigned sizes.
constexpr auto kNamesPerSet = static_cast<std::size_t>(kNameCount);

// Moves the elements out of values in the order given, leaving values with moved-from elements, so
// the caller assigns the result back to the same vector. order must hold valid indexes of values.
template <typename Value>
std::vector<Value> reordered(std::vector<Value> &values, const std::vector<std::size_t> &order)
{
    std::vector<Value> moved;
    moved.reserve(values.size());
    for (const std::size_t index : order)
        moved.push_back(std::move(values[index]));
    return moved;
}

// In the order a player looks a name up: by its letters, whatever their capitals.
void sortNames(ImportedSet &set)
{
    std::vector<std::u32string> keys;
    for (const std::string &name : set.names)
        keys.push_back(lookAlikeKey(name));
    std::vector<std::size_t> order(set.names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The names themselves break ties between equal look-alike keys, because ranges::sort is not
    // stable and the order would otherwise vary.
    std::ranges::sort(order, [&](std::size_t a, std::size_t b) {
        return std::tie(keys[a], set.names[a]) < std::tie(keys[b], set.names[b]);
    });
    set.names = reordered(set.names, order);
    set.nameLines = reordered(set.nameLines, order);
    // All three vectors are permuted together. addWrongOptions keeps them the same length by
    // sizing optionColumns to names before it appends to each.
    set.optionColumns = reordered(set.optionColumns, order);
}

void addWrongOptions(ImportedSet &set)
{
    // Seeded with the answers' keys, so an option that looks like an answer is dropped as well.
    std::set<std::u32string> shown;
    for (const std::string &name : set.names)
        shown.insert(lookAlikeKey(name));
    set.optionColumns.assign(set.names.size(), std::nullopt);
    bool added = false;
    // Round r takes each pair's r-th option, and offered counts the pairs that still have one.
    // Starting offered at 1 enters the loop. With pairs holding 2 options and 1 option, rounds
    // offer 2, then 1, then 0, which stops the loop.
    for (std::size_t round = 0, offered = 1; offered > 0; ++round) {
        offered = 0;
        for (const ImportRow &pair : set.pairs) {
            if (round >= pair.wrongOptions.size())
                continue;
            ++offered;
            const WrongOption &option = pair.wrongOptions[round];
            // The look-alike check comes before the size check, so optionsLeftOut counts only
            // distinct options that did not fit.
            if (!shown.insert(lookAlikeKey(option.text)).second)
                continue;
            if (set.names.size() >= kNamesPerSet) {
                ++set.optionsLeftOut;
                continue;
            }
            set.names.push_back(option.text);
            set.nameLines.push_back(pair.line);
            set.optionColumns.emplace_back(option.column);
            added = true;
        }
    }
    // When nothing was added, optionColumns is emptied again; wrongOptionCount gives 0 in either
    // case.
    if (added)
        sortNames(set);
    else
        set.optionColumns.clear();
}

} // namespace

void addWrongOptions(std::vector<ImportedSet> &sets)
{
    for (ImportedSet &set : sets)
        addWrongOptions(set);
}

std::size_t wrongOptionCount(const ImportedSet &set)
{
    return static_cast<std::size_t>(
        std::ranges::count_if(set.optionColumns, [](const std::optional<std::size_t> &column) {
            return column.has_value();
        }));
}

bool offersWrongOptions(const std::vector<ImportRow> &rows)
{
    return std::ranges::any_of(rows,
                               [](const ImportRow &row) { return !row.wrongOptions.empty(); });
}

} // namespace quorinth
