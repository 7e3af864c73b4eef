// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentLimits.h"
#include "content/ContentSet.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

std::string lines(int count, const std::string &prefix)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

std::string pairLines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "Clue " + std::to_string(i) + ",Name " + std::to_string(i) + "\n";
    return text;
}

// Where the error that load throws points, "FILE:LINE:"; its sentence is checked with the
// broken-content table.
std::string placeOfError(auto load)
{
    try {
        load();
    } catch (const RuntimeError &error) {
        const std::string message = error.what();
        return message.substr(0, message.find(": ") + 1);
    }
    return "no error";
}

TEST(ContentLimits, ThirtySixNamesFillTheBoard)
{
    const auto names = namesOf(parseContentFile(lines(36, "Name "), "/c/data1.txt"));
    ASSERT_EQ(names.size(), 36u);
    EXPECT_EQ(names.back().text, "Name 36");
}

TEST(ContentLimits, AnEmptyLineAfterTheThirtySixthNameIsAThirtySeventh)
{
    EXPECT_EQ(
        placeOfError([] { namesOf(parseContentFile(lines(36, "N") + "\n", "/c/data1.txt")); }),
        "/c/data1.txt:37:");
}

TEST(ContentLimits, ThirtySeventhNameOnALongLineIsReportedAtThatLine)
{
    std::string text = lines(35, "N");
    text += "Last,Extra\n";
    EXPECT_EQ(placeOfError([&] { namesOf(parseContentFile(text, "/c/data2.txt")); }),
              "/c/data2.txt:36:");
}

TEST(ContentLimits, FiveHundredPairsLoad)
{
    const auto pairs = pairsOf(parseContentFile(pairLines(500), "/c/data3.txt"));
    ASSERT_EQ(pairs.size(), 500u);
    EXPECT_EQ(pairs.back().clue.text, "Clue 500");
    EXPECT_EQ(pairs.back().answer.text, "Name 500");
}

TEST(ContentLimits, FiveHundredAndFirstPairIsRefusedAtItsLine)
{
    EXPECT_EQ(placeOfError([] { pairsOf(parseContentFile(pairLines(501), "/c/data3.txt")); }),
              "/c/data3.txt:501:");
}

TEST(ContentLimits, ClueWithoutAnAnswerAtTheEndIsRefusedAtItsLine)
{
    EXPECT_EQ(placeOfError([] {
                  pairsOf(
                      parseContentFile("Clue 1,Name 1\nClue 2,Name 2\nClue 3\n", "/c/data4.txt"));
              }),
              "/c/data4.txt:3:");
}

// A file far past the limits was split whole before its fields were counted: 10 MB of empty lines
// took ten million fields, most of a second and 700 MB to refuse.
TEST(ContentLimits, ReadingStopsAtTheFirstFieldPastTheMostAFileHolds)
{
    const ContentFile file = parseContentFile(std::string(10 << 20, '\n'), "/c/data1.txt");
    EXPECT_EQ(file.fields.size(), 2u * kMaxPairs + 1);
    EXPECT_EQ(placeOfError([&] { namesOf(file); }), "/c/data1.txt:37:");
    EXPECT_EQ(placeOfError([&] { pairsOf(file); }), "/c/data1.txt:1001:");
}

TEST(ContentLimits, FiveHundredAndFirstPairIsReportedBeforeAnythingAfterIt)
{
    // As the game reads pairs in order, a fault after the 501st pair is never reached.
    EXPECT_EQ(placeOfError([] {
                  pairsOf(parseContentFile(pairLines(501) + "\"never closed,x\n", "/c/data3.txt"));
              }),
              "/c/data3.txt:501:");
}

TEST(ContentLimits, PairsAreConsecutiveFieldsWhateverTheLines)
{
    const auto pairs = pairsOf(parseContentFile("c1\na1\nc2,a2,c3\na3", "x"));
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[1].clue.text, "c2");
    EXPECT_EQ(pairs[2].answer.text, "a3");
}

TEST(ContentLimits, EmptyFilesHoldNoNamesAndNoPairs)
{
    EXPECT_TRUE(namesOf(parseContentFile("", "x")).empty());
    EXPECT_TRUE(pairsOf(parseContentFile("", "x")).empty());
}

} // namespace
} // namespace quorinth
