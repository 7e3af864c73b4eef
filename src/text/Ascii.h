// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorinth
{

// Letters, digits and blanks of ASCII alone, whatever the locale: names of settings, file endings
// and column titles are ASCII words, and a byte of a UTF-8 character is never taken for a letter
// or a digit. std::tolower and std::isdigit depend on the locale, and on a plain char above 127
// (negative) are undefined.

constexpr char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiLowered(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower)
        c = asciiLower(c);
    return lower;
}

constexpr bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The blanks that a content file's reader drops around a field and the import trims off a cell.
inline constexpr std::string_view kBlanks = " \t";

constexpr bool isBlank(char c)
{
    return kBlanks.find(c) != std::string_view::npos;
}

// The part of text between the blanks (or the other characters given) at either end; when it
// holds nothing else, the empty part at its end, so that what is cut off is always known.
constexpr std::string_view trimmed(std::string_view text, std::string_view blanks = kBlanks)
{
    const std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(start, text.find_last_not_of(blanks) + 1 - start);
}

} // namespace quorinth
