// SPDX-License-Identifier: GPL-3.0-or-later
#include "CueFileLookup.h"

namespace quorinth
{

QString findCueFile(const QString &fileName, const QStringList &directories, QDir::Filters filters)
{
    for (const QString &directory : directories) {
        const QDir dir(directory);
        QString otherCase;
        const QStringList entries = dir.entryList(filters | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : entries) {
            if (entry == fileName)
                return dir.absoluteFilePath(entry);
            if (otherCase.isEmpty() && entry.compare(fileName, Qt::CaseInsensitive) == 0)
                otherCase = entry;
        }
        if (!otherCase.isEmpty())
            return dir.absoluteFilePath(otherCase);
    }
    return {};
}

} // namespace quorinth
