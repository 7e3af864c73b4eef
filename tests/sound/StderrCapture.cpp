// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StderrCapture.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace quorinth::test
{

StderrCapture::StderrCapture()
{
    if (!file_.open())
        throw std::runtime_error("cannot make a file for stderr");
    std::fflush(stderr);
    savedStderr_ = dup(STDERR_FILENO);
    dup2(file_.handle(), STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
}

QStringList StderrCapture::lines()
{
    std::fflush(stderr);
    // A reader of its own: stderr shares file_'s offset, which a seek would move.
    QFile reader(file_.fileName());
    if (!reader.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read back stderr");
    return QString::fromLocal8Bit(reader.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace quorinth::test
