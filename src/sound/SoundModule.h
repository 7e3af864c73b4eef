// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorinth
{

class SoundCues;

// The sound module: a shared object holding the cue player and Qt Multimedia with everything it
// pulls in, so that a run that plays no cue never loads them.
inline constexpr const char *kSoundModuleName = "quorinth-sound";
// Its one entry point: makes a cue player for the content directory (UTF-8); the caller owns it.
inline constexpr const char *kSoundModuleEntry = "quorinth_make_cue_player";
using MakeCuePlayer = SoundCues *(*)(const char *contentDirectory);

} // namespace quorinth
