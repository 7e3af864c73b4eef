// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundModule.h"

#include "CueBank.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT quorinth::AudibleCues *
QUORINTH_SOUND_MODULE_ENTRY(const char *contentDirectory)
{
    return quorinth::CueBank::bind(contentDirectory).release();
}
