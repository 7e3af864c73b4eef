// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundCues.h"

namespace quorinth
{

class CuePlayer;
class Form1;

// When the window shows the sound cues: always (--visual-cues), or only those that cannot be
// heard.
enum class VisualCues { WhenUnheard, Always };

// The game's sound cues, shown on the window too where the player asks for that or cannot hear
// them; each cue is shown once at most. The window never learns how a cue sounds.
class CuesOnScreen : public SoundCues
{
public:
    // Both must outlive it; it hands the player a handler that shows unheard cues.
    CuesOnScreen(CuePlayer &player, Form1 &form, VisualCues shown);

    void PlaySoundCue(SoundCue cue) override;

private:
    CuePlayer &player_;
    Form1 &form_;
    VisualCues shown_;
};

} // namespace quorinth
