// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/CueFileName.h"
#include "support/ContentDirectory.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace quorinth::test
{

// Base of the tests in which the player reaches for the audio system. Qt binds to a sound server
// once per process, so each such test needs a process of its own (OneTestPerProcess.h); a second
// one in the same process fails. The current directory is an empty one, so that cues come only
// from the content directory a test names.
class SoundTest : public ::testing::Test
{
public:
    static std::filesystem::path dataDirectory() { return QUORINTH_SOURCE_DATA_DIR; }
    static std::filesystem::path moduleDirectory() { return QUORINTH_MODULE_DIRECTORY; }
    static std::filesystem::path cueFile(SoundCue cue)
    {
        return dataDirectory() / cueFileName(cue);
    }

    // Set by a test whose player left a sound thread waiting in Qt for good (CuePlayer::finish):
    // the process must then end without the destructors of static objects.
    static inline bool leftASoundThreadWaiting = false;

protected:
    void SetUp() override
    {
        static bool audioUsed = false;
        if (std::exchange(audioUsed, true))
            FAIL() << "another sound test ran in this process, so this one cannot reach its own "
                      "sound server";
        previousDirectory_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(workingDirectory.path().string()));
    }
    void TearDown() override
    {
        if (!previousDirectory_.isEmpty())
            QDir::setCurrent(previousDirectory_);
    }

    ContentDirectory workingDirectory;

private:
    QString previousDirectory_;
};

} // namespace quorinth::test
