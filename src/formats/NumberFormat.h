// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// What a workbook's number format shows of a cell's number, as far as it tells cells apart: the
// number itself, a date, a time of day, a date with its time, or an elapsed time ("[h]:mm:ss").
// A date is written YYYY-MM-DD whatever order its format gives, so that a clue reads the same
// whichever workbook it comes from; a time keeps its format's parts: the hours, minutes and
// seconds shown, the decimals of a second and a 12-hour clock's AM or PM.
class NumberFormat
{
public:
    // The general format: the number in its shortest form.
    NumberFormat() = default;
    // Of an Excel format code ("dd/mm/yyyy", "h:mm AM/PM", "[mm]:ss"); only its first section,
    // the one for positive numbers, is looked at, and anything it does not know is taken as text
    // around the number.
    static NumberFormat ofCode(std::string_view code);
    // Of one of Excel's built-in formats by its number (14 a date, 46 "[h]:mm:ss"); the general
    // format for the others.
    static NumberFormat builtIn(int id);

    // value as the format shows it: a format of text alone shows its text for value's sign; a date
    // or time counting days since 1899-12-30 (1904-01-01 in the old Mac date system). A value too
    // far from any date or time, infinite or not a number is shown as the number.
    std::string show(double value, bool mac1904) const;

private:
    enum class Lead : std::uint8_t { Clock, ElapsedHours, ElapsedMinutes, ElapsedSeconds };
    enum class Meridiem : std::uint8_t { None, Long, Short }; // "AM/PM", "A/P"

    bool showsTime() const { return lead_ != Lead::Clock || hours_ || minutes_ || seconds_; }
    std::string elapsedTime(double value) const;
    std::string clockTime(double value, bool mac1904) const;

    bool date_ = false;
    Lead lead_ = Lead::Clock;
    bool leadPadded_ = false; // "[hh]" rather than "[h]"
    bool hours_ = false;      // of the day, after the date
    bool hoursPadded_ = false;
    bool minutes_ = false; // of the hour
    bool seconds_ = false; // of the minute
    std::uint8_t secondDecimals_ = 0;
    Meridiem meridiem_ = Meridiem::None;
    // The texts of a format of text alone ("TRUE";"TRUE";"FALSE", which LibreOffice gives a
    // boolean it saves as a number), for a positive number, a negative one and zero.
    std::vector<std::string> texts_;
};

} // namespace quorinth
