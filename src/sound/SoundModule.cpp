// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundModule.h"

#include "sound/CueBank.h"

#include <QtGlobal>

#include <filesystem>
#include <vector>

extern "C" Q_DECL_EXPORT quorinth::AudibleCues *
QUORINTH_SOUND_MODULE_ENTRY(const char *const *cueDirectories)
{
    std::vector<std::filesystem::path> directories;
    // Copies each directory up to the null pointer that ends the list.
    for (const char *const *directory = cueDirectories; *directory; ++directory)
        directories.emplace_back(*directory);
    // release() passes ownership across the C boundary to the caller; an empty result becomes
    // null.
    return quorinth::CueBank::bind(directories).release();
}
