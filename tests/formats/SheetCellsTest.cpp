// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SheetCells.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quorinth
{
namespace
{

struct ShownNumber {
    const char *code; // the cell's number format
    double serial;
    const char *shown;
    bool mac1904 = false;
};

// A number shows as its format says, in one form for dates and times whatever the format's order
// and separators; letters that are text in a format never make it a date.
TEST(SheetCells, NumbersShowAsTheirFormatSays)
{
    const ShownNumber numbers[] = {
        {"General", 0.1 + 0.2, "0.3"},
        {"General", 1.0 / 3, "0.333333333333333"},
        {"General", 299792.458, "299792.458"},
        {"General", 123456789012345678.0, "1.23456789012346e+17"},
        {"0.00", 25404, "25404"},
        {"\"Day\" 0", 5, "5"},
        {"[Red]0.0;[Blue]-0.0", 5, "5"},
        {"yyyy\\-mm\\-dd", 25404, "1969-07-20"},
        {"m/d/yyyy", 25404.75, "1969-07-20"},
        {"[$-409]d-mmm-yy", 25404, "1969-07-20"},
        {"d-mmm", 23942, "1969-07-20", true},
        {"hh:mm:ss", 0.4375, "10:30:00"},
        {"h:mm AM/PM", 0.9375, "22:30"},
        {"mm:ss", 61.0 / 86400, "01:01"},
        {"[h]:mm:ss", 703115.0 / 86400, "195:18:35"},
        {"[mm]:ss", 0.0625, "90:00"},
        {"[h]:mm", -0.5, "-12:00"},
        // Rounded to the second, which carries into the next day.
        {"yyyy-mm-dd hh:mm", 25404.999999, "1969-07-21 00:00"},
        // LibreOffice's format for a boolean's value.
        {"\"TRUE\";\"TRUE\";\"FALSE\"", 1, "TRUE"},
        {"\"TRUE\";\"TRUE\";\"FALSE\"", 0, "FALSE"},
        {"[Red]\"Yes\";\"No\"", -2, "No"},
        {"hh:mm", std::nan(""), "nan"},
        {"yyyy-mm-dd hh:mm", 1e300, "1e+300"},
    };
    for (const ShownNumber &number : numbers) {
        SCOPED_TRACE(number.code);
        EXPECT_EQ(numberAsShown(number.serial, numberFormat(number.code), number.mac1904),
                  number.shown);
    }
}

} // namespace
} // namespace quorinth
