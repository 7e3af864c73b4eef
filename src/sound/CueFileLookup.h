// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quorinth
{

// Which entries can answer for a cue's file.
enum class CueEntries {
    ReadableFiles, // readable files and links to them
    Anything,      // a folder, a named pipe, a dangling link too: to name it in a warning
};

// The path of the file called fileName, letter case aside, in the first of directories that holds
// one; an empty string if none does. Cue names come in upper case ("CHIMES.WAV") while files on
// Linux are often named in lower case, so "chimes.wav" answers for "CHIMES.WAV"; where a directory
// holds both spellings, the exact one wins. Directories that do not exist are skipped.
QString findCueFile(const QString &fileName, const QStringList &directories,
                    CueEntries entries = CueEntries::ReadableFiles);

} // namespace quorinth
