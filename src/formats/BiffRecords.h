// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Message.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorinth
{

// The records of the binary Excel format (BIFF) that the .xls reader reads, by their numbers in
// Excel 5 and 95 (BIFF5) and Excel 97 to 2003 (BIFF8).
namespace biff
{
inline constexpr std::uint16_t kFormula = 0x0006;
inline constexpr std::uint16_t kEof = 0x000A;
inline constexpr std::uint16_t kDateMode = 0x0022;
inline constexpr std::uint16_t kFilePass = 0x002F;
inline constexpr std::uint16_t kContinue = 0x003C;
inline constexpr std::uint16_t kCodePage = 0x0042;
inline constexpr std::uint16_t kBoundSheet = 0x0085;
inline constexpr std::uint16_t kMulRk = 0x00BD;
inline constexpr std::uint16_t kRichString = 0x00D6;
inline constexpr std::uint16_t kExtendedFormat = 0x00E0;
inline constexpr std::uint16_t kSharedStrings = 0x00FC;
inline constexpr std::uint16_t kLabelSst = 0x00FD;
inline constexpr std::uint16_t kDimensions = 0x0200;
inline constexpr std::uint16_t kNumber = 0x0203;
inline constexpr std::uint16_t kLabel = 0x0204;
inline constexpr std::uint16_t kBoolErr = 0x0205;
inline constexpr std::uint16_t kString = 0x0207;
inline constexpr std::uint16_t kArray = 0x0221;
inline constexpr std::uint16_t kTable = 0x0236;
inline constexpr std::uint16_t kRk = 0x027E;
inline constexpr std::uint16_t kFormat = 0x041E;
inline constexpr std::uint16_t kSharedFormula = 0x04BC;
// The beginning of a workbook's globals or of a sheet: BIFF5 and BIFF8, then the BIFF2, BIFF3
// and BIFF4 forms of Excel 2, 3 and 4.
inline constexpr std::uint16_t kBof = 0x0809;
inline constexpr std::uint16_t kBofBiff2 = 0x0009;
inline constexpr std::uint16_t kBofBiff3 = 0x0209;
inline constexpr std::uint16_t kBofBiff4 = 0x0409;
} // namespace biff

// The little-endian 16-bit number at bytes[at] (at + 2 within bytes).
std::uint16_t biffWord(std::string_view bytes, std::size_t at);

// One record: its type, and its data as stored (at most the 8,224 bytes of a BIFF8 record).
struct BiffRecord {
    std::uint16_t type = 0;
    std::string_view data;
    std::size_t offset = 0; // of its header, from the start of the stream
};

// The records of a workbook stream, one after another. Every record's length is checked against
// the bytes the stream has: one that claims more throws RuntimeError (line 0) saying that file is
// damaged, and nothing is ever read past the stream.
class BiffStream
{
public:
    BiffStream(std::string_view stream, const std::filesystem::path &file);

    bool atEnd() const { return offset_ == stream_.size(); }
    std::size_t offset() const { return offset_; }
    // Goes to a record's header at offset, as a workbook's list of sheets gives it.
    void seek(std::size_t offset);
    // The next record; throws when the stream ends before one.
    BiffRecord next();
    // Whether the next record is of type.
    bool nextIs(std::uint16_t type) const;

    // Throws RuntimeError (line 0): file is damaged, what at offset.
    [[noreturn]] void damaged(std::size_t offset, const Message &what) const;

private:
    std::string_view stream_;
    const std::filesystem::path &file_;
    std::size_t offset_ = 0;
};

// A record's fields, read in order, on into the CONTINUE records that follow it when its data is
// longer than one record holds (a shared-string table, a long string). Reading past the last of
// them throws as a record cut short does.
class BiffFields
{
public:
    BiffFields(BiffStream &stream, const BiffRecord &record);

    std::uint8_t byte();
    std::uint16_t word();
    std::uint32_t doubleWord();
    double number();
    void skip(std::size_t bytes);
    // count 8-bit characters (a BIFF5 string in its code page).
    std::string bytes(std::size_t count);
    // Whether the record and its CONTINUE records are read to their end.
    bool atEnd();

    // A BIFF8 string: its count of characters (in 8 bits when shortCount, 16 otherwise), flags,
    // the characters in UTF-16 or in 8 bits (the low half of UTF-16), as UTF-8; rich text runs
    // and phonetic guides are passed over. Characters go on into a CONTINUE record after a flags
    // byte of its own, so that one string may change width there; a lone surrogate becomes
    // U+FFFD.
    std::string unicodeString(bool shortCount);

private:
    // Moves into the CONTINUE record that follows; throws when none does.
    void nextRecord();
    // Up to count bytes, at least one, from the current record or the next that has any.
    std::string_view take(std::size_t count);

    BiffStream &stream_;
    BiffRecord record_;
    std::size_t at_ = 0;
};

} // namespace quorinth
