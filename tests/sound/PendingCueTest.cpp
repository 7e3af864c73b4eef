// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/PendingCue.h"

#include <gtest/gtest.h>

namespace quorinth::test
{
namespace
{

using namespace std::chrono_literals;

constexpr auto kLongestWait = 1000ms;
const PendingCue::Clock::time_point start{};

// A stalled sound server must leave one cue waiting, not one per click, and one wake-up in the
// cue thread's queue.
TEST(PendingCue, CuesAskedForMeanwhileReplaceEachOtherAndWakeTheCueThreadOnce)
{
    PendingCue pending;
    EXPECT_TRUE(pending.ask(SoundCue::Right, start));
    EXPECT_FALSE(pending.ask(SoundCue::Wrong, start + 10ms));
    EXPECT_FALSE(pending.ask(SoundCue::Reset, start + 20ms));

    EXPECT_EQ(pending.take(start + 30ms, kLongestWait), SoundCue::Reset);
    // Still on its turn: a cue asked for while it plays is taken after, without a wake-up.
    EXPECT_FALSE(pending.ask(SoundCue::Toggle, start + 40ms));
    EXPECT_EQ(pending.take(start + 50ms, kLongestWait), SoundCue::Toggle);
    EXPECT_EQ(pending.take(start + 60ms, kLongestWait), std::nullopt);
    EXPECT_TRUE(pending.ask(SoundCue::Right, start + 70ms));
}

TEST(PendingCue, ACueTakenLaterThanTheLongestWaitIsDropped)
{
    PendingCue pending;
    pending.ask(SoundCue::Right, start);
    pending.ask(SoundCue::Wrong, start + 500ms);
    EXPECT_EQ(pending.take(start + 1501ms, kLongestWait), std::nullopt);
    EXPECT_TRUE(pending.ask(SoundCue::Reset, start + 1600ms)) << "the turn did not end";
}

// Guards against watching only the wake-up: a cue thread stuck in a cue it took is as silent.
TEST(PendingCue, ATurnIsUnansweredFromTheLongestWaitAfterTheWakeUpOrTheLastCueTaken)
{
    PendingCue pending;
    EXPECT_FALSE(pending.unanswered(start + 5s, kLongestWait)) << "nothing was asked for";
    pending.ask(SoundCue::Right, start);
    // A later cue does not restart the wait: the cue thread has not answered the first.
    pending.ask(SoundCue::Wrong, start + 900ms);
    EXPECT_FALSE(pending.unanswered(start + 999ms, kLongestWait));
    EXPECT_TRUE(pending.unanswered(start + 1000ms, kLongestWait));

    pending.take(start + 1200ms, kLongestWait);
    EXPECT_FALSE(pending.unanswered(start + 2199ms, kLongestWait));
    EXPECT_TRUE(pending.unanswered(start + 2200ms, kLongestWait));
    pending.take(start + 2300ms, kLongestWait);
    EXPECT_FALSE(pending.unanswered(start + 5s, kLongestWait));
}

} // namespace
} // namespace quorinth::test
