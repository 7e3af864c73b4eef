// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundCues.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace quorinth
{

// The newest cue asked for, handed from the GUI thread to the cue thread. The GUI thread only
// ever waits for the lock, which the cue thread holds for a few instructions and never while it
// talks to the sound server. The cue thread is woken once and then takes cues until none is left;
// cues asked for meanwhile replace each other, so a sound server that stalls leaves one waiting
// cue behind, not one per click.
class PendingCue
{
public:
    using Clock = std::chrono::steady_clock;

    // Records cue as the newest, asked for at `now`. True when the cue thread must be woken to
    // take it, false while it is still on its turn.
    bool ask(SoundCue cue, Clock::time_point now);
    // The newest cue, unless it was asked for more than maxAge before `now` (by then it no longer
    // belongs to the click that asked for it). Nothing ends the cue thread's turn: the next ask()
    // wakes it again.
    std::optional<SoundCue> take(Clock::time_point now, Clock::duration maxAge);
    // Whether the cue thread's turn has gone on for maxAge or longer since it was woken, or since
    // it last took a cue: it has not come back from the sound server.
    bool unanswered(Clock::time_point now, Clock::duration maxAge) const;

private:
    mutable std::mutex lock_;
    std::optional<SoundCue> cue_;
    Clock::time_point askedAt_;
    bool onTurn_ = false;
    Clock::time_point turnSince_;
};

} // namespace quorinth
