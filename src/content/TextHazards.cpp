// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/TextHazards.h"

#include "text/ControlCharacters.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace quorinth
{

namespace
{

std::string codePointName(char32_t c)
{
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

bool isLineEnd(char32_t c)
{
    return c == U'\r' || c == U'\n';
}

} // namespace

std::vector<std::string> displayHazards(std::string_view text, Showing showing)
{
    const std::string subject = showing == Showing::Name ? "the name" : "the clue";
    std::optional<char32_t> control;
    std::optional<char32_t> bidi;
    bool lineEnd = false;
    for (std::size_t at = 0; at < text.size();) {
        // Decoded content is well-formed; a stray byte is taken alone.
        const std::size_t length = std::max<std::size_t>(1, utf8SequenceLength(text.substr(at)));
        const char32_t c = utf8CodePoint(text.substr(at, length));
        at += length;
        if (isLineEnd(c) && showing == Showing::Name)
            lineEnd = true;
        else if (isControlCharacter(c) && !isLineEnd(c) && !control)
            control = c;
        else if (isBidiControl(c) && !bidi)
            bidi = c;
    }
    std::vector<std::string> hazards;
    if (lineEnd)
        hazards.push_back(subject + " has a line end inside, which its button cannot show");
    if (control)
        hazards.push_back(subject + " has a control character (" + codePointName(*control) +
                          "), which shows as a box or not at all");
    if (bidi)
        hazards.push_back(subject + " has a bidirectional control character (" +
                          codePointName(*bidi) + "), which reorders the text around it");
    return hazards;
}

} // namespace quorinth
