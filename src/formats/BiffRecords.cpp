// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/BiffRecords.h"
#include "formats/ImportRefusal.h"

#include "text/RuntimeError.h"

#include <algorithm>
#include <bit>

namespace quorinth
{

namespace
{

// Every record begins with a 4-byte header: a 16-bit type, then a 16-bit length of its data, both
// little-endian.
constexpr std::size_t kHeader = 4;

// Encodes one code point as 1 to 4 bytes according to its range. For example, U+00E9 gives
// 0xC0|0x03 = 0xC3 and then 0x80|0x29 = 0xA9.
void appendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Joins surrogate pairs into one code point. Any surrogate outside a valid pair becomes U+FFFD.
// The reserve guesses one byte per unit.
std::string utf8Of(std::u16string_view units)
{
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. ++i uses up
            // the low half.
            appendUtf8(text, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            appendUtf8(text, 0xFFFD);
        } else {
            appendUtf8(text, unit);
        }
    }
    return text;
}

} // namespace

// For example, the bytes 0x3C 0x00 give 0x003C. The caller must make sure two bytes are there.
std::uint16_t biffWord(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                      static_cast<unsigned char>(bytes[at + 1]) << 8);
}

BiffStream::BiffStream(std::string_view stream, const std::filesystem::path &file)
    : stream_(stream)
    , file_(file)
{
}

void BiffStream::seek(std::size_t offset)
{
    // An offset equal to the size is allowed; the next call to next then throws.
    if (offset > stream_.size())
        damaged(offset_, Message(QUORINTH_MESSAGE("quorinth::BiffRecords",
                                                  "a sheet is said to begin past the end")));
    offset_ = offset;
}

BiffRecord BiffStream::next()
{
    // offset_ never passes the size, so this subtraction cannot wrap.
    if (stream_.size() - offset_ < kHeader)
        damaged(offset_, Message(QUORINTH_MESSAGE("quorinth::BiffRecords",
                                                  "it ends in the middle of a record")));
    const std::size_t length = biffWord(stream_, offset_ + 2);
    // Compares against the space left rather than adding to offset_, so a large length cannot
    // overflow the sum.
    if (stream_.size() - offset_ - kHeader < length)
        damaged(offset_,
                Message(QUORINTH_MESSAGE("quorinth::BiffRecords", "a record is cut short")));
    // data views the stream's own bytes, so it stays valid only while those bytes live.
    const BiffRecord record{biffWord(stream_, offset_), stream_.substr(offset_ + kHeader, length),
                            offset_};
    offset_ += kHeader + length;
    return record;
}

bool BiffStream::nextIs(std::uint16_t type) const
{
    // Never throws: it is false when less than a header is left.
    return stream_.size() - offset_ >= kHeader && biffWord(stream_, offset_) == type;
}

void BiffStream::damaged(std::size_t offset, const Message &what) const
{
    throw cannotImport(file_, Message(QUORINTH_MESSAGE("quorinth::BiffRecords",
                                                       "it is damaged: %1 (byte %2 of its "
                                                       "workbook)"),
                                      {what, std::to_string(offset)}));
}

BiffFields::BiffFields(BiffStream &stream, const BiffRecord &record)
    : stream_(stream)
    , record_(record)
{
}

void BiffFields::nextRecord()
{
    // The error names the offset of the record being read, not of the missing continuation.
    if (!stream_.nextIs(biff::kContinue))
        stream_.damaged(record_.offset,
                        Message(QUORINTH_MESSAGE("quorinth::BiffRecords",
                                                 "a record is shorter than its contents")));
    record_ = stream_.next();
    at_ = 0;
}

std::string_view BiffFields::take(std::size_t count)
{
    // A while, so that empty CONTINUE records are skipped. nextRecord throws when none follows, so
    // take never returns nothing.
    while (at_ == record_.data.size())
        nextRecord();
    // May return fewer than count bytes when the record ends first, so callers loop.
    const std::string_view bytes = record_.data.substr(at_, count);
    at_ += bytes.size();
    return bytes;
}

std::uint8_t BiffFields::byte()
{
    return static_cast<std::uint8_t>(take(1)[0]);
}

std::uint16_t BiffFields::word()
{
    // The low byte is read in a statement of its own, so the order of reads is fixed, and a word
    // split between records still comes out right.
    const std::uint16_t low = byte();
    return static_cast<std::uint16_t>(low | byte() << 8);
}

std::uint32_t BiffFields::doubleWord()
{
    const std::uint32_t low = word();
    return low | static_cast<std::uint32_t>(word()) << 16;
}

double BiffFields::number()
{
    const std::uint64_t low = doubleWord();
    // Eight little-endian bytes reinterpreted as the double's bit pattern.
    return std::bit_cast<double>(low | static_cast<std::uint64_t>(doubleWord()) << 32);
}

void BiffFields::skip(std::size_t bytes)
{
    // Each take returns at least one byte, so the loop always ends or throws.
    while (bytes > 0)
        bytes -= take(bytes).size();
}

std::string BiffFields::bytes(std::size_t count)
{
    std::string text;
    while (text.size() < count)
        text += take(count - text.size());
    return text;
}

bool BiffFields::atEnd()
{
    // At the end of the data, a following CONTINUE record is moved into. The result is true only
    // when no data is left and no continuation follows.
    while (at_ == record_.data.size() && stream_.nextIs(biff::kContinue))
        nextRecord();
    return at_ == record_.data.size();
}

std::string BiffFields::unicodeString(bool shortCount)
{
    // The header comes in this order: count, flags, then a run count if flag 0x08 is set, and a
    // phonetic size if 0x04 is set. Bit 0x01 chooses wide characters.
    const std::size_t count = shortCount ? byte() : word();
    const std::uint8_t flags = byte();
    bool wide = (flags & 0x01) != 0;
    const std::size_t runs = (flags & 0x08) != 0 ? word() : 0;
    const std::size_t phonetic = (flags & 0x04) != 0 ? doubleWord() : 0;
    std::u16string units;
    units.reserve(count);
    while (units.size() < count) {
        if (at_ == record_.data.size()) {
            // Characters carried on into a CONTINUE record start with their width again.
            nextRecord();
            // A continuation opens with a flags byte of its own; only its width bit is used.
            wide = (byte() & 0x01) != 0;
            continue;
        }
        const std::string_view bytes = record_.data.substr(at_);
        const std::size_t width = wide ? 2 : 1;
        // Only whole characters are taken. Five bytes of wide text give 2 characters; the odd byte
        // left then gives taken 0 on the next pass, and that throws.
        const std::size_t taken = std::min(count - units.size(), bytes.size() / width);
        if (taken == 0)
            stream_.damaged(record_.offset,
                            Message(QUORINTH_MESSAGE("quorinth::BiffRecords",
                                                     "a character is split between records")));
        // A wide unit is a little-endian pair of bytes; a narrow byte is the UTF-16 unit itself.
        for (std::size_t i = 0; i < taken; ++i)
            units += wide ? static_cast<char16_t>(biffWord(bytes, 2 * i))
                          : static_cast<char16_t>(static_cast<unsigned char>(bytes[i]));
        at_ += taken * width;
    }
    // The rich text runs, 4 bytes each, follow the characters, and the phonetic block follows
    // them.
    skip(4 * runs);
    skip(phonetic);
    return utf8Of(units);
}

} // namespace quorinth
