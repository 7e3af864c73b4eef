// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundCues.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace quorinth
{

// The newest cue asked for, handed from the GUI thread to the sound thread. The GUI thread only
// ever waits for the lock, which the sound thread holds for a few instructions and never while it
// talks to the sound server. Cues asked for while the sound thread is busy replace each other, so a
// sound server that stalls leaves one waiting cue behind, not one per click.
class PendingCue
{
public:
    using Clock = std::chrono::steady_clock;

    // Records cue as the newest, asked for at `now`. True when the sound thread must be woken to
    // take it, false when a wake-up is still on its way.
    bool ask(SoundCue cue, Clock::time_point now);
    // Takes the newest cue, unless it was asked for more than maxAge before `now`: by then it no
    // longer belongs to the click that asked for it. The next ask() wakes the sound thread again.
    std::optional<SoundCue> take(Clock::time_point now, Clock::duration maxAge);
    // Whether the last wake-up has waited for the sound thread for maxAge or longer.
    bool unanswered(Clock::time_point now, Clock::duration maxAge) const;

private:
    mutable std::mutex lock_;
    std::optional<SoundCue> cue_;
    Clock::time_point askedAt_;
    bool wakeUpSent_ = false;
    Clock::time_point wakeUpSentAt_;
};

} // namespace quorinth
