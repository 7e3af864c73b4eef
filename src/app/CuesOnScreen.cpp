// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CuesOnScreen.h"

#include "sound/CuePlayer.h"
#include "window/Form1.h"

namespace quorinth
{

CuesOnScreen::CuesOnScreen(CuePlayer &player, Form1 &form, VisualCues shown)
    : player_(player)
    , form_(form)
    , shown_(shown)
{
    // Only the player knows when a cue cannot be heard, so it is given a handler for those; the
    // handler captures this, so it must not run after this object is gone.
    if (shown_ == VisualCues::WhenUnheard)
        player_.setUnheardCueHandler([this](SoundCue cue) { form_.showVisualCue(cue); });
}

void CuesOnScreen::PlaySoundCue(SoundCue cue)
{
    // In Always mode no handler was installed, so the cue is shown here once, before it plays.
    if (shown_ == VisualCues::Always)
        form_.showVisualCue(cue);
    player_.PlaySoundCue(cue);
}

} // namespace quorinth
