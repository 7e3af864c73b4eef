// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CueFileLookup.h"

#include "text/AnyCaseFileName.h"

#include <QFile>

#include <unistd.h>

namespace quorinth
{
namespace
{

bool isReadableFile(const std::filesystem::path &entry)
{
    // The error_code overload lets a missing or unreachable entry simply fail to match instead of
    // throwing. is_regular_file follows links, so a link to a regular file passes, and access()
    // then checks that it can be read.
    std::error_code error;
    return std::filesystem::is_regular_file(entry, error) && ::access(entry.c_str(), R_OK) == 0;
}

} // namespace

QString findCueFile(const QString &fileName, const QStringList &directories, CueEntries entries)
{
    const EntryFilter accepts = entries == CueEntries::ReadableFiles ? isReadableFile : isAnyEntry;
    for (const QString &directory : directories) {
        // A relative directory is resolved against the current directory at the time of the call.
        const std::filesystem::path absolute =
            std::filesystem::absolute(QFile::encodeName(directory).toStdString());
        if (const auto found = findAnyCase(absolute, fileName.toStdString(), accepts))
            return QFile::decodeName(found->c_str());
    }
    return {};
}

} // namespace quorinth
