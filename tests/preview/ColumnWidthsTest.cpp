// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ColumnWidths.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// In the third case the 50 column fits as asked and leaves 400, which the two widest share alike
// at 200 each; in the fourth the second column is held at its heading's 120, leaving 180 for the
// first; in the fifth both headings keep their 200 though together they pass the 300 available.
TEST(ColumnWidths, TheWidestAreCutAlikeToFitNeverPastTheirHeading)
{
    // Each case gives the width each column's text wants, the least its heading needs, the pixels
    // there are, and the widths fittedWidths must answer.
    const struct {
        const char *what;
        std::vector<int> wanted, least;
        int available;
        std::vector<int> widths;
    } cases[] = {
        {"all fit", {100, 50}, {20, 20}, 300, {100, 50}},
        {"the widest cut", {400, 50}, {20, 20}, 300, {250, 50}},
        {"the two widest cut alike", {400, 300, 50}, {20, 20, 20}, 450, {200, 200, 50}},
        {"a heading wider than its text", {400, 50}, {20, 120}, 300, {180, 120}},
        {"headings wider than the window", {400, 300}, {200, 200}, 300, {200, 200}},
        {"no columns", {}, {}, 300, {}},
    };
    for (const auto &table : cases) {
        SCOPED_TRACE(table.what);
        EXPECT_EQ(fittedWidths(table.wanted, table.least, table.available), table.widths);
    }
}

} // namespace
} // namespace quorinth
