// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/AudibleCues.h"

// The sound module: a shared object holding Qt Multimedia with everything it pulls in, so that a
// run that plays no cue never loads them. CuePlayer loads it at the first cue.
inline constexpr const char *kSoundModuleName = "quorinth-sound";

// Its one entry point, named once here: binds the audio system and checks the four cues, each
// from the first of cueDirectories (a list ended by a null pointer) that holds it. Returns the
// player of those cues, owned by the caller and played on one thread that runs an event loop, or
// null when there is no audio output (one line on stderr says why).
#define QUORINTH_SOUND_MODULE_ENTRY quorinth_bind_cues
extern "C" quorinth::AudibleCues *QUORINTH_SOUND_MODULE_ENTRY(const char *const *cueDirectories);
