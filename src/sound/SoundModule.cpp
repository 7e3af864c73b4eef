// SPDX-License-Identifier: GPL-3.0-or-later
// The entry point of the sound module, which the game loads at its first cue (LazyCuePlayer).
#include "SoundModule.h"
#include "CuePlayer.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT quorinth::SoundCues *quorinth_make_cue_player(const char *contentDirectory)
{
    return new quorinth::CuePlayer(contentDirectory);
}
