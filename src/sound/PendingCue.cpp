// SPDX-License-Identifier: GPL-3.0-or-later
#include "PendingCue.h"

namespace quorinth
{

bool PendingCue::ask(SoundCue cue, Clock::time_point now)
{
    const std::lock_guard locked(lock_);
    cue_ = cue;
    askedAt_ = now;
    if (wakeUpSent_)
        return false;
    wakeUpSent_ = true;
    wakeUpSentAt_ = now;
    return true;
}

std::optional<SoundCue> PendingCue::take(Clock::time_point now, Clock::duration maxAge)
{
    const std::lock_guard locked(lock_);
    wakeUpSent_ = false;
    std::optional<SoundCue> cue;
    cue.swap(cue_);
    if (now - askedAt_ > maxAge)
        return std::nullopt;
    return cue;
}

bool PendingCue::unanswered(Clock::time_point now, Clock::duration maxAge) const
{
    const std::lock_guard locked(lock_);
    return wakeUpSent_ && now - wakeUpSentAt_ >= maxAge;
}

} // namespace quorinth
