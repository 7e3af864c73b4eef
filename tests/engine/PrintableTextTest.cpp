// SPDX-License-Identifier: GPL-3.0-or-later
// What a content file or a folder name may carry into a terminal or a message box: whatever could
// drive the terminal or reorder the line is escaped, and all other text is shown as written.
#include "PrintableText.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

struct Shown {
    const char *name;
    std::string text;
    std::string printable;
};

class PrintableTextTest : public ::testing::TestWithParam<Shown>
{
};

TEST_P(PrintableTextTest, EscapesWhatCouldDriveTheTerminalAndKeepsTheRest)
{
    EXPECT_EQ(printableText(GetParam().text), GetParam().printable);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTextTest,
    ::testing::Values(Shown{"AccentsAndOtherScripts",
                            "Schr\xC3\xB6"
                            "dinger \xCE\xB1\xCE\xB2 \xE6\xBC\xA2 C:\\x",
                            "Schr\xC3\xB6"
                            "dinger \xCE\xB1\xCE\xB2 \xE6\xBC\xA2 C:\\x"},
                      Shown{"TitleAndColourSequences", "\x1B]0;owned\x07\x1B[31mred\r\n\t",
                            "\\x1b]0;owned\\x07\\x1b[31mred\\x0d\\x0a\\x09"},
                      Shown{"NulAndDelete", std::string("a\0b\x7F", 4), "a\\x00b\\x7f"},
                      Shown{"C1Controls",
                            "\xC2\x9B"
                            "31m\xC2\x85",
                            "\\u009b31m\\u0085"},
                      Shown{"BidirectionalOverridesAndIsolates",
                            "\xE2\x80\xAE"
                            "cba\xE2\x81\xA6x\xE2\x81\xA9",
                            "\\u202ecba\\u2066x\\u2069"},
                      Shown{"LeadingByteOrderMark", "\xEF\xBB\xBFName", "\\ufeffName"},
                      Shown{"InvalidUtf8Bytes", "Zo\xEB/\xFF\xC3", "Zo\\xeb/\\xff\\xc3"},
                      Shown{"OverlongSlash", "\xC0\xAF", "\\xc0\\xaf"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorinth
