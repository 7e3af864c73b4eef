// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quorinth
{
namespace
{

struct ShownNumber {
    const char *code; // or "#46", a built-in format by its number
    double value;
    const char *shown;
};

void PrintTo(const ShownNumber &number, std::ostream *out)
{
    *out << number.code << " of " << number.value;
}

class NumberFormats : public ::testing::TestWithParam<ShownNumber>
{
};

// What LibreOffice shows of each, but with dates written YYYY-MM-DD.
TEST_P(NumberFormats, ShowTheCellAsTheSheetDoes)
{
    const std::string code = GetParam().code;
    const NumberFormat format = code.starts_with('#')
                                    ? NumberFormat::builtIn(std::stoi(code.substr(1)))
                                    : NumberFormat::ofCode(code);
    EXPECT_EQ(format.show(GetParam().value, false), GetParam().shown);
}

constexpr double kMarathon = 10.6320601851852; // 255:10:10
constexpr double kLesson = 44197.4236111111;   // 2021-01-01 10:10, a hair before

INSTANTIATE_TEST_SUITE_P(
    DatesAndTimes, NumberFormats,
    ::testing::Values(
        // Elapsed times, rounded to the second; the leading unit grows past a day or an hour.
        ShownNumber{"[h]:mm:ss", kMarathon, "255:10:10"},
        ShownNumber{"[hh]:mm:ss", 40.6 / 86400, "00:00:41"},
        ShownNumber{"[mm]:ss", kMarathon, "15310:10"}, ShownNumber{"[ss]", kMarathon, "918610"},
        ShownNumber{"[h]:mm", kMarathon + 30.0 / 86400, "255:10"},
        ShownNumber{"[h]:mm:ss", -0.5, "-12:00:00"}, ShownNumber{"#46", kMarathon, "255:10:10"},
        // Times of day and dates with their time: cut to what is shown, never the next day.
        ShownNumber{"#22", kLesson, "2021-01-01 10:10"},
        ShownNumber{"yyyy-mm-dd hh:mm:ss", 44197.0, "2021-01-01 00:00:00"},
        ShownNumber{"h:mm:ss", 0.99999999, "23:59:59"}, ShownNumber{"#18", 0.0, "12:00 AM"},
        ShownNumber{"hh:mm AM/PM", kMarathon, "03:10 PM"}, ShownNumber{"h:mm A/P", 0.5, "12:00 P"},
        ShownNumber{"hh:mm:ss.00", 40.6 / 86400, "00:00:40.60"},
        ShownNumber{"#47", kMarathon, "10:10.0"}, ShownNumber{"#45", kMarathon, "10:10"},
        // Dates hide their time; "m" after hours or before seconds is minutes, else a month.
        ShownNumber{"dd/mm/yyyy", kLesson, "2021-01-01"},
        ShownNumber{"mmm-yy", kLesson, "2021-01-01"},
        ShownNumber{"m/d/yyyy h:mm", 25404.5, "1969-07-20 12:00"},
        // Letters in quotes, escaped or in brackets show no date or time.
        ShownNumber{"0.0\" h\"", kMarathon, "10.6320601851852"},
        ShownNumber{"[Red]0\\s", 2.5, "2.5"}, ShownNumber{"General", kMarathon, "10.6320601851852"},
        // Numbers in full, as the general format shows them, but for the very large or small.
        ShownNumber{"General", 1e6, "1000000"}, ShownNumber{"General", 1e-7, "0.0000001"},
        ShownNumber{"General", 2.5e21, "2.5e+21"},
        // The 15 significant digits a spreadsheet keeps.
        ShownNumber{"General", 0.1 + 0.2, "0.3"}, ShownNumber{"General", 0.0, "0"},
        ShownNumber{"General", 1.0 / 3, "0.333333333333333"},
        ShownNumber{"General", 123456789012345678.0, "1.23456789012346e+17"},
        // A format of text alone, as LibreOffice gives a boolean it saves as a number.
        ShownNumber{"\"TRUE\";\"TRUE\";\"FALSE\"", 1, "TRUE"},
        ShownNumber{"\"TRUE\";\"TRUE\";\"FALSE\"", 0, "FALSE"},
        ShownNumber{"[Red]\"Yes\";\"No\"", -2, "No"},
        // Past any date or time: the number.
        ShownNumber{"yyyy-mm-dd hh:mm", 3e6, "3000000"}, ShownNumber{"[h]:mm", 1e300, "1e+300"},
        ShownNumber{"[h]:mm", NAN, "nan"}));

} // namespace
} // namespace quorinth
