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
    // At least four hex digits in capitals: a tab, 0x9, gives "U+0009".
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

bool isLineEnd(char32_t c)
{
    return c == U'\r' || c == U'\n';
}

} // namespace

std::vector<Message> displayHazards(std::string_view text, Showing showing)
{
    // Only the first control and the first bidirectional character found are kept, so each kind of
    // hazard gives one sentence however often it occurs.
    std::optional<char32_t> control;
    std::optional<char32_t> bidi;
    bool lineEnd = false;
    for (std::size_t at = 0; at < text.size();) {
        // Decoded content is well-formed; a stray byte is taken alone.
        const std::size_t length = std::max<std::size_t>(1, utf8SequenceLength(text.substr(at)));
        const char32_t c = utf8CodePoint(text.substr(at, length));
        at += length;
        // The branches exclude each other: in a name a line end only sets lineEnd, and in a clue
        // it is passed over, since the clue box breaks lines there.
        if (isLineEnd(c) && showing == Showing::Name)
            lineEnd = true;
        else if (isControlCharacter(c) && !isLineEnd(c) && !control)
            control = c;
        else if (isBidiControl(c) && !bidi)
            bidi = c;
    }
    const bool name = showing == Showing::Name;
    // Sentences come in a fixed order, line end, control, then bidirectional, each at most once,
    // so text with none of them gives an empty vector.
    std::vector<Message> hazards;
    if (lineEnd)
        hazards.emplace_back(
            QUORINTH_MESSAGE("quorinth::TextHazards",
                             "the name has a line end inside, which its button cannot show"));
    // The two patterns differ only in naming the name or the clue; the code point's name fills %1.
    if (control)
        hazards.emplace_back(
            name ? QUORINTH_MESSAGE("quorinth::TextHazards",
                                    "the name has a control character (%1), which shows as a "
                                    "box or not at all")
                 : QUORINTH_MESSAGE("quorinth::TextHazards",
                                    "the clue has a control character (%1), which shows as a "
                                    "box or not at all"),
            std::vector<Message>{codePointName(*control)});
    if (bidi)
        hazards.emplace_back(
            name ? QUORINTH_MESSAGE("quorinth::TextHazards",
                                    "the name has a bidirectional control character (%1), which "
                                    "reorders the text around it")
                 : QUORINTH_MESSAGE("quorinth::TextHazards",
                                    "the clue has a bidirectional control character (%1), which "
                                    "reorders the text around it"),
            std::vector<Message>{codePointName(*bidi)});
    return hazards;
}

} // namespace quorinth
