// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/CachedImport.h"

#include "content/ContentCheck.h"
#include "formats/ImportRefusal.h"
#include "text/PrintableText.h"
#include "text/RuntimeError.h"

#include <QCryptographicHash>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace quorinth
{

namespace
{

// Long enough for any name a file manager shows, short of the 255 bytes a folder name may have.
constexpr std::size_t kLongestStem = 64;

[[noreturn]] void fail(const std::filesystem::path &path, const Message &action)
{
    throw RuntimeError::unreadable(path, action, std::strerror(errno));
}

// The name escaped as it is for the terminal: the folder's name is passed to Qt as text, which
// would turn a byte that is not UTF-8 into U+FFFD and so name another folder.
std::string shortStem(const std::filesystem::path &file)
{
    std::string stem = printableText(file.stem().string());
    if (stem.size() > kLongestStem) {
        stem.resize(kLongestStem);
        // Cut before a UTF-8 sequence, not inside one.
        while (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80)
            stem.pop_back();
        if (!stem.empty() && static_cast<unsigned char>(stem.back()) >= 0xC0)
            stem.pop_back();
    }
    return stem;
}

void checkReadable(const std::filesystem::path &file)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (error)
        throw RuntimeError::unreadable(
            file, Message(QUORINTH_MESSAGE("quorinth::CachedImport", "cannot open")),
            error.message());
    if (!std::filesystem::is_regular_file(status))
        throw cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::CachedImport",
                                                          "it is neither a folder of content nor a "
                                                          "file")));
}

// Puts incoming where folder is: exchanged with the earlier folder in one step where the file
// system can, otherwise (NFS) the earlier one moved aside first, so that folder is never
// half-written, only missing for a moment.
void putInPlace(const std::filesystem::path &incoming, const std::filesystem::path &folder)
{
    std::error_code ignored;
    if (std::rename(incoming.c_str(), folder.c_str()) == 0)
        return;
    if (errno != ENOTEMPTY && errno != EEXIST)
        fail(folder, Message(QUORINTH_MESSAGE("quorinth::CachedImport", "cannot write")));
    if (renameat2(AT_FDCWD, incoming.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) != 0) {
        const std::filesystem::path aside = incoming.string() + "-earlier";
        if (std::rename(folder.c_str(), aside.c_str()) != 0)
            fail(folder, Message(QUORINTH_MESSAGE("quorinth::CachedImport", "cannot replace")));
        if (std::rename(incoming.c_str(), folder.c_str()) != 0) {
            const int renameError = errno;
            std::rename(aside.c_str(), folder.c_str());
            errno = renameError;
            fail(folder, Message(QUORINTH_MESSAGE("quorinth::CachedImport", "cannot write")));
        }
        std::filesystem::remove_all(aside, ignored);
        return;
    }
    // incoming now holds the earlier import.
    std::filesystem::remove_all(incoming, ignored);
}

} // namespace

std::filesystem::path importCacheRoot()
{
    const auto variable = [](const char *name) {
        const char *value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const passwd *account = getpwuid(getuid());
    return cacheRootOf(variable("XDG_CACHE_HOME"), variable("HOME"),
                       account && account->pw_dir ? account->pw_dir : "");
}

std::filesystem::path cacheRootOf(const std::filesystem::path &cacheHome,
                                  const std::filesystem::path &home,
                                  const std::filesystem::path &accountHome)
{
    if (cacheHome.is_absolute())
        return cacheHome / "quorinth";
    for (const std::filesystem::path &candidate : {home, accountHome}) {
        std::error_code error;
        if (candidate.is_absolute() && candidate != "/" &&
            std::filesystem::is_directory(candidate, error))
            return candidate / ".cache" / "quorinth";
    }
    return {};
}

std::filesystem::path cacheFolderOf(const std::filesystem::path &file,
                                    const std::filesystem::path &root)
{
    const std::string absolute = std::filesystem::absolute(file).lexically_normal().string();
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(absolute), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    return root / (shortStem(file) + '-' + hash.toStdString());
}

CachedImport importIntoCache(const std::filesystem::path &file, const std::filesystem::path &root,
                             const ContentChecker &checker, const ImportOptions &options)
{
    CachedImport imported{cacheFolderOf(file, root), {}};
    ImportReport &report = imported.report;
    std::filesystem::path incoming;
    try {
        checkReadable(file);
        if (root.empty())
            throw cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::CachedImport",
                                                              "no folder to keep the import in "
                                                              "(neither XDG_CACHE_HOME nor HOME "
                                                              "names an absolute path to a "
                                                              "folder)")));
        // New imports are made apart from the folders to play, on the same file system.
        const std::filesystem::path incomingRoot = root / ".incoming";
        std::error_code error;
        std::filesystem::create_directories(incomingRoot, error);
        if (error)
            throw RuntimeError::unreadable(
                incomingRoot, Message(QUORINTH_MESSAGE("quorinth::CachedImport", "cannot make")),
                error.message());
        std::string pattern = (incomingRoot / "XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            fail(incomingRoot,
                 Message(QUORINTH_MESSAGE("quorinth::CachedImport", "cannot write in")));
        incoming = pattern;

        ImportOptions intoNewFolder = options;
        intoNewFolder.replaceExisting = false;
        report = importContent(file, incoming, intoNewFolder, checker);
        // The findings name the files where they will be played, not where they were made.
        for (Finding &finding : report.findings)
            if (finding.file.parent_path() == incoming)
                finding.file = imported.directory / finding.file.filename();
        if (report.outcome == ImportOutcome::Written)
            putInPlace(incoming, imported.directory);
    } catch (const RuntimeError &error) {
        report.outcome = ImportOutcome::Unreadable;
        report.findings.push_back(
            findingOf(error.file(), kWholeFile, Severity::Error, error.sentenceMessage()));
    }
    std::error_code ignored;
    if (!incoming.empty())
        std::filesystem::remove_all(incoming, ignored);
    return imported;
}

} // namespace quorinth
