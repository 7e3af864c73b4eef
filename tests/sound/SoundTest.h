// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ContentDirectory.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace quorinth::testing
{

// Base of the tests in which the player reaches for the audio system. Qt binds to a sound server
// once per process, so each such test needs a process of its own, which ctest gives it; a second
// one run in the same process is skipped, saying why. The current directory is an empty one, so
// that cues come only from the content directory a test names.
class SoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static bool audioUsed = false;
        if (std::exchange(audioUsed, true))
            GTEST_SKIP() << "another sound test ran in this process; run one per process, as "
                            "ctest does, or pick one with --gtest_filter";
        previousDirectory_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(workingDirectory.path().string()));
    }
    void TearDown() override
    {
        if (!previousDirectory_.isEmpty())
            QDir::setCurrent(previousDirectory_);
    }

    static std::filesystem::path dataDirectory() { return QUORINTH_SOURCE_DATA_DIR; }

    ContentDirectory workingDirectory;

private:
    QString previousDirectory_;
};

} // namespace quorinth::testing
