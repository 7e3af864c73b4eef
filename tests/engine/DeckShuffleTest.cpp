// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DeckShuffle.h"
#include "engine/ClockRandomSource.h"
#include "support/PlayerView.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <utility>

namespace quorinth
{
namespace
{

using test::Deck;
using test::deckOf;
using test::sorted;

// Hands out the values a test scripts and counts the calls; running out means a runaway loop.
class ScriptedRandom : public RandomSource
{
public:
    // The values come out in the order given, one per call of next.
    explicit ScriptedRandom(std::deque<float> values)
        : values_(std::move(values))
    {
    }
    // Only counts; reseeding does not change which scripted value comes next.
    void reseedFromClock() override { ++reseeds; }
    float next() override
    {
        // An exhausted script throws std::logic_error, which a test sees as an unexpected
        // exception rather than the RuntimeError it may expect.
        if (values_.empty())
            throw std::logic_error("the shuffle drew more values than the test scripted");
        ++draws;
        const float u = values_.front();
        values_.pop_front();
        return u;
    }
    int reseeds = 0;
    int draws = 0;

private:
    std::deque<float> values_;
};

void load(QuizState &state, const Deck &deck)
{
    // The lists are indexed from 1, so deck[i] goes to position i + 1. ItemCount tells the shuffle
    // how many positions it works over.
    for (std::size_t i = 0; i < deck.size(); ++i) {
        state.ClueList(static_cast<int>(i + 1)) = deck[i].first;
        state.AnswerList(static_cast<int>(i + 1)) = deck[i].second;
    }
    state.ItemCount = static_cast<std::int16_t>(deck.size());
}

Deck numberedDeck(int size)
{
    Deck deck;
    for (int i = 1; i <= size; ++i)
        deck.emplace_back("Clue " + std::to_string(i), "Name " + std::to_string(i));
    return deck;
}

TEST(DeckShuffle, LargestValueTheSourceGivesStillPicksWithinTheDeck)
{
    // The largest value the clock source can give must stay below 1. The loop checks it and 0
    // against every deck size from 1 to kMaxPairs, and the ends of the range must map to the last
    // and first positions.
    const float largest = ClockRandomSource::unitFromBits(ClockRandomSource::kLargestBits);
    ASSERT_LT(largest, 1.0f);
    for (std::int16_t k = 1; k <= kMaxPairs; ++k) {
        EXPECT_EQ(drawIndex(k, largest), k) << "deck of " << k;
        EXPECT_EQ(drawIndex(k, 0.0f), 1) << "deck of " << k;
    }
}

TEST(DeckShuffle, ValueOutsideZeroToOneIsAnErrorNotAPositionPastTheDeck)
{
    EXPECT_THROW(drawIndex(10, 1.0f), RuntimeError);
    EXPECT_THROW(drawIndex(10, -0.5f), RuntimeError);
}

TEST(DeckShuffle, EmptyDeckDrawsNothing)
{
    QuizState state;
    state.ClueList(1) = "left over";
    ScriptedRandom random({});
    ShuffleDeck(state, random);
    // With the ItemCount a fresh QuizState has, the shuffle neither reseeds nor draws, and it
    // leaves the list as it was.
    EXPECT_EQ(random.reseeds, 0);
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(state.ClueList(1), "left over");
}

TEST(DeckShuffle, OnePairTakesExactlyOneReseedAndOneDraw)
{
    QuizState state;
    load(state, {{"only clue", "only answer"}});
    // 0.99 gives position 1 of 1, so one reseed and one draw suffice.
    ScriptedRandom random({0.99f});
    ShuffleDeck(state, random);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.draws, 1);
    EXPECT_EQ(deckOf(state), (Deck{{"only clue", "only answer"}}));
}

TEST(DeckShuffle, DrawOfAPlacedPairIsRepeatedWithAFreshReseed)
{
    QuizState state;
    load(state, numberedDeck(3));
    // Positions drawn: 3, then 3 again (rejected), 1, then 1 and 3 (rejected), 2.
    ScriptedRandom random({0.9f, 0.9f, 0.1f, 0.2f, 0.7f, 0.5f});
    ShuffleDeck(state, random);
    EXPECT_EQ(random.draws, 6);
    // Equal counts show that every draw, kept or rejected, follows its own reseed.
    EXPECT_EQ(random.reseeds, 6);
    EXPECT_EQ(deckOf(state),
              (Deck{{"Clue 3", "Name 3"}, {"Clue 1", "Name 1"}, {"Clue 2", "Name 2"}}));
}

TEST(DeckShuffle, KeepsEveryClueWithItsAnswerAndLeavesEntriesAboveTheDeck)
{
    QuizState state;
    load(state, numberedDeck(500));
    // Only the first 480 pairs are shuffled; pairs 481 to 500 must stay where load put them.
    state.ItemCount = 480;
    const Deck before = deckOf(state);
    ClockRandomSource random;
    ShuffleDeck(state, random);
    EXPECT_EQ(sorted(deckOf(state)), sorted(before));
    EXPECT_NE(deckOf(state), before);
    EXPECT_EQ(state.ClueList(481), "Clue 481");
    EXPECT_EQ(state.AnswerList(500), "Name 500");
}

TEST(DeckShuffle, CluesDifferingOnlyInCaseOrATrailingBlankAreDifferentPairs)
{
    // Pairs are compared as whole strings, so these three stay distinct and each is kept once.
    const Deck deck{{"Iron", "Fe"}, {"iron", "Fe"}, {"Iron ", "Fe"}};
    QuizState state;
    load(state, deck);
    ClockRandomSource random;
    ShuffleDeck(state, random);
    EXPECT_EQ(sorted(deckOf(state)), sorted(deck));
}

TEST(DeckShuffle, EverySixOrdersOfThreePairsComeUpAboutEquallyOften)
{
    // Each shuffle starts from the order the last one left, as repeated Resets do.
    QuizState state;
    load(state, numberedDeck(3));
    ClockRandomSource random;
    std::map<Deck, int> seen;
    // Six thousand shuffles over 3! = 6 orders expect 1000 of each. The band from 800 to 1200 is
    // about seven standard deviations of roughly 29 on either side.
    constexpr int shuffles = 6000;
    for (int i = 0; i < shuffles; ++i) {
        ShuffleDeck(state, random);
        ++seen[deckOf(state)];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto &[order, count] : seen) {
        EXPECT_GT(count, 800) << order.front().first;
        EXPECT_LT(count, 1200) << order.front().first;
    }
}

TEST(ClockRandomSource, DrawsKeepVaryingWhenReseededWithinOneClockTick)
{
    ClockRandomSource random;
    std::set<float> values;
    for (int i = 0; i < 1000; ++i) {
        random.reseedFromClock();
        const float u = random.next();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        values.insert(u);
    }
    // More than 990 distinct values out of 1000 show that repeated reseeds within one clock tick
    // do not repeat the stream.
    EXPECT_GT(values.size(), 990u);
}

} // namespace
} // namespace quorinth
