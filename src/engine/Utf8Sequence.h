// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string_view>

namespace quorinth
{

// How many bytes the UTF-8 sequence that text[at] starts takes, at most to the end of text: 1 for
// ASCII and for a byte that starts no sequence.
inline std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

// The code point of one sequence as utf8SequenceLength cut it; content text is valid UTF-8 once
// decoded, so no further checks.
inline char32_t utf8CodePoint(std::string_view sequence)
{
    static constexpr unsigned char kLeadBits[] = {0xFF, 0x1F, 0x0F, 0x07};
    char32_t point = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size() - 1];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        point = point << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return point;
}

} // namespace quorinth
