// SPDX-License-Identifier: GPL-3.0-or-later
#include "SheetCells.h"

#include "RuntimeError.h"

#include <QXmlStreamReader>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace quorinth
{

namespace
{

// Columns past these hold nothing a quiz reads; the limits keep a crafted sheet's memory small.
constexpr int kWidestSheet = 64;
// Counts the cells put with text inside the 64 columns; blank cells and those outside never count.
constexpr std::size_t kMostCells = 200'000;

} // namespace

std::string columnLetters(int column)
{
    std::string letters;
    // Letters in base 26 with no zero digit, built from the last: 28 gives 'B' from (28-1)%26,
    // then 27/26 is 1, giving 'A', so "AB". Zero or less gives an empty string.
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

std::string cellName(const std::string &sheet, int row, int column)
{
    return sheet + '!' + columnLetters(column) + std::to_string(row);
}

std::string shortestNumber(double value)
{
    char text[32];
    // to_chars with no format gives the shortest form that reads back exactly, which fits in 32
    // characters; it writes no terminator, so the string ends at result.ptr.
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    return std::string(text, result.ptr);
}

std::string dateOfSerial(double serial, bool mac1904)
{
    using namespace std::chrono;
    const sys_days epoch =
        mac1904 ? sys_days(year(1904) / January / 1) : sys_days(year(1899) / December / 30);
    // floor drops the time of day, also below zero: -0.5 is a day before the epoch. Serial 1 in
    // the 1900 system gives 1899-12-31, and serial 0 in the 1904 system 1904-01-01.
    const year_month_day date(epoch + days(static_cast<long>(std::floor(serial))));
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

SheetBuilder::SheetBuilder(const std::filesystem::path &file, std::string sheet)
    : file_(file)
    , sheet_(std::move(sheet))
{
}

void SheetBuilder::put(int row, int column, std::string text)
{
    // Empty text and columns outside 1 to 64 are dropped before counting, so they never bring the
    // limit nearer.
    if (text.empty() || column < 1 || column > kWidestSheet)
        return;
    // The count runs over the whole sheet, so the 200,001st cell with text throws, whatever its
    // row.
    if (++cells_ > kMostCells)
        throw RuntimeError::unreadable(file_, "cannot import",
                                       "its sheet " + sheet_ + " has more than " +
                                           std::to_string(kMostCells) +
                                           " cells, far more than any quiz");
    // A new record starts whenever the row differs from the last record's; this relies on rows
    // arriving in order, as a row put again after another would make a second record.
    if (records_.empty() || records_.back().line != row)
        records_.push_back({row, {}});
    std::vector<std::string> &fields = records_.back().fields;
    // Fields grow to the column put, leaving gaps empty: cells in columns 1 and 3 give {"a", "",
    // "c"}. The last field is always one just put, so no empty trailing field is kept.
    if (fields.size() < static_cast<std::size_t>(column))
        fields.resize(static_cast<std::size_t>(column));
    fields[static_cast<std::size_t>(column) - 1] = std::move(text);
}

std::vector<SourceRecord> SheetBuilder::take()
{
    // The records are moved out; the builder is not meant to be used after this.
    return std::move(records_);
}

bool readToTopElement(QXmlStreamReader &xml)
{
    while (!xml.atEnd()) {
        // Everything before the top element, such as the XML declaration, comments and processing
        // instructions, is skipped; only a DTD stops the loop with an error.
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            xml.raiseError(QStringLiteral("it declares a document type (DTD), which is refused: "
                                          "its entities could expand without end"));
            return false;
        case QXmlStreamReader::StartElement:
            return true;
        default:
            break;
        }
    }
    // At the end without any element, false is returned; a malformed document carries the reader's
    // own error.
    return false;
}

QString attributeOf(const QXmlStreamReader &xml, QStringView localName)
{
    // name() is the attribute's local name, without its prefix; the first attribute of that name
    // wins.
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        if (attribute.name() == localName)
            return attribute.value().toString();
    return {};
}

} // namespace quorinth
