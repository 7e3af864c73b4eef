// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ColumnWidths.h"

#include <algorithm>
#include <numeric>

namespace quorinth
{

std::vector<int> fittedWidths(std::span<const int> wanted, std::span<const int> least,
                              int available)
{
    const auto cutTo = [&](int cut) {
        std::vector<int> widths(wanted.size());
        for (std::size_t column = 0; column < wanted.size(); ++column)
            widths[column] = std::max(least[column], std::min(wanted[column], cut));
        return widths;
    };
    const auto total = [](const std::vector<int> &widths) {
        return std::accumulate(widths.begin(), widths.end(), 0L);
    };
    // The total grows with the cut: the largest cut that fits is found by halving.
    int fits = 0;
    int tooWide = wanted.empty() ? 1 : *std::ranges::max_element(wanted) + 1;
    if (total(cutTo(tooWide)) <= available)
        return cutTo(tooWide);
    while (tooWide - fits > 1) {
        const int cut = fits + (tooWide - fits) / 2;
        (total(cutTo(cut)) <= available ? fits : tooWide) = cut;
    }
    return cutTo(fits);
}

} // namespace quorinth
