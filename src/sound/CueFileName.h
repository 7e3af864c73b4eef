// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundCues.h"

namespace quorinth
{

// The file that holds the cue's sound, looked up without regard to letter case.
constexpr const char *cueFileName(SoundCue cue)
{
    switch (cue) {
    case SoundCue::Right:
        return "CHIMES.WAV";
    case SoundCue::Wrong:
        return "EXPLODE.WAV";
    case SoundCue::Reset:
        return "HORN1.WAV";
    case SoundCue::Toggle:
        return "LASER.WAV";
    }
    return "";
}

// Every cue, in a fixed order.
inline constexpr SoundCue kAllSoundCues[] = {SoundCue::Right, SoundCue::Wrong, SoundCue::Reset,
                                             SoundCue::Toggle};

} // namespace quorinth
