// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentLimits.h"
#include "content/ContentSet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quorinth
{
namespace
{

// A game on a shorter deck is over too soon to be worth shipping.
constexpr std::size_t kMinShippedPairs = 60;

struct ShippedSet {
    const char *name;
    const char *namesFile;
    const char *pairsFile;
};

void PrintTo(const ShippedSet &set, std::ostream *out)
{
    *out << set.name;
}

std::string where(const ContentFile &file, const Field &field)
{
    return file.path.filename().string() + ":" + std::to_string(field.line);
}

// The files as they sit in the source tree, read by the game's own reader, so what passes here is
// what the player's board and deck are built from.
class BundledContent : public ::testing::TestWithParam<ShippedSet>
{
protected:
    static ContentFile read(const char *fileName)
    {
        return readContentFile(std::filesystem::path(QUORINTH_SOURCE_DATA_DIR) / fileName);
    }

    const ContentFile namesFile = read(GetParam().namesFile);
    const ContentFile pairsFile = read(GetParam().pairsFile);
};

// A file saved in a legacy code page still loads, as Windows-1252, and would quietly turn the
// accents of other code pages into the wrong letters.
TEST_P(BundledContent, FilesAreUtf8)
{
    for (const ContentFile *file : {&namesFile, &pairsFile})
        EXPECT_EQ(file->encoding, TextEncoding::Utf8)
            << file->path.filename().string() << " is not UTF-8: save it as UTF-8";
}

// A stray empty line makes a blank button; a name written twice puts two buttons on the board for
// one answer.
TEST_P(BundledContent, FillsEveryButtonWithADistinctName)
{
    const std::vector<Field> names = namesOf(namesFile);
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kNameCount))
        << namesFile.path.filename().string() << ": one name for each button";
    std::map<std::string, int> firstLine;
    for (const Field &name : names) {
        EXPECT_FALSE(name.text.empty()) << where(namesFile, name) << ": empty name";
        const auto [first, isNew] = firstLine.emplace(name.text, name.line);
        EXPECT_TRUE(isNew) << where(namesFile, name) << ": \"" << name.text
                           << "\" already stands on line " << first->second;
    }
}

// An empty clue leaves the clue box blank; a repeated one asks the same question twice.
TEST_P(BundledContent, DeckHoldsEnoughDistinctClues)
{
    const std::vector<Pair> pairs = pairsOf(pairsFile);
    EXPECT_GE(pairs.size(), kMinShippedPairs) << pairsFile.path.filename().string();
    std::map<std::string, int> firstLine;
    for (const Pair &pair : pairs) {
        EXPECT_FALSE(pair.clue.text.empty()) << where(pairsFile, pair.clue) << ": empty clue";
        const auto [first, isNew] = firstLine.emplace(pair.clue.text, pair.clue.line);
        EXPECT_TRUE(isNew) << where(pairsFile, pair.clue) << ": clue \"" << pair.clue.text
                           << "\" already stands on line " << first->second;
    }
}

// An answer is compared with the captions byte for byte: a misspelt answer, or a clue whose
// unquoted comma shifts every later field, leaves a clue that no click can answer. A name that
// answers no clue is a button that is never right.
TEST_P(BundledContent, EveryAnswerIsANameAndEveryNameIsAnAnswer)
{
    std::set<std::string> unanswered;
    for (const Field &name : namesOf(namesFile))
        unanswered.insert(name.text);
    const std::set<std::string> names = unanswered;

    for (const Pair &pair : pairsOf(pairsFile)) {
        EXPECT_TRUE(names.contains(pair.answer.text))
            << where(pairsFile, pair.answer) << ": answer \"" << pair.answer.text
            << "\" is not a name in " << namesFile.path.filename().string();
        unanswered.erase(pair.answer.text);
    }
    for (const std::string &name : unanswered)
        ADD_FAILURE() << "\"" << name << "\" answers no clue in "
                      << pairsFile.path.filename().string();
}

INSTANTIATE_TEST_SUITE_P(ShippedSets, BundledContent,
                         ::testing::Values(ShippedSet{"FirstSet", "data1.txt", "data3.txt"},
                                           ShippedSet{"SecondSet", "data2.txt", "data4.txt"}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorinth
