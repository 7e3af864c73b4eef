// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintableText.h"

#include "Utf8.h"

#include <cstdio>

namespace quorinth
{

namespace
{

void appendEscape(std::string &out, const char *format, unsigned value)
{
    char escape[16];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

bool isUnsafeCharacter(char32_t c)
{
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// The code point of a well-formed sequence.
char32_t codePoint(std::string_view sequence)
{
    static constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size() - 1];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return c;
}

} // namespace

std::string printableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            appendEscape(out, "\\x%02x", static_cast<unsigned char>(text[0]));
            text.remove_prefix(1);
            continue;
        }
        const std::string_view sequence = text.substr(0, length);
        const char32_t c = codePoint(sequence);
        if (c < 0x20 || c == 0x7F)
            appendEscape(out, "\\x%02x", c);
        else if (isUnsafeCharacter(c))
            appendEscape(out, "\\u%04x", c);
        else
            out += sequence;
        text.remove_prefix(length);
    }
    return out;
}

} // namespace quorinth
