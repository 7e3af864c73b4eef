// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Ascii.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorinth
{
namespace
{

// Every byte of a UTF-8 letter is above 127: as a plain char it is negative, and no letter.
TEST(Ascii, OnlyAsciiLettersAreLoweredAndOnlyAsciiDigitsAreDigits)
{
    EXPECT_EQ(asciiLowered("Tab SEMICOLON \xC3\x89TAT \xC9t\xE9"),
              "tab semicolon \xC3\x89tat \xC9t\xE9");
    for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(byte);
        const char c = static_cast<char>(byte);
        EXPECT_EQ(isAsciiDigit(c), byte >= '0' && byte <= '9');
        EXPECT_EQ(asciiLower(c) != c, byte >= 'A' && byte <= 'Z');
    }
}

TEST(Ascii, TrimsOnlyTheBlanksGivenAndLeavesTheEmptyEndOfABlankText)
{
    struct Row {
        std::string text;
        std::string_view blanks;
        std::string kept;
    };
    const Row rows[] = {
        {" \t a \t b\t ", kBlanks, "a \t b"},
        {"a", kBlanks, "a"},
        {"", kBlanks, ""},
        // A no-break space is made a blank before it is trimmed, not here.
        {"\xC2\xA0x\xC2\xA0", kBlanks, "\xC2\xA0x\xC2\xA0"},
        {"\r\n x\r\n", kBlanks, "\r\n x\r\n"},
        {"\r\n x\r\n", " \t\r\n", "x"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(trimmed(row.text, row.blanks), row.kept);
    }
    // Where the blanks end is where a caller cuts a string it trims in place.
    const std::string blank = " \t ";
    const std::string_view kept = trimmed(blank);
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(kept.data(), blank.data() + blank.size());
}

} // namespace
} // namespace quorinth
