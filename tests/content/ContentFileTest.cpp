// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentFile.h"
#include "support/ContentDirectory.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

using test::ContentDirectory;

// Keeps only the text of each field, so table rows compare fields without their line numbers.
std::vector<std::string> texts(const std::vector<Field> &fields)
{
    std::vector<std::string> result;
    for (const Field &field : fields)
        result.push_back(field.text);
    return result;
}

struct FieldCase {
    const char *name;
    // A std::string rather than a C string, so a case can hold NUL bytes.
    std::string bytes;
    std::vector<std::string> fields;
};

void PrintTo(const FieldCase &c, std::ostream *out)
{
    *out << c.name;
}

class FieldSyntax : public ::testing::TestWithParam<FieldCase>
{
};

TEST_P(FieldSyntax, SplitsIntoTheFieldsAnAuthorMeant)
{
    const FieldCase &c = GetParam();
    // Parses the bytes in memory under a given name; nothing is read from disk.
    EXPECT_EQ(texts(parseContentFile(c.bytes, "data3.txt").fields), c.fields);
}

// The UTF-16 case builds its string with an explicit length of 10, because its NUL bytes would cut
// a C string short. In CtrlZEndsTheFile, nothing from the first 0x1A onward reaches the fields, so
// the bytes that follow add none. Blanks around unquoted fields are dropped, but the blanks inside
// a quoted field are kept.
INSTANTIATE_TEST_SUITE_P(
    ContentFile, FieldSyntax,
    ::testing::Values(
        FieldCase{"LineFeeds", "Hydrogen,H\nHelium,He\n", {"Hydrogen", "H", "Helium", "He"}},
        FieldCase{"CrLf", "a,b\r\nc,d\r\n", {"a", "b", "c", "d"}},
        FieldCase{"LoneCr", "a,b\rc,d\r", {"a", "b", "c", "d"}},
        FieldCase{"NoFinalLineEnd", "a\nb", {"a", "b"}},
        FieldCase{"FinalEmptyLineIsOneEmptyField", "a\nb\n\n", {"a", "b", ""}},
        FieldCase{"EmptyLineInTheMiddle", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        FieldCase{"NothingBetweenCommas", "a,,b\n", {"a", "", "b"}},
        FieldCase{"NothingAfterAFinalComma", "clue,", {"clue", ""}},
        FieldCase{"NothingAfterACommaAtLineEnd", "clue,\nx,y\n", {"clue", "", "x", "y"}},
        FieldCase{"BlanksAroundUnquotedFieldsDropped", "  Hydrogen ,\tH\t\n", {"Hydrogen", "H"}},
        FieldCase{"BlanksInsideAFieldKept", "New  York,x\n", {"New  York", "x"}},
        FieldCase{"BlanksAloneAfterTheLastLineAreIgnored", "a\n   \t", {"a"}},
        FieldCase{"QuotedFieldKeepsCommasAndBlanks",
                  "\" Lightest, first \",Hydrogen\n",
                  {" Lightest, first ", "Hydrogen"}},
        FieldCase{
            "DoubledQuoteStandsForOne", "\"He said \"\"hi\"\"\",Tom\n", {"He said \"hi\"", "Tom"}},
        FieldCase{"QuotedFieldHoldsALineEnd", "\"two\nlines\",x\n", {"two\nlines", "x"}},
        FieldCase{"BlanksAfterClosingQuoteConsumed", "\"a\"  , b\n", {"a", "b"}},
        FieldCase{"TextAfterClosingQuoteStartsTheNextField", "\"a\"b,c\n", {"a", "b", "c"}},
        FieldCase{"QuoteInsideUnquotedFieldIsKept", "Tom \"Jr\",x\n", {"Tom \"Jr\"", "x"}},
        FieldCase{"EmptyQuotedField", "\"\",x\n", {"", "x"}},
        FieldCase{"CtrlZEndsTheFile", "a,b\r\n\x1A\x1A garbage \x81\r\n", {"a", "b"}},
        FieldCase{"EmptyFile", "", {}},
        FieldCase{"Utf8ByteOrderMarkSkipped", "\xEF\xBB\xBFZo\xC3\xAB\n", {"Zo\xC3\xAB"}},
        FieldCase{
            "Windows1252ConvertedToUtf8", "Zo\xEB,Amp\xE8re\r\n", {"Zo\xC3\xAB", "Amp\xC3\xA8re"}},
        FieldCase{"Windows1252PunctuationConverted",
                  "\x93quoted\x94\n",
                  {"\xE2\x80\x9Cquoted\xE2\x80\x9D"}},
        FieldCase{
            "Utf16WithByteOrderMark", std::string("\xFF\xFEZ\0o\0\xEB\0\n\0", 10), {"Zo\xC3\xAB"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContentFile, FieldsCarryTheLineTheyStartOn)
{
    const ContentFile file = parseContentFile("a,b\n\"c\nc\",d\r\n\re\n", "x.txt");
    std::vector<int> lines;
    for (const Field &field : file.fields)
        lines.push_back(field.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 1, 2, 3, 4, 5}));
}

TEST(ContentFile, ReportsTheEncodingItReadTheFileIn)
{
    // Valid UTF-8 is read as UTF-8; a lone 0xEB byte is not, so the file falls back to
    // Windows-1252.
    EXPECT_EQ(parseContentFile("Zo\xC3\xAB", "x").encoding, TextEncoding::Utf8);
    EXPECT_EQ(parseContentFile("Zo\xEB", "x").encoding, TextEncoding::Windows1252);
    // Past U+10FFFF, which glibc's iconv would take for UTF-8: the letters are "ô¿¿¿".
    EXPECT_EQ(parseContentFile("\xF4\xBF\xBF\xBF", "x").encoding, TextEncoding::Windows1252);
}

// Text that is longer in UTF-8 than in the file must still come out whole: each euro sign is one
// byte in Windows-1252 and two in UTF-16, but three in UTF-8.
TEST(ContentFile, TextThatGrowsInUtf8DecodesWhole)
{
    std::string euros;
    for (int i = 0; i < 3000; ++i)
        euros += "\xE2\x82\xAC";

    // 3000 bytes of 0x80 must decode to 9000 bytes of UTF-8, three times the input.
    const ContentFile windows1252 = parseContentFile(std::string(3000, '\x80') + ",\xE8\n", "x");
    EXPECT_EQ(texts(windows1252.fields), (std::vector<std::string>{euros, "\xC3\xA8"}));

    // U+20AC in little-endian UTF-16 is the byte pair AC 20, so 6000 bytes after the byte order
    // mark must also decode to 9000 bytes.
    std::string utf16 = "\xFF\xFE";
    for (int i = 0; i < 3000; ++i)
        utf16 += "\xAC\x20";
    const ContentFile fromUtf16 = parseContentFile(utf16, "x");
    EXPECT_EQ(texts(fromUtf16.fields), (std::vector<std::string>{euros}));
}

TEST(ContentFile, UnclosedQuoteIsAnErrorAtTheLineWhereItOpened)
{
    try {
        parseContentFile("a,b\nc,d\n\"never closed,x\ny,z\n", "/c/data3.txt");
        FAIL() << "an unclosed quote was accepted";
    } catch (const RuntimeError &error) {
        // The message begins with the path as it was passed in, then the line.
        EXPECT_TRUE(std::string(error.what()).starts_with("/c/data3.txt:3:")) << error.what();
        EXPECT_EQ(error.line(), 3);
    }
}

TEST(ContentFile, ReadsTheFileFromDisk)
{
    const ContentDirectory dir;
    const auto path = dir.write("data1.txt", "Hydrogen\r\nHelium\r\n");
    const ContentFile file = readContentFile(path);
    EXPECT_EQ(texts(file.fields), (std::vector<std::string>{"Hydrogen", "Helium"}));
    // The CRLF line ends are stripped, and the file keeps the path it was read from.
    EXPECT_EQ(file.path, path);
}

} // namespace
} // namespace quorinth
