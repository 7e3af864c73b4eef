// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <vector>

namespace quorinth
{

// The widths, in pixels, of a table's columns in available pixels: each as wanted (its widest
// text) when all fit; otherwise the widest are cut to one width, the largest that lets all fit,
// never below least (its heading). Columns whose least passes available together get their least.
// wanted and least have one width per column.
std::vector<int> fittedWidths(std::span<const int> wanted, std::span<const int> least,
                              int available);

} // namespace quorinth
