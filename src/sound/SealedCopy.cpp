// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SealedCopy.h"

#include <QString>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace quorinth
{
namespace
{

[[noreturn]] void throwSystemError(const char *what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

void writeAll(int descriptor, const QByteArray &bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written,
                                      static_cast<std::size_t>(bytes.size() - written));
        // A write cut short by a signal before any byte moved is retried; a short count only
        // advances written, and the loop goes on until every byte is out.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throwSystemError("cannot write the copy");
        written += count;
    }
}

} // namespace

SealedCopy::SealedCopy(const QByteArray &bytes)
    // Not inherited by a program that the game starts.
    : descriptor_(::memfd_create("quorinth-cue", MFD_CLOEXEC | MFD_ALLOW_SEALING))
{
    if (descriptor_ < 0)
        throwSystemError("cannot make a file in memory");
    try {
        writeAll(descriptor_, bytes);
        // All four seals go on in one call; F_SEAL_SEAL forbids any later change to the seals, so
        // the size and bytes stay fixed for the descriptor's life.
        if (::fcntl(descriptor_, F_ADD_SEALS,
                    F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
            throwSystemError("cannot seal the copy");
    } catch (...) {
        ::close(descriptor_);
        // The descriptor is closed before rethrowing, because the destructor never runs for an
        // object whose constructor threw.
        throw;
    }
}

SealedCopy::~SealedCopy()
{
    ::close(descriptor_);
}

QUrl SealedCopy::url() const
{
    return QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(descriptor_));
}

} // namespace quorinth
