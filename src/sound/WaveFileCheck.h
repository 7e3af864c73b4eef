// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorinth
{

// The largest cue file read: 2 MiB, about 12 s of CD-quality stereo. A cue is a second or two
// (the four bundled ones are 50 to 125 KB), and all four are held in memory for the whole run, so
// a larger file is a mistake (a song, a disk image) and is refused by its size before it is read.
inline constexpr qint64 kMaxCueFileBytes = qint64{2} << 20;

// What keeps the file at path from being a cue, as the end of a sentence that starts with the
// path ("is a folder, not a regular file", "is in a WAV format that Qt cannot play (32-bit float)",
// "is cut short ..."), or an empty string for a whole WAV file that Qt can play. Only a regular
// file (or a link to one) of at most kMaxCueFileBytes is read, and opening never waits, not even
// for a named pipe without a writer. Qt 6.4 waits forever for the rest of a file that is cut short
// or is no WAV file at all, and then hangs when the cue is destroyed, so such a file must never
// reach it.
QString waveFileProblem(const QString &path);

} // namespace quorinth
