// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/RecordPlace.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// A message selected in the preview showed another row than the one it named. A workbook's
// messages name their cell in their sentence.
TEST(RecordPlace, IsTheRowOrCellAFindingNames)
{
    ImportSource workbook;
    workbook.file = "list";
    workbook.sheet = "Sheet 1";
    workbook.records = {{1, {"a", "b"}}, {7, {"c", "d"}}};
    ImportSource text = workbook;
    text.sheet.clear();
    const struct {
        const ImportSource &source;
        Finding finding;
        std::optional<std::size_t> record, column;
    } cases[] = {
        {workbook, {"list", kWholeFile, Severity::Error, "Sheet 1!B7: x"}, 1, 1},
        {workbook, {"list", kWholeFile, Severity::Warning, "Sheet 1 row 7: x"}, 1, {}},
        {workbook, {"list", kWholeFile, Severity::Error, "Sheet 1!B8: x"}, {}, {}},
        {workbook, {"list", kWholeFile, Severity::Error, "Sheet 1!7: x"}, {}, {}},
        {workbook, {"list", kWholeFile, Severity::Error, "Sheet 2!B7: x"}, {}, {}},
        {text, {"list", 7, Severity::Error, "x"}, 1, {}},
        // Inside a quoted cell of the row above, or of another file.
        {text, {"list", 6, Severity::Error, "x"}, {}, {}},
        {text, {"other", 7, Severity::Error, "x"}, {}, {}},
    };
    for (const auto &place : cases) {
        SCOPED_TRACE(place.finding.sentence + " at " + std::to_string(place.finding.line));
        const std::optional<RecordPlace> found = placeOf(place.source, place.finding);
        EXPECT_EQ(found ? std::optional(found->record) : std::nullopt, place.record);
        EXPECT_EQ(found ? found->column : std::nullopt, place.column);
    }
}

} // namespace
} // namespace quorinth
