// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/PrintableText.h"

#include "text/ControlCharacters.h"
#include "text/Utf8.h"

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

// Beyond the controls and bidirectional marks: the line and paragraph separators, which end a
// line where none shows, and the byte order mark, which shows as nothing.
bool isUnsafeCharacter(char32_t c)
{
    return isControlCharacter(c) || isBidiControl(c) || c == 0x2028 || c == 0x2029 || c == 0xFEFF;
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
        const char32_t c = utf8CodePoint(sequence);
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
