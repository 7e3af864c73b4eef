// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorinth
{

// The four sounds of the game: a right answer, a wrong one, Reset and the set toggle.
enum class SoundCue { Right, Wrong, Reset, Toggle };

// Starts a cue and returns at once, before the sound ends. A new cue cuts off the one still
// playing. Nothing about playback, failures included, ever reaches the caller.
class SoundCues
{
public:
    virtual ~SoundCues() = default;
    virtual void PlaySoundCue(SoundCue cue) = 0;
};

} // namespace quorinth
