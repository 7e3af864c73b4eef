// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace quorinth
{

// The largest cue file read: 2 MiB, about 12 s of CD-quality stereo. A cue is a second or two
// (the four bundled ones are 50 to 125 KB), and all four are held in memory for the whole run, so
// a larger file is a mistake (a song, a disk image) and is refused by its size before it is read.
inline constexpr qint64 kMaxCueFileBytes = qint64{2} << 20;

// A cue file as read, once, and checked.
struct CheckedWave {
    // The whole file as it was checked; empty when it is no cue.
    QByteArray bytes;
    // What keeps it from being a cue, as the end of a sentence that starts with the path ("cannot
    // be read: not a regular file (a folder)", "is in a WAV format that Qt cannot play (32-bit
    // float)", "is cut short ..."), or an empty string for a whole WAV file that Qt can play.
    QString problem;
};

// Reads the file at path and checks it. Only a regular file (or a link to one) of at most
// kMaxCueFileBytes is read, and opening never waits, not even for a named pipe without a writer.
// The file is opened once: what is checked is what was read, whatever is at path by now. Qt 6.4
// waits forever for the rest of a file that is cut short or is no WAV file at all, and then hangs
// when the cue is destroyed, so such a file must never reach it; nor may Qt open the path itself,
// which anybody may have replaced with a pipe or a huge file meanwhile: it is given the bytes.
CheckedWave checkedWaveFile(const QString &path);

} // namespace quorinth
