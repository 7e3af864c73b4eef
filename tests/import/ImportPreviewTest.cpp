// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportPreview.h"
#include "ContentDirectory.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// What the check finds in the content made of her file is named at her file's lines, never at the
// temporary files the check read.
TEST(PreviewImport, ContentWarningsNameTheTeachersLines)
{
    const test::ContentDirectory home;
    const auto file =
        home.write("wide.csv", "Country,Capital\nFrance,Paris\nItaly,Supercalifragilistic\n"
                               "Spain,Madrid\nSpain,Madrid\n");
    const auto narrowNames = [](const std::filesystem::path &directory) {
        return checkContent(
            directory, [](const std::string &name) { return name.size() < 12; },
            [](const std::string &) { return true; });
    };
    const ImportPreview preview = previewImport(file, {}, narrowNames);
    std::vector<std::string> shown;
    for (const Finding &finding : preview.findings)
        shown.push_back(formatFinding(finding));
    const std::vector<std::string> expected{
        file.string() + ":3: warning: the name \"Supercalifragilistic\" is too wide for its button",
        file.string() + ":5: warning: the same clue as on line 4",
    };
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(playedSummary(preview), "4 clues, 3 names: one board");
}

} // namespace
} // namespace quorinth
