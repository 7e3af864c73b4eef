// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/NumberFormat.h"

#include "formats/SheetCells.h"
#include "text/Ascii.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quorinth
{

namespace
{

// Far past any time a quiz asks for (27,000 years), and near enough that its milliseconds fit.
constexpr double kMostDays = 1e7;
constexpr long long kSecondsADay = 86'400;
constexpr long long kMillisecondsADay = kSecondsADay * 1000;

// A run of one date or time letter of a format code: "yyyy", "mm", "[h]".
struct FormatLetters {
    char letter; // y, m, d, h or s
    std::size_t count;
    bool elapsed; // in brackets
};

bool startsWithFolded(std::string_view text, std::string_view lowerWord)
{
    return text.size() >= lowerWord.size() &&
           asciiLowered(text.substr(0, lowerWord.size())) == lowerWord;
}

// What brackets hold around an elapsed unit: "h", "hh", "mm", "ss" (and not "Red" or "$-409").
bool isElapsedUnit(std::string_view inside)
{
    return !inside.empty() &&
           std::string_view("hms").find(asciiLower(inside[0])) != std::string_view::npos &&
           std::ranges::all_of(
               inside, [&inside](char c) { return asciiLower(c) == asciiLower(inside[0]); });
}

// What a format code's first section says of a date or time.
struct CodeLetters {
    std::vector<FormatLetters> runs;
    std::uint8_t secondDecimals = 0;
    std::size_t meridiem = 0; // the length of its "A/P" or "AM/PM"
};

CodeLetters lettersOf(std::string_view code)
{
    CodeLetters parts;
    std::vector<FormatLetters> &letters = parts.runs;
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = asciiLower(code[at]);
        const std::string_view rest = code.substr(at);
        if (c == ';') {
            break;
        } else if (c == '"') {
            at = code.find('"', at + 1);
            if (at == std::string_view::npos)
                break;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++at; // the character after is text, a blank as wide as it, or a fill
        } else if (c == '[') {
            const std::size_t close = code.find(']', at);
            if (close == std::string_view::npos)
                break;
            const std::string_view inside = code.substr(at + 1, close - at - 1);
            if (isElapsedUnit(inside))
                letters.push_back({asciiLower(inside[0]), inside.size(), true});
            at = close;
        } else if (startsWithFolded(rest, "am/pm") || startsWithFolded(rest, "a/p")) {
            parts.meridiem = rest[1] == '/' ? 3 : 5;
            at += parts.meridiem - 1;
        } else if (c == '.' && !letters.empty() && letters.back().letter == 's') {
            const std::size_t zeros =
                std::min(code.find_first_not_of('0', at + 1), code.size()) - at - 1;
            parts.secondDecimals = static_cast<std::uint8_t>(std::min<std::size_t>(zeros, 3));
            at += zeros;
        } else if (std::string_view("ymdhs").find(c) != std::string_view::npos) {
            std::size_t count = 1;
            while (at + count < code.size() && asciiLower(code[at + count]) == c)
                ++count;
            letters.push_back({c, count, false});
            at += count - 1;
        }
    }
    return parts;
}

std::string padded(long long number, std::size_t width)
{
    std::string text = std::to_string(number);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

// ".5", ".50": a fraction of tenths, hundredths or thousandths of a second.
std::string decimals(long long fraction, std::uint8_t digits)
{
    std::string text;
    if (digits > 0)
        text.append(1, '.').append(padded(fraction, digits));
    return text;
}

long long powerOfTen(std::uint8_t exponent)
{
    long long power = 1;
    for (std::uint8_t i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The sections of a code of text alone, colours and conditions in brackets left out; none when a
// section shows anything of the number. A fourth section is for cells of text.
std::vector<std::string> textSections(std::string_view code)
{
    std::vector<std::string> texts(1);
    for (std::size_t at = 0; at < code.size(); ++at) {
        const char c = code[at];
        if (c == ';') {
            if (texts.size() == 3)
                break;
            texts.emplace_back();
        } else if (c == '"' || c == '[') {
            const std::size_t end = code.find(c == '"' ? '"' : ']', at + 1);
            if (end == std::string_view::npos)
                return {};
            if (c == '"')
                texts.back() += code.substr(at + 1, end - at - 1);
            at = end;
        } else if (c == '\\' && at + 1 < code.size()) {
            texts.back() += code[++at];
        } else if (c == ' ' || (c & 0x80) != 0) {
            texts.back() += c;
        } else {
            return {};
        }
    }
    if (std::ranges::all_of(texts, [](const std::string &text) { return text.empty(); }))
        return {};
    return texts;
}

} // namespace

NumberFormat NumberFormat::ofCode(std::string_view code)
{
    NumberFormat format;
    format.texts_ = textSections(code);
    const CodeLetters parts = lettersOf(code);
    const std::vector<FormatLetters> &letters = parts.runs;
    format.secondDecimals_ = parts.secondDecimals;
    if (parts.meridiem > 0)
        format.meridiem_ = parts.meridiem == 3 ? Meridiem::Short : Meridiem::Long;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const FormatLetters &run = letters[i];
        // Minutes after hours or before seconds ("h:mm", "mm:ss"), a month elsewhere.
        const bool minutes =
            run.letter == 'm' &&
            (run.elapsed ||
             (run.count <= 2 && ((i > 0 && letters[i - 1].letter == 'h') ||
                                 (i + 1 < letters.size() && letters[i + 1].letter == 's'))));
        if (run.elapsed && format.lead_ == Lead::Clock) {
            format.lead_ = run.letter == 'h'   ? Lead::ElapsedHours
                           : run.letter == 'm' ? Lead::ElapsedMinutes
                                               : Lead::ElapsedSeconds;
            format.leadPadded_ = run.count > 1;
        } else if (run.letter == 'h') {
            format.hours_ = true;
            format.hoursPadded_ = run.count > 1;
        } else if (minutes) {
            format.minutes_ = true;
        } else if (run.letter == 's') {
            format.seconds_ = true;
        } else {
            format.date_ = true;
        }
    }
    return format;
}

NumberFormat NumberFormat::builtIn(int id)
{
    static constexpr std::pair<int, std::string_view> kCodes[] = {
        {14, "m/d/yyyy"},      {15, "d-mmm-yy"},      {16, "d-mmm"},     {17, "mmm-yy"},
        {18, "h:mm AM/PM"},    {19, "h:mm:ss AM/PM"}, {20, "h:mm"},      {21, "h:mm:ss"},
        {22, "m/d/yyyy h:mm"}, {45, "mm:ss"},         {46, "[h]:mm:ss"}, {47, "mm:ss.0"}};
    // East Asian dates in Excel's own locales: as a date.
    if ((id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return ofCode("yyyy-mm-dd");
    const auto known = std::ranges::find(kCodes, id, &std::pair<int, std::string_view>::first);
    return known == std::end(kCodes) ? NumberFormat() : ofCode(known->second);
}

std::string NumberFormat::show(double value, bool mac1904) const
{
    if (!texts_.empty())
        return value < 0 && texts_.size() > 1    ? texts_[1]
               : value == 0 && texts_.size() > 2 ? texts_[2]
                                                 : texts_[0];
    if (!showsTime())
        return date_ ? dateOfSerial(value, mac1904) : shortestNumber(value);
    if (!std::isfinite(value) || std::abs(value) > kMostDays)
        return shortestNumber(value);
    return lead_ == Lead::Clock ? clockTime(value, mac1904) : elapsedTime(value);
}

// Rounded to the last decimal shown, as a duration is ("0:00:41" for 40.6 seconds).
std::string NumberFormat::elapsedTime(double value) const
{
    const long long scale = powerOfTen(secondDecimals_);
    const long long units = std::llround(value * static_cast<double>(kSecondsADay * scale));
    const long long seconds = std::abs(units) / scale;
    const long long lead = lead_ == Lead::ElapsedHours     ? seconds / 3600
                           : lead_ == Lead::ElapsedMinutes ? seconds / 60
                                                           : seconds;
    std::string text(units < 0 ? "-" : "");
    text += padded(lead, leadPadded_ ? 2 : 1);
    if (lead_ == Lead::ElapsedHours && minutes_)
        text.append(1, ':').append(padded(seconds / 60 % 60, 2));
    if (lead_ != Lead::ElapsedSeconds && seconds_)
        text += ':' + padded(seconds % 60, 2);
    return text + decimals(std::abs(units) % scale, secondDecimals_);
}

// Rounded to the millisecond, then cut to what is shown, as a clock is: 23:59:59.9 is not yet
// the next day.
std::string NumberFormat::clockTime(double value, bool mac1904) const
{
    const long long milliseconds = std::llround(value * static_cast<double>(kMillisecondsADay));
    const long long day = milliseconds / kMillisecondsADay - (milliseconds % kMillisecondsADay < 0);
    const long long ofDay = milliseconds - day * kMillisecondsADay;
    const long long seconds = ofDay / 1000;
    std::string text;
    if (date_) {
        const std::optional<std::string> date = dateOfDay(day, mac1904);
        if (!date)
            return shortestNumber(value);
        text = *date + ' ';
    }
    const long long hour = seconds / 3600;
    std::string_view separator;
    if (hours_) {
        text +=
            padded(meridiem_ == Meridiem::None ? hour : (hour + 11) % 12 + 1, hoursPadded_ ? 2 : 1);
        separator = ":";
    }
    if (minutes_) {
        text += separator;
        text += padded(seconds / 60 % 60, 2);
        separator = ":";
    }
    if (seconds_) {
        text += separator;
        text += padded(seconds % 60, 2) +
                decimals(ofDay % 1000 / (1000 / powerOfTen(secondDecimals_)), secondDecimals_);
    }
    if (meridiem_ != Meridiem::None) {
        const std::string_view half = hour < 12 ? "AM" : "PM";
        text += ' ';
        text += meridiem_ == Meridiem::Short ? half.substr(0, 1) : half;
    }
    return text;
}

} // namespace quorinth
