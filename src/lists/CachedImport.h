// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ContentImport.h"

#include <filesystem>

namespace quorinth
{

// Where imports opened as files are kept: see cacheRootOf, given $XDG_CACHE_HOME, $HOME and the
// home folder of the user's account.
std::filesystem::path importCacheRoot();

// cacheHome/quorinth when cacheHome is absolute, as the XDG base directory rules ask; otherwise
// .cache/quorinth in home or, failing that, in accountHome, whichever first is an absolute path to
// a folder other than the root. Empty when neither is.
std::filesystem::path cacheRootOf(const std::filesystem::path &cacheHome,
                                  const std::filesystem::path &home,
                                  const std::filesystem::path &accountHome);

// The folder of root that holds the import of file: the file's name without its extension, escaped
// as for the terminal, and a hash of its absolute path, so that two files of one name in
// different folders never share one.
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
CachedImport importIntoCache(const std::filesystem::path &file, const std::filesystem::path &root,
                             const ContentChecker &checker, const ImportOptions &options = {});

} // namespace quorinth
