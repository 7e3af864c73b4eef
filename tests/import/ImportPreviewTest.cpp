// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportPreview.h"
#include "support/ContentDirectory.h"
#include "support/ContentText.h"
#include "support/WorkbookFiles.h"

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

struct HostileList {
    const char *what;
    std::string name;
    std::string bytes;
    bool plays;
    ImportOptions options = {};
};

void PrintTo(const HostileList &list, std::ostream *out)
{
    *out << list.what;
}

std::string rowsOf(int rows, std::size_t clueBytes)
{
    std::string text;
    for (int row = 1; row <= rows; ++row)
        text += std::to_string(row) + std::string(clueBytes, 'x') + ",Answer " +
                std::to_string(row % 30) + "\n";
    return text;
}

// Rows whose clue is the shared string 0 and a number, and whose answer is one of 30.
std::string sharedRows(int rows)
{
    std::string data;
    for (int row = 1; row <= rows; ++row)
        data += "<row r=\"" + std::to_string(row) + "\"><c t=\"s\"><v>0</v></c><c><v>" +
                std::to_string(row % 30) + "</v></c></row>";
    return data;
}

class CheckAndImport : public ::testing::TestWithParam<HostileList>
{
};

// The preview enabled Play for content the import then refused: a finding about a whole written
// file was dropped.
TEST_P(CheckAndImport, AgreeOnEveryFinding)
{
    const test::ContentDirectory home;
    const auto file = home.write(GetParam().name, GetParam().bytes);
    const auto check = [](const std::filesystem::path &directory) {
        return checkContent(directory, test::fitsAnywhere, test::fitsAnywhere);
    };

    const ImportPreview preview = previewImport(file, GetParam().options, check);
    const ImportReport report =
        importContent(file, home.path() / "quiz", GetParam().options, check);

    EXPECT_EQ(countOf(preview.findings, Severity::Error),
              countOf(report.findings, Severity::Error));
    EXPECT_EQ(countOf(preview.findings, Severity::Warning),
              countOf(report.findings, Severity::Warning));
    EXPECT_EQ(playedSummary(preview).starts_with("Nothing"), !GetParam().plays);
    EXPECT_EQ(report.outcome == ImportOutcome::Written, GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, CheckAndImport,
    ::testing::Values(
        HostileList{"a list the game plays", "list.csv", rowsOf(40, 10), true},
        HostileList{"clues past the largest content file", "list.csv", rowsOf(400, 12'000), false},
        HostileList{"columns chosen far past the table",
                    "list.csv",
                    rowsOf(3, 5),
                    false,
                    {.columns = ColumnChoice{0, kMostColumns - 1}}},
        HostileList{"a clue twice", "list.csv",
                    "Capital of Spain,Madrid\nCapital of Spain,Madrid\n", true},
        // A small workbook whose one shared string makes clues past the largest content file.
        HostileList{"a shared string in every clue", "book.xlsx",
                    xlsxWith(sharedRows(400),
                             "<sst><si><t>" + std::string(12'000, 'x') + "</t></si></sst>"),
                    false},
        HostileList{"a shared string it does not have", "book.xlsx",
                    xlsxWith("<row r=\"1\"><c t=\"s\"><v>7</v></c><c t=\"inlineStr\"><is><t>"
                             "a</t></is></c></row>"),
                    false}));

} // namespace
} // namespace quorinth
