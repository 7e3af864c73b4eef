// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/StagedContent.h"

#include "content/ContentFileName.h"
#include "content/ContentSet.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <strings.h>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorinth
{

namespace
{

constexpr std::array kContentFiles{kFirstNamesFile, kFirstPairsFile, kSecondNamesFile,
                                   kSecondPairsFile};
// Old files wait here under this prefix while the new ones move in.
constexpr const char *kReplacedPrefix = "replaced-";
// Other imports that make and remove the same new folder can only outrun this one so often.
constexpr int kMostAttempts = 100;

[[noreturn]] void fail(const std::filesystem::path &path, const Message &action,
                       const std::error_code &error)
{
    throw RuntimeError::unreadable(path, action, error.message());
}

// Makes each missing folder on the way to directory, outermost first, adding to made those this
// call made itself: a folder that another import made at the same moment is that import's. False
// when a folder on the way was removed meanwhile, by an import that made it and was refused.
bool makeFolders(const std::filesystem::path &directory, std::vector<std::filesystem::path> &made)
{
    std::filesystem::path at;
    for (const std::filesystem::path &part : std::filesystem::absolute(directory)) {
        at /= part;
        if (part.empty() || part == "." || part == "..")
            continue;
        if (mkdir(at.c_str(), 0777) == 0)
            made.push_back(at);
        else if (errno == ENOENT)
            return false;
        else if (errno != EEXIST)
            fail(at, Message(QUORINTH_MESSAGE("quorinth::StagedContent", "cannot make")),
                 std::error_code(errno, std::generic_category()));
    }
    return true;
}

// Removes, innermost first, the folders of made that are still empty; one that holds anything, put
// there by another import or by hand, is kept, and so are the folders around it.
void removeEmptyFolders(const std::vector<std::filesystem::path> &made)
{
    for (auto folder = made.rbegin(); folder != made.rend(); ++folder)
        if (rmdir(folder->c_str()) != 0 && errno != ENOENT)
            return;
}

// The directory opened and locked against other imports, waiting for them; -1 with errno set when
// that fails. The lock goes with the descriptor, also when the process ends.
int lockedDirectory(const std::filesystem::path &directory)
{
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    int locked;
    while ((locked = flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked == 0)
        return descriptor;
    const int lockError = errno;
    close(descriptor);
    errno = lockError;
    return -1;
}

void writeFile(const std::filesystem::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        fail(path, Message(QUORINTH_MESSAGE("quorinth::StagedContent", "cannot write")),
             std::error_code(errno, std::generic_category()));
}

} // namespace

std::vector<std::string> contentFilesIn(const std::filesystem::path &directory)
{
    std::vector<std::string> present;
    for (const char *name : kContentFiles) {
        // Under the name the game would read, whatever its capitals ("DATA2.TXT").
        const std::filesystem::path path = contentFilePath(directory, name);
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(path, error)))
            present.push_back(path.filename().string());
    }
    return present;
}

StagedContent::StagedContent(const std::filesystem::path &directory,
                             const std::vector<ContentFileText> &files)
    : directory_(directory)
{
    std::error_code error;
    // An import that made the folder and was then refused removes it, perhaps while this one
    // waited for the lock: then it is made again, and is then this one's.
    for (int attempt = 1; lock_ < 0; ++attempt) {
        if (!makeFolders(directory, madeFolders_)) {
            if (attempt < kMostAttempts)
                continue;
            removeEmptyFolders(madeFolders_);
            fail(directory, Message(QUORINTH_MESSAGE("quorinth::StagedContent", "cannot make")),
                 std::make_error_code(std::errc::no_such_file_or_directory));
        }
        lock_ = lockedDirectory(directory);
        if (lock_ < 0) {
            const std::error_code lockError(errno, std::generic_category());
            removeEmptyFolders(madeFolders_);
            fail(directory, Message(QUORINTH_MESSAGE("quorinth::StagedContent", "cannot lock")),
                 lockError);
        }
        if (struct stat status{}; fstat(lock_, &status) == 0 && status.st_nlink == 0)
            close(std::exchange(lock_, -1));
    }
    std::string pattern = (directory / ".quorinth-import-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        const std::error_code mkdtempError(errno, std::generic_category());
        removeEmptyFolders(madeFolders_);
        close(lock_);
        fail(directory, Message(QUORINTH_MESSAGE("quorinth::StagedContent", "cannot write in")),
             mkdtempError);
    }
    staging_ = pattern;
    try {
        for (const ContentFileText &file : files) {
            writeFile(staging_ / file.name, file.bytes);
            names_.push_back(file.name);
        }
    } catch (...) {
        std::filesystem::remove_all(staging_, error);
        removeEmptyFolders(madeFolders_);
        close(lock_);
        throw;
    }
}

StagedContent::~StagedContent()
{
    std::error_code ignored;
    // Still under the lock, so that no other import can have begun to use what is removed.
    std::filesystem::remove_all(staging_, ignored);
    if (!committed_)
        removeEmptyFolders(madeFolders_);
    close(lock_);
}

std::vector<std::string> StagedContent::commit()
{
    std::vector<std::string> replaced = contentFilesIn(directory_);
    std::vector<std::string> movedIn;
    std::error_code error;
    const auto putBack = [&] {
        std::error_code ignored;
        for (const std::string &name : movedIn)
            std::filesystem::rename(directory_ / name, staging_ / name, ignored);
        for (const std::string &name : replaced)
            std::filesystem::rename(staging_ / (kReplacedPrefix + name), directory_ / name,
                                    ignored);
    };
    for (std::size_t i = 0; i < replaced.size(); ++i) {
        std::filesystem::rename(directory_ / replaced[i],
                                staging_ / (kReplacedPrefix + replaced[i]), error);
        if (error) {
            const std::filesystem::path unmoved = directory_ / replaced[i];
            replaced.resize(i);
            putBack();
            fail(unmoved, Message(QUORINTH_MESSAGE("quorinth::StagedContent", "cannot replace")),
                 error);
        }
    }
    for (const std::string &name : names_) {
        std::filesystem::rename(staging_ / name, directory_ / name, error);
        if (error) {
            putBack();
            fail(directory_ / name,
                 Message(QUORINTH_MESSAGE("quorinth::StagedContent", "cannot write")), error);
        }
        movedIn.push_back(name);
    }
    committed_ = true;
    // "DATA1.TXT" replaced by "data1.txt" was rewritten, not removed.
    std::erase_if(replaced, [this](const std::string &name) {
        return std::any_of(names_.begin(), names_.end(), [&name](const std::string &written) {
            return strcasecmp(written.c_str(), name.c_str()) == 0;
        });
    });
    return replaced;
}

} // namespace quorinth
