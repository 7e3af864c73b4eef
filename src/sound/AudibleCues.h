// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundCues.h"

namespace quorinth
{

// Cues that can tell, before one is played, whether it will be heard, so that the game can show
// what a player cannot hear. The sound module hands its cues over as this.
class AudibleCues : public SoundCues
{
public:
    // False for a cue that plays as silence: no playable file, the sound server lost, or its
    // output muted or at zero volume.
    virtual bool audible(SoundCue cue) const = 0;
};

} // namespace quorinth
