// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Utf8.h"

namespace quorinth
{

namespace
{

bool inRange(unsigned char byte, unsigned char low, unsigned char high)
{
    return byte >= low && byte <= high;
}

} // namespace

std::size_t utf8SequenceLength(std::string_view text)
{
    if (text.empty())
        return 0;
    // Reading past the end gives 0, which no continuation range admits, so a sequence cut short by
    // the end of text is rejected like a bad byte instead of being read beyond it.
    const auto at = [&text](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const unsigned char lead = at(0);
    // Leads 0x80 to 0xC1 (continuation bytes, and 0xC0 and 0xC1, which could only start overlong
    // two-byte forms) and 0xF5 up all fall to the final else.
    if (lead < 0x80)
        return 1;
    // The second byte's range depends on the lead (the table of RFC 3629); later ones are
    // always 0x80 to 0xBF.
    std::size_t length;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        // E0 80 80 would spell U+0000 in three bytes; requiring a second byte of at least A0 makes
        // E0 A0 80 (U+0800) the smallest.
        low = lead == 0xE0 ? 0xA0 : 0x80;  // overlong
        // ED A0 80 would be U+D800, a surrogate.
        high = lead == 0xED ? 0x9F : 0xBF; // surrogates
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;  // overlong
        // F4 90 80 80 would be U+110000.
        high = lead == 0xF4 ? 0x8F : 0xBF; // past U+10FFFF
    } else {
        return 0;
    }
    if (!inRange(at(1), low, high))
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!inRange(at(i), 0x80, 0xBF))
            return 0;
    }
    return length;
}

char32_t utf8CodePoint(std::string_view sequence)
{
    static constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    // sequence must be 1 to 4 bytes. Example: E2 82 AC gives 0x02, then 0x02 << 6 | 0x02 = 0x82,
    // then 0x82 << 6 | 0x2C = 0x20AC.
    char32_t point = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size() - 1];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        point = point << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return point;
}

std::optional<std::size_t> firstInvalidUtf8(std::string_view text)
{
    for (std::size_t offset = 0; offset < text.size();) {
        // The offset returned is that of the lead byte: "a\xC3(" gives 1.
        const std::size_t length = utf8SequenceLength(text.substr(offset));
        if (length == 0)
            return offset;
        offset += length;
    }
    return std::nullopt;
}

} // namespace quorinth
