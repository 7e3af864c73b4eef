// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SheetCells.h"

#include "formats/ImportRefusal.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace quorinth
{

namespace
{

// The limits keep a crafted sheet's memory small. The text is capped as the parts a workbook's
// cells are read from are (when unpacked), at far more than a quiz of 1,000 rows holds.
constexpr std::size_t kMostCells = 200'000;
constexpr std::size_t kMostText = 32 << 20;
// More days than lie between 0001-01-01 and 9999-12-31, and few enough for any calendar type.
constexpr double kMostDays = 4e6;
// As many significant digits as a spreadsheet keeps of a number.
constexpr int kShownDigits = 15;
constexpr long long kSecondsInADay = 24 * 60 * 60;

// The significant digits of a number as to_chars writes it ("0.0120" has 2, "1.5e+20" 2).
int significantDigits(std::string_view number)
{
    std::string digits;
    for (const char c : number.substr(0, number.find('e')))
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// The date days after the epoch, or none when it is no date of a four-digit year.
std::optional<std::string> isoDate(long days, bool mac1904)
{
    using namespace std::chrono;
    const sys_days epoch =
        mac1904 ? sys_days(year(1904) / January / 1) : sys_days(year(1899) / December / 30);
    const year_month_day date(epoch + std::chrono::days(days));
    if (date.year() < year(1) || date.year() > year(9999))
        return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of the word at code[at], in any case, of the words whose letters are no date or
// time part; 0 when none is there.
std::size_t wordAt(std::string_view code, std::size_t at)
{
    for (const std::string_view word : {"general", "am/pm", "a/p"}) {
        if (code.size() - at >= word.size() &&
            std::equal(word.begin(), word.end(), code.begin() + static_cast<long>(at),
                       [](char a, char b) { return a == lowered(b); }))
            return word.size();
    }
    return 0;
}

std::string padded(long long value, int digits = 2)
{
    std::string text = std::to_string(value);
    if (text.size() < static_cast<std::size_t>(digits))
        text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

// The clock parts that format shows, two digits each, joined by ':'.
std::string clockText(long long secondsOfDay, const NumberFormat &format)
{
    std::string text;
    const auto add = [&text](bool shown, long long value) {
        if (!shown)
            return;
        if (!text.empty())
            text += ':';
        text += padded(value);
    };
    add(format.hours, secondsOfDay / 3600);
    add(format.minutes, secondsOfDay / 60 % 60);
    add(format.seconds, secondsOfDay % 60);
    return text;
}

// "[h]:mm:ss": the bracketed unit counts the whole time, the parts after it what is left.
std::string elapsedText(long long seconds, const NumberFormat &format)
{
    const long long whole = seconds < 0 ? -seconds : seconds;
    const long long unit = format.elapsed == 'h' ? 3600 : format.elapsed == 'm' ? 60 : 1;
    std::string text = padded(whole / unit, format.elapsedDigits);
    if (format.elapsed == 'h' && format.minutes)
        text += ':' + padded(whole / 60 % 60);
    if (format.elapsed != 's' && format.seconds)
        text += ':' + padded(whole % 60);
    return seconds < 0 ? '-' + text : text;
}

// The sections of a code of text alone ("TRUE";"TRUE";"FALSE"), colours and conditions in
// brackets left out; none when a section shows anything of the number. A fourth section is for
// cells of text.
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

std::string shortestNumber(double value)
{
    char text[32];
    auto result = std::to_chars(std::begin(text), std::end(text), value);
    if (significantDigits(std::string_view(text, result.ptr)) > kShownDigits)
        result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general,
                               kShownDigits);
    return std::string(text, result.ptr);
}

std::string dateOfSerial(double serial, bool mac1904)
{
    if (!std::isfinite(serial) || std::abs(serial) > kMostDays)
        return shortestNumber(serial);
    return isoDate(static_cast<long>(std::floor(serial)), mac1904).value_or(shortestNumber(serial));
}

NumberFormat numberFormat(std::string_view code)
{
    NumberFormat format;
    // The date and time letters in order, a run of one letter ("yyyy") once; 'n' is a minute
    // that brackets make sure of.
    std::string units;
    for (std::size_t at = 0; at < code.size() && code[at] != ';'; ++at) {
        const char c = lowered(code[at]);
        if (c == '"') {
            at = code.find('"', at + 1);
            if (at == std::string_view::npos)
                break;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++at;
        } else if (c == '[') {
            const std::size_t end = code.find(']', at);
            if (end == std::string_view::npos)
                break;
            const std::string_view inside = code.substr(at + 1, end - at - 1);
            const char unit = inside.empty() ? 0 : lowered(inside[0]);
            if ((unit == 'h' || unit == 'm' || unit == 's') &&
                std::ranges::all_of(inside, [unit](char c) { return lowered(c) == unit; })) {
                format.elapsed = unit;
                format.elapsedDigits = static_cast<int>(std::min<std::size_t>(inside.size(), 4));
                units += unit == 'm' ? 'n' : unit;
            }
            at = end;
        } else if (const std::size_t word = wordAt(code, at)) {
            at += word - 1;
        } else if (c == 'y' || c == 'd' || c == 'm' || c == 'h' || c == 's') {
            while (at + 1 < code.size() && lowered(code[at + 1]) == c)
                ++at;
            units += c;
        }
    }
    format.texts = textSections(code);
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char unit = units[i];
        const bool minute =
            unit == 'n' || (unit == 'm' && ((i > 0 && units[i - 1] == 'h') ||
                                            (i + 1 < units.size() && units[i + 1] == 's')));
        format.date = format.date || unit == 'y' || unit == 'd' || (unit == 'm' && !minute);
        format.hours = format.hours || unit == 'h';
        format.minutes = format.minutes || minute;
        format.seconds = format.seconds || unit == 's';
    }
    return format;
}

std::string_view excelBuiltInFormat(int id)
{
    switch (id) {
    case 14:
        return "m/d/yyyy";
    case 15:
        return "d-mmm-yy";
    case 16:
        return "d-mmm";
    case 17:
        return "mmm-yy";
    case 18:
        return "h:mm AM/PM";
    case 19:
        return "h:mm:ss AM/PM";
    case 20:
        return "h:mm";
    case 21:
        return "h:mm:ss";
    case 22:
        return "m/d/yyyy h:mm";
    case 45:
        return "mm:ss";
    case 46:
        return "[h]:mm:ss";
    case 47:
        return "mm:ss.0";
    default:
        // The East Asian editions' dates.
        return (id >= 27 && id <= 36) || (id >= 50 && id <= 58) ? "yyyy-mm-dd" : "General";
    }
}

std::string numberAsShown(double serial, const NumberFormat &format, bool mac1904)
{
    const std::vector<std::string> &texts = format.texts;
    if (!texts.empty())
        return serial < 0 && texts.size() > 1    ? texts[1]
               : serial == 0 && texts.size() > 2 ? texts[2]
                                                 : texts[0];
    const bool time = format.hours || format.minutes || format.seconds;
    if ((!format.date && !time) || !std::isfinite(serial) || std::abs(serial) > kMostDays)
        return shortestNumber(serial);
    if (!time)
        return dateOfSerial(serial, mac1904);
    // Rounded to the second shown, which may carry into the next day.
    const long long seconds = std::llround(serial * kSecondsInADay);
    if (format.elapsed && !format.date)
        return elapsedText(seconds, format);
    const long long days = seconds / kSecondsInADay - (seconds % kSecondsInADay < 0 ? 1 : 0);
    const std::string clock = clockText(seconds - days * kSecondsInADay, format);
    if (!format.date)
        return clock;
    const std::optional<std::string> date = isoDate(static_cast<long>(days), mac1904);
    return date ? *date + ' ' + clock : shortestNumber(serial);
}

TextBudget::TextBudget(const std::filesystem::path &file)
    : file_(file)
    , left_(kMostText)
{
}

void TextBudget::require(std::size_t bytes, std::size_t copies) const
{
    if (copies > 0 && bytes > left_ / copies)
        throw cannotImport(file_, "its cells add up to more than " +
                                      std::to_string(kMostText >> 20) +
                                      " MiB of text, far more than any quiz: it is too "
                                      "large to import");
}

void TextBudget::spend(std::size_t bytes)
{
    require(bytes);
    left_ -= bytes;
}

SheetBuilder::SheetBuilder(const std::filesystem::path &file, std::string sheet, TextBudget &budget)
    : file_(file)
    , sheet_(std::move(sheet))
    , budget_(budget)
{
}

void SheetBuilder::put(int row, int column, std::string_view text)
{
    if (text.empty() || column < 1 || column > kWidestSheet)
        return;
    if (++cells_ > kMostCells)
        throw cannotImport(file_, "its sheet " + sheet_ + " has more than " +
                                      std::to_string(kMostCells) +
                                      " cells, far more than any quiz");
    budget_.spend(text.size() + TextBudget::kEntry);
    if (records_.empty() || records_.back().line != row)
        records_.push_back({row, {}});
    std::vector<std::string> &fields = records_.back().fields;
    if (fields.size() < static_cast<std::size_t>(column))
        fields.resize(static_cast<std::size_t>(column));
    fields[static_cast<std::size_t>(column) - 1] = text;
}

std::vector<SourceRecord> SheetBuilder::take()
{
    return std::move(records_);
}

} // namespace quorinth
