// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ContentImport.h"

#include <filesystem>

namespace quorinth
{

// Where imports opened as files are kept: $XDG_CACHE_HOME/quorinth, by default
// ~/.cache/quorinth. Empty when the system names no cache folder.
std::filesystem::path importCacheRoot();

// The folder of root that holds the import of file: the file's name without its extension and a
// hash of its absolute path, so that two files of one name in different folders never share one.
std::filesystem::path cacheFolderOf(const std::filesystem::path &file,
                                    const std::filesystem::path &root);

struct CachedImport {
    std::filesystem::path directory; // the folder to play, once the import is written
    ImportReport report;
};

// Imports file afresh, by the import's rules, into a new folder beside its cache folder and then
// puts that folder in place of the earlier import in one rename: whoever reads the cache folder
// finds the earlier content or the new one, whole. The file itself is only read. A file that is
// missing or is not a regular file (a named pipe would block the read) is Unreadable, as is a
// cache that cannot be written; a refused or unreadable import leaves the earlier one as it was.
// The WAV files of soundDirectory are linked in beside the content, since the game looks for its
// cues in the folder it plays.
CachedImport importIntoCache(const std::filesystem::path &file, const std::filesystem::path &root,
                             const ContentChecker &checker,
                             const std::filesystem::path &soundDirectory);

} // namespace quorinth
