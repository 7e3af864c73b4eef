// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentFile.h"

#include "QuizState.h"
#include "RuntimeError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorinth
{

namespace
{

// Two fields for each of the 500 pairs: no content file holds more.
constexpr std::size_t kMostFields = 2 * kMaxPairs;

constexpr std::uintmax_t kMebibyte = std::uintmax_t{1} << 20;

class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor)
        : descriptor_(descriptor)
    {
    }
    ~FileDescriptor() { ::close(descriptor_); }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

[[noreturn]] void cannot(const char *what, const std::filesystem::path &path, int error)
{
    throw RuntimeError::unreadable(path, what, std::strerror(error));
}

[[noreturn]] void tooLarge(const std::filesystem::path &path, std::uintmax_t size)
{
    // Rounded up, so that the size shown is always above the limit.
    const std::uintmax_t mebibytes = (size + kMebibyte - 1) / kMebibyte;
    throw RuntimeError(path, 0,
                       std::to_string(mebibytes) +
                           " MiB is too large for a content file (at most " +
                           std::to_string(kMaxContentFileBytes / kMebibyte) + " MiB)");
}

[[noreturn]] void notRegular(const std::filesystem::path &path)
{
    throw RuntimeError(path, 0, "not a regular file");
}

bool isRegular(const struct stat &status)
{
    return S_ISREG(status.st_mode);
}

std::string readBytes(const std::filesystem::path &path)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come; O_NOCTTY
    // keeps a terminal from becoming ours. Only then is the file looked at, so that what is
    // checked is what is read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        // A socket cannot be opened at all (ENXIO): say what it is, not what open() said.
        struct stat status;
        if (::stat(path.c_str(), &status) == 0 && !isRegular(status))
            notRegular(path);
        cannot("cannot open", path, error);
    }
    const FileDescriptor file(descriptor);
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        cannot("cannot read", path, errno);
    if (!isRegular(status))
        notRegular(path);
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxContentFileBytes)
        tooLarge(path, static_cast<std::uintmax_t>(status.st_size));

    // Reading goes on to the end, not just to the size fstat gave: a file may grow meanwhile, and
    // some (under /proc) have no size at all. One byte past the size lets the usual file be read
    // without growing the buffer; one byte past the limit is enough to refuse it.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t got = 0;
    while (got <= kMaxContentFileBytes) {
        if (got == bytes.size())
            bytes.resize(std::min<std::size_t>(2 * bytes.size() + 4096, kMaxContentFileBytes + 1));
        const ssize_t count = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (count == 0)
            break;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            cannot("cannot read", path, errno);
        got += static_cast<std::size_t>(count);
    }
    if (got > kMaxContentFileBytes)
        tooLarge(path, got);
    bytes.resize(got);
    return bytes;
}

} // namespace

ContentFile parseContentFile(std::string_view bytes, const std::filesystem::path &path)
{
    DecodedText decoded = decodeContentText(bytes, path);
    return {path, decoded.encoding, splitFields(decoded.utf8, path, kMostFields)};
}

ContentFile readContentFile(const std::filesystem::path &path)
{
    return parseContentFile(readBytes(path), path);
}

} // namespace quorinth
