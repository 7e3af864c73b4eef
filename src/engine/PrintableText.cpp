// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintableText.h"

#include "Iconv.h"

#include <cstdio>

namespace quorinth
{

namespace
{

void appendEscape(std::string &out, const char *format, unsigned value)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, format, value);
    out += escape;
}

bool isUnsafeCharacter(char32_t c)
{
    return (c >= 0x80 && c <= 0x9F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF;
}

// The length of the UTF-8 sequence that lead starts, in text already known to be valid.
std::size_t sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xE0)
        return 2;
    return lead < 0xF0 ? 3 : 4;
}

char32_t codePoint(std::string_view sequence)
{
    static constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size() - 1];
    for (std::size_t i = 1; i < sequence.size(); ++i)
        c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    return c;
}

void appendValidUtf8(std::string &out, std::string_view valid)
{
    for (std::size_t i = 0; i < valid.size();) {
        const auto lead = static_cast<unsigned char>(valid[i]);
        const std::string_view sequence = valid.substr(i, sequenceLength(lead));
        const char32_t c = codePoint(sequence);
        if (c < 0x20 || c == 0x7F)
            appendEscape(out, "\\x%02x", c);
        else if (isUnsafeCharacter(c))
            appendEscape(out, "\\u%04x", c);
        else
            out += sequence;
        i += sequence.size();
    }
}

} // namespace

std::string printableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        // iconv knows what valid UTF-8 is (no overlong forms, no surrogates); it stops at the
        // first byte that is not.
        const Conversion valid = convertWithIconv(text, "UTF-8", "UTF-8");
        appendValidUtf8(out, valid.text);
        if (!valid.failedAt)
            break;
        appendEscape(out, "\\x%02x", static_cast<unsigned char>(text[*valid.failedAt]));
        text.remove_prefix(*valid.failedAt + 1);
    }
    return out;
}

} // namespace quorinth
