// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTest.h"
#include "StderrCapture.h"
#include "sound/CuePlayer.h"
#include "support/PrivatePulseServer.h"
#include "support/RecordedSound.h"

#include <QFile>
#include <QTest>

namespace quorinth::test
{
namespace
{

using namespace std::chrono_literals;

// This program links no Qt Multimedia, as the game does not: it comes only with the module.
bool multimediaLoaded()
{
    // The kernel's list of this process's mappings names each shared library loaded so far, so the
    // check needs no Qt Multimedia symbol of its own.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

using SoundModule = SoundTest;

TEST_F(SoundModule, QtMultimediaIsLoadedAtTheFirstCueAndNotBefore)
{
    const AbsentPulseServer noServer;
    CuePlayer player(dataDirectory(), {moduleDirectory()});
    // Constructing the player must not pull in the module; only the first cue may.
    EXPECT_FALSE(multimediaLoaded()) << "loaded before the first cue";
    player.PlaySoundCue(SoundCue::Right);
    // The sound thread loads it.
    EXPECT_TRUE(QTest::qWaitFor(multimediaLoaded, 5000));
}

TEST_F(SoundModule, FirstCueThroughTheModuleIsHeard)
{
    PrivatePulseServer server;
    server.startRecording();
    // The empty working directory is searched first, so the module is found only past a directory
    // that lacks it.
    CuePlayer player(dataDirectory(), {workingDirectory.path(), moduleDirectory()});
    // Samples recorded before the cue are skipped when searching for the chime.
    const std::size_t started = server.recordedSampleCount();
    player.PlaySoundCue(SoundCue::Right);
    server.listenFor(1600ms);
    const Samples recording = server.stopRecording();

    const Samples chime = readSoundFile(cueFile(SoundCue::Right));
    // A mismatch under kSameSound counts the chime as heard.
    EXPECT_LT(firstCueAfter(recording, chime, started).mismatch, kSameSound);
}

TEST_F(SoundModule, MissingModuleLeavesTheGameSilentWithOneLine)
{
    StderrCapture stderrLines;
    // Only the empty working directory is searched, so the module cannot load.
    CuePlayer player(dataDirectory(), {workingDirectory.path()});
    for (const SoundCue cue : {SoundCue::Right, SoundCue::Wrong, SoundCue::Right})
        EXPECT_NO_THROW(player.PlaySoundCue(cue));
    // Twice the longest cue wait leaves the cue thread time to fail and report.
    QTest::qWait(static_cast<int>((2 * kLongestCueWait).count()));

    const QStringList lines = stderrLines.lines();
    // Three cues, yet the failure is told once.
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(u"quorinth.sound: No sound cues: cannot load the sound "
                                         u"module"))
        << lines.first().toStdString();
}

} // namespace
} // namespace quorinth::test
