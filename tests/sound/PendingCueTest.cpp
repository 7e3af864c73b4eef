// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/PendingCue.h"
#include "sound/CueWait.h"

#include <gtest/gtest.h>

namespace quorinth::test
{
namespace
{

using namespace std::chrono_literals;

const PendingCue::Clock::time_point start{};

// A stalled sound server must leave one cue waiting, not one per click, and one wake-up in the
// cue thread's queue.
TEST(PendingCue, CuesAskedForMeanwhileReplaceEachOtherAndWakeTheCueThreadOnce)
{
    PendingCue pending;
    EXPECT_TRUE(pending.ask(SoundCue::Right, start));
    EXPECT_FALSE(pending.ask(SoundCue::Wrong, start + 10ms));
    EXPECT_FALSE(pending.ask(SoundCue::Reset, start + 20ms));

    EXPECT_EQ(pending.take(start + 30ms, kLongestCueWait), SoundCue::Reset);
    // Still on its turn: a cue asked for while it plays is taken after, without a wake-up.
    EXPECT_FALSE(pending.ask(SoundCue::Toggle, start + 40ms));
    EXPECT_EQ(pending.take(start + 50ms, kLongestCueWait), SoundCue::Toggle);
    EXPECT_EQ(pending.take(start + 60ms, kLongestCueWait), std::nullopt);
    EXPECT_TRUE(pending.ask(SoundCue::Right, start + 70ms));
}

TEST(PendingCue, ACueTakenLaterThanTheLongestWaitIsDropped)
{
    PendingCue pending;
    pending.ask(SoundCue::Right, start);
    pending.ask(SoundCue::Wrong, start + 500ms);
    const auto late = start + 500ms + kLongestCueWait + 1ms;
    EXPECT_EQ(pending.take(late, kLongestCueWait), std::nullopt);
    EXPECT_TRUE(pending.ask(SoundCue::Reset, late + 100ms)) << "the turn did not end";
}

// Guards against watching only the wake-up: a cue thread stuck in a cue it took is as silent.
TEST(PendingCue, ATurnIsUnansweredFromTheLongestWaitAfterTheWakeUpOrTheLastCueTaken)
{
    PendingCue pending;
    const auto muchLater = start + 5 * kLongestCueWait;
    EXPECT_FALSE(pending.unanswered(muchLater, kLongestCueWait)) << "nothing was asked for";
    pending.ask(SoundCue::Right, start);
    // A later cue does not restart the wait: the cue thread has not answered the first.
    pending.ask(SoundCue::Wrong, start + kLongestCueWait - 100ms);
    EXPECT_FALSE(pending.unanswered(start + kLongestCueWait - 1ms, kLongestCueWait));
    EXPECT_TRUE(pending.unanswered(start + kLongestCueWait, kLongestCueWait));

    const auto taken = start + kLongestCueWait + 200ms;
    pending.take(taken, kLongestCueWait);
    EXPECT_FALSE(pending.unanswered(taken + kLongestCueWait - 1ms, kLongestCueWait));
    EXPECT_TRUE(pending.unanswered(taken + kLongestCueWait, kLongestCueWait));
    pending.take(taken + kLongestCueWait + 100ms, kLongestCueWait);
    EXPECT_FALSE(pending.unanswered(muchLater, kLongestCueWait));
}

} // namespace
} // namespace quorinth::test
