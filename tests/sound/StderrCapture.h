// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTemporaryFile>

namespace quorinth::test
{

// Sends what this process writes to stderr into a file while it lives, so that a test can read
// what a player would see in a terminal.
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    // The lines written so far.
    QStringList lines();

private:
    QTemporaryFile file_;
    int savedStderr_ = -1;
};

} // namespace quorinth::test
