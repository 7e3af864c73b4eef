// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/CodePage.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

struct CodedText {
    std::uint16_t codePage;
    const char *bytes;
    const char *text;
};

// Old workbooks keep text in their code page, of one byte a character or, in East Asia, of one
// or two; a byte the code page lacks shows as U+FFFD instead of stopping the text.
TEST(CodePage, DecodesTheWorkbooksText)
{
    const CodedText texts[] = {
        {1252, "caf\xE9 \x81", "café \xEF\xBF\xBD"},
        {1251, "\xCC\xEE\xF1\xEA\xE2\xE0", "Москва"},
        {10000, "caf\x8E", "café"},
        {932, "\x93\x8C\x8B\x9E", "東京"},
        {932, "\x93\x8C\xFF\x8B\x9E", "東\xEF\xBF\xBD京"},
    };
    for (const CodedText &coded : texts) {
        SCOPED_TRACE(coded.codePage);
        EXPECT_EQ(CodePage(coded.codePage, "book.xls").decoded(coded.bytes), coded.text);
    }
    EXPECT_EQ(CodePage().decoded("\xE9t\xE9"), "été");
    EXPECT_THROW(CodePage(999, "book.xls"), RuntimeError);
}

} // namespace
} // namespace quorinth
