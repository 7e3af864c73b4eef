// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QUrl>

namespace quorinth
{

// Bytes held in a file of the process's own in memory (memfd), sealed so that nothing can change
// them, not even another program of the user's that reaches it through /proc, and named by a
// path of its own (/proc/self/fd/N) for Qt, which opens sounds only by their URL. Qt then opens
// this copy, never the file it was made from, which may have been replaced since it was checked.
// The file goes with the copy, and with the process when it ends without destructors.
class SealedCopy
{
public:
    // Throws std::system_error when the system gives no such file or refuses the bytes.
    explicit SealedCopy(const QByteArray &bytes);
    ~SealedCopy();
    SealedCopy(const SealedCopy &) = delete;
    SealedCopy &operator=(const SealedCopy &) = delete;

    // Valid while the copy lives.
    QUrl url() const;

private:
    int descriptor_;
};

} // namespace quorinth
