// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/WorkbookContainer.h"

#include "formats/BiffRecords.h"

namespace quorinth
{

bool looksLikeZip(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("PK\x03\x04", 4)) ||
           bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

bool looksLikeCompoundFile(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

bool looksLikeBiffStream(std::string_view bytes)
{
    // The first eight bytes hold a record's type, its length, and two words of its body, the kind
    // being at offset 6.
    if (bytes.size() < 8)
        return false;
    // This reads a little-endian 16-bit word, the low byte first.
    const auto word = [bytes](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                          static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    const std::uint16_t type = word(0);
    const std::uint16_t length = word(2);
    const std::uint16_t kind = word(6);
    const bool bof = type == biff::kBof || type == biff::kBofBiff2 || type == biff::kBofBiff3 ||
                     type == biff::kBofBiff4;
    // Workbook globals, a worksheet, a chart, a macro sheet or a workspace.
    const bool knownKind =
        kind == 0x0005 || kind == 0x0010 || kind == 0x0020 || kind == 0x0040 || kind == 0x0100;
    // The BOF record's body must be 4 to 20 bytes long and lie wholly within bytes. For example, a
    // length of 16 needs at least 20 bytes.
    return bof && length >= 4 && length <= 20 && bytes.size() >= 4U + length && knownKind;
}

bool looksLikeWorkbook(std::string_view bytes)
{
    return looksLikeZip(bytes) || looksLikeCompoundFile(bytes) || looksLikeBiffStream(bytes);
}

} // namespace quorinth
