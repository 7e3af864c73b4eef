// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/RegularFile.h"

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

using Refusal = RegularFileRead::Refusal;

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

RegularFileRead refused(Refusal refusal, int error = 0, mode_t mode = 0, std::uintmax_t size = 0)
{
    RegularFileRead read;
    read.refusal = refusal;
    read.error = error;
    read.mode = mode;
    read.size = size;
    return read;
}

} // namespace

RegularFileRead readRegularFile(const std::filesystem::path &path, std::uintmax_t maxBytes,
                                LastLink lastLink)
{
    // Without O_NONBLOCK, opening a named pipe waits for a writer that may never come; O_NOCTTY
    // keeps a terminal from becoming ours.
    const int descriptor =
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                                 (lastLink == LastLink::Refuse ? O_NOFOLLOW : 0));
    if (descriptor < 0) {
        const int error = errno;
        // A socket cannot be opened at all (ENXIO): say what it is, not what open() said.
        struct stat status;
        if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return refused(Refusal::NotRegular, 0, status.st_mode);
        return refused(Refusal::CannotOpen, error);
    }
    const FileDescriptor file(descriptor);
    struct stat status;
    if (::fstat(file.get(), &status) != 0)
        return refused(Refusal::CannotRead, errno);
    if (!S_ISREG(status.st_mode))
        return refused(Refusal::NotRegular, 0, status.st_mode);
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes)
        return refused(Refusal::TooLarge, 0, status.st_mode, size);

    // Reading goes on to the end, not just to the size fstat gave: a file may grow meanwhile, and
    // some (under /proc) have no size at all. One byte past the size lets the usual file be read
    // without growing the buffer; one byte past the limit is enough to refuse it.
    RegularFileRead read;
    read.mode = status.st_mode;
    std::string &bytes = read.bytes;
    bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    while (got <= maxBytes) {
        if (got == bytes.size())
            bytes.resize(std::min<std::uintmax_t>(2 * bytes.size() + 4096, maxBytes + 1));
        const ssize_t count = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (count == 0)
            break;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return refused(Refusal::CannotRead, errno);
        got += static_cast<std::size_t>(count);
    }
    if (got > maxBytes)
        return refused(Refusal::TooLarge, 0, status.st_mode, got);
    bytes.resize(got);
    read.size = got;
    return read;
}

Message notRegularFile(mode_t mode)
{
    const MessagePattern kind =
        S_ISDIR(mode)                    ? QUORINTH_MESSAGE("quorinth::RegularFile", "a folder")
        : S_ISFIFO(mode)                 ? QUORINTH_MESSAGE("quorinth::RegularFile", "a named pipe")
        : S_ISSOCK(mode)                 ? QUORINTH_MESSAGE("quorinth::RegularFile", "a socket")
        : S_ISCHR(mode) || S_ISBLK(mode) ? QUORINTH_MESSAGE("quorinth::RegularFile", "a device")
                                         : QUORINTH_MESSAGE("quorinth::RegularFile", "not a file");
    return Message(QUORINTH_MESSAGE("quorinth::RegularFile", "not a regular file (%1)"),
                   {Message(kind)});
}

ReadRefusal describeRefusal(const RegularFileRead &read, std::uintmax_t maxBytes,
                            const Message &that)
{
    constexpr std::uintmax_t kMebibyte = std::uintmax_t{1} << 20;
    switch (read.refusal) {
    case Refusal::None:
        break;
    case Refusal::CannotOpen:
        return {Message(QUORINTH_MESSAGE("quorinth::RegularFile", "cannot open")),
                std::strerror(read.error)};
    case Refusal::CannotRead:
        return {Message(QUORINTH_MESSAGE("quorinth::RegularFile", "cannot read")),
                std::strerror(read.error)};
    case Refusal::NotRegular:
        return {{}, notRegularFile(read.mode)};
    case Refusal::TooLarge:
        return {{},
                Message(QUORINTH_MESSAGE("quorinth::RegularFile",
                                         "%1 MiB is too large for %2 (at most %3 MiB)"),
                        {std::to_string((read.size + kMebibyte - 1) / kMebibyte), that,
                         std::to_string(maxBytes / kMebibyte)})};
    }
    return {};
}

} // namespace quorinth
