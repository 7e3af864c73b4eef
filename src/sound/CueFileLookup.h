// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace quorinth
{

// The path of the file called fileName, letter case aside, in the first of directories that holds
// one; an empty string if none does. Cue names come in upper case ("CHIMES.WAV") while files on
// Linux are often named in lower case, so "chimes.wav" answers for "CHIMES.WAV"; where a directory
// holds both spellings, the exact one wins. Directories that do not exist are skipped. Only the
// entries that filters lets through count: by default readable files and links to them.
QString findCueFile(const QString &fileName, const QStringList &directories,
                    QDir::Filters filters = QDir::Files | QDir::Readable | QDir::Hidden);

} // namespace quorinth
