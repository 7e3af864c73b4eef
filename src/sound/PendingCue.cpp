// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/PendingCue.h"

namespace quorinth
{

bool PendingCue::ask(SoundCue cue, Clock::time_point now)
{
    const std::lock_guard locked(lock_);
    cue_ = cue;
    askedAt_ = now;
    // cue_ is replaced even during a turn, so asks in a stall leave only the newest; only a turn's
    // first ask returns true.
    if (onTurn_)
        return false;
    onTurn_ = true;
    turnSince_ = now;
    return true;
}

std::optional<SoundCue> PendingCue::take(Clock::time_point now, Clock::duration maxAge)
{
    const std::lock_guard locked(lock_);
    std::optional<SoundCue> cue;
    // The swap empties cue_ either way, so a cue is taken at most once and a stale one is dropped.
    cue.swap(cue_);
    if (cue && now - askedAt_ <= maxAge) {
        turnSince_ = now;
        return cue;
    }
    onTurn_ = false;
    return std::nullopt;
}

bool PendingCue::unanswered(Clock::time_point now, Clock::duration maxAge) const
{
    const std::lock_guard locked(lock_);
    return onTurn_ && now - turnSince_ >= maxAge;
}

} // namespace quorinth
