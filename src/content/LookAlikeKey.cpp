// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/LookAlikeKey.h"

#include "text/Utf8.h"

namespace quorinth
{

namespace
{

bool unseen(char32_t c)
{
    return c == U' ' || c == U'\t' || c == 0xA0 || c == 0xAD || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200D) || c == 0x202F || c == 0x205F || c == 0x2060 ||
           c == 0x3000 || c == 0xFEFF;
}

// The small letter of a capital; any other character as it is. Latin Extended-A pairs each
// capital with the small letter after it, an even capital up to U+0177 and an odd one in two runs
// (the dotted and dotless i are no pair).
char32_t small(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
        (c >= 0x391 && c <= 0x3A9) || (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool evenCapitals = c >= 0x100 && c <= 0x177 && !oddCapitals && c != 0x130 && c != 0x131;
    if ((oddCapitals && c % 2 == 1) || (evenCapitals && c % 2 == 0))
        return c + 1;
    if (c == 0x178)
        return 0xFF;
    return c == 0x3C2 ? 0x3C3 : c; // the final sigma is a sigma
}

} // namespace

std::u32string lookAlikeKey(std::string_view name)
{
    std::u32string key;
    while (!name.empty()) {
        const std::size_t length = utf8SequenceLength(name);
        if (length == 0) {
            key += static_cast<char32_t>(static_cast<unsigned char>(name.front()));
            name.remove_prefix(1);
            continue;
        }
        const char32_t c = utf8CodePoint(name.substr(0, length));
        name.remove_prefix(length);
        if (!unseen(c))
            key += small(c);
    }
    return key;
}

} // namespace quorinth
