// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorinth
{

// Whether the file is a whole WAV file in a format that Qt can play. Qt 6.4 waits forever for the
// rest of a file that is cut short or is no WAV file at all, and then hangs when the cue is
// destroyed, so such a file must never reach it.
bool isPlayableWave(const QString &path);

} // namespace quorinth
