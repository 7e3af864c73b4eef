// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/PrintableText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace quorinth
{
namespace
{

// What a content file or a folder name may carry into a terminal or a message box.
TEST(PrintableText, EscapesWhatCouldDriveTheTerminalAndKeepsAllOtherText)
{
    const std::pair<std::string, std::string> rows[] = {
        {"Zo\xC3\xAB \xCE\xB1\xCE\xB2 \xE6\xBC\xA2 C:\\x",
         "Zo\xC3\xAB \xCE\xB1\xCE\xB2 \xE6\xBC\xA2 C:\\x"},
        {"\x1B]0;owned\x07\x1B[31mred\r\n\t", "\\x1b]0;owned\\x07\\x1b[31mred\\x0d\\x0a\\x09"},
        {std::string("a\0b\x7F", 4), "a\\x00b\\x7f"},
        {"\xC2\x9B[31m\xC2\x85", "\\u009b[31m\\u0085"},
        {"\xE2\x80\xAEtxt\xE2\x81\xA6x\xE2\x81\xA9", "\\u202etxt\\u2066x\\u2069"},
        {"\xEF\xBB\xBFName", "\\ufeffName"},
        {"Zo\xEB/\xFF\xC3", "Zo\\xeb/\\xff\\xc3"},
        {"\xC0\xAF", "\\xc0\\xaf"}, // an overlong "/"
        {"\xF4\x90\x80\x80\xED\xA0\x80",
         "\\xf4\\x90\\x80\\x80\\xed\\xa0\\x80"}, // past U+10FFFF, a surrogate
    };
    for (const auto &[text, printable] : rows)
        EXPECT_EQ(printableText(text), printable);
}

} // namespace
} // namespace quorinth
