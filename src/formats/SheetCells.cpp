// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/SheetCells.h"

#include "formats/ImportRefusal.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace quorinth
{

namespace
{

// The limits keep a crafted sheet's memory small. The text is capped as the parts a workbook's
// cells are read from are (when unpacked), at far more than a quiz of 1,000 rows holds.
constexpr std::size_t kMostCells = 200'000;
constexpr std::size_t kMostText = 32 << 20;
// More days than lie between 0001-01-01 and 9999-12-31, and few enough for any calendar type.
constexpr long long kMostDays = 4'000'000;

// As many significant digits as a spreadsheet keeps of a number.
constexpr int kShownDigits = 15;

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

} // namespace

std::string shortestNumber(double value)
{
    // Written out in full between these, as a sheet's general format shows numbers (a million is
    // 1000000, never 1e+06); past them the 15 digits kept need an exponent.
    const double size = std::abs(value);
    const bool fixed = size == 0 || (size >= 1e-7 && size < 1e15);
    char text[32];
    // A sheet keeps 15 digits: 0.1 + 0.2 shows as 0.3, not as the double's 0.30000000000000004.
    auto rounded = std::to_chars(std::begin(text), std::end(text), value);
    if (significantDigits(std::string_view(text, rounded.ptr)) > kShownDigits) {
        rounded = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general,
                                kShownDigits);
        std::from_chars(text, rounded.ptr, value);
    }
    const auto result =
        fixed
            ? std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed)
            : std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific);
    return std::string(text, result.ptr);
}

std::optional<std::string> dateOfDay(long long day, bool mac1904)
{
    using namespace std::chrono;
    if (day < -kMostDays || day > kMostDays)
        return std::nullopt;
    const sys_days epoch =
        mac1904 ? sys_days(year(1904) / January / 1) : sys_days(year(1899) / December / 30);
    const year_month_day date(epoch + days(static_cast<long>(day)));
    if (date.year() < year(1) || date.year() > year(9999))
        return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string dateOfSerial(double serial, bool mac1904)
{
    if (!std::isfinite(serial) || std::abs(serial) > static_cast<double>(kMostDays))
        return shortestNumber(serial);
    return dateOfDay(static_cast<long long>(std::floor(serial)), mac1904)
        .value_or(shortestNumber(serial));
}

TextBudget::TextBudget(const std::filesystem::path &file)
    : file_(file)
    , left_(kMostText)
{
}

void TextBudget::require(std::size_t bytes, std::size_t copies) const
{
    if (copies > 0 && bytes > left_ / copies)
        throw cannotImport(file_, Message(QUORINTH_MESSAGE("quorinth::SheetCells",
                                                           "its cells add up to more than %1 MiB "
                                                           "of text, far more than any quiz: it "
                                                           "is too large to import"),
                                          {std::to_string(kMostText >> 20)}));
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
        throw cannotImport(file_, Message(QUORINTH_MESSAGE("quorinth::SheetCells",
                                                           "its sheet %1 has more than %2 cells, "
                                                           "far more than any quiz"),
                                          {sheet_, std::to_string(kMostCells)}));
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
