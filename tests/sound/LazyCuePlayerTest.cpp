// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazyCuePlayer.h"
#include "PrivatePulseServer.h"
#include "RecordedSound.h"
#include "SoundTest.h"
#include "StderrCapture.h"

#include <QFile>
#include <QTest>

namespace quorinth::testing
{
namespace
{

using namespace std::chrono_literals;

// This program links no Qt Multimedia, as the game does not: it comes only with the module.
bool multimediaLoaded()
{
    // Reads the libraries mapped into this process, a list that grows when a library is loaded at
    // run time.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

// Where the build puts the sound module.
const std::filesystem::path kModuleDirectory = QUORINTH_MODULE_DIRECTORY;

using LazyCues = SoundTest;

TEST_F(LazyCues, QtMultimediaIsLoadedAtTheFirstCueAndNotBefore)
{
    // No server at all, yet the first cue must still load the module.
    const AbsentPulseServer noServer;
    // Constructing the player must not load Qt Multimedia.
    LazyCuePlayer player(dataDirectory(), {kModuleDirectory});
    EXPECT_FALSE(multimediaLoaded()) << "loaded before the first cue";
    player.PlaySoundCue(kRightCue);
    EXPECT_TRUE(multimediaLoaded());
}

TEST_F(LazyCues, FirstCueThroughTheModuleIsHeard)
{
    PrivatePulseServer server;
    server.startRecording();
    // The working directory holds no module, as the last test shows, so the player must look on to
    // the next directory.
    LazyCuePlayer player(dataDirectory(), {workingDirectory.path(), kModuleDirectory});
    const std::size_t started = server.recordedSampleCount();
    player.PlaySoundCue(kRightCue);
    server.listenFor(1600ms);
    const Samples recording = server.stopRecording();

    // The recording is compared against the cue file itself.
    const Samples chime = readSoundFile(dataDirectory() / kRightCue);
    EXPECT_LT(firstCueAfter(recording, chime, started).mismatch, kSameSound);
}

TEST_F(LazyCues, MissingModuleLeavesTheGameSilentWithOneLine)
{
    StderrCapture stderrLines;
    LazyCuePlayer player(dataDirectory(), {workingDirectory.path()});
    // Each cue returns even though the module cannot be loaded.
    for (const char *name : {kRightCue, kWrongCue, kRightCue})
        EXPECT_NO_THROW(player.PlaySoundCue(name));
    // Lets any message queued by the cues come out before the lines are counted.
    QTest::qWait(100);

    const QStringList lines = stderrLines.lines();
    // Three cues and still one line: the missing module is reported once, not at each cue.
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(u"quorinth.sound: No sound cues: cannot load the sound "
                                         u"module"))
        << lines.first().toStdString();
}

} // namespace
} // namespace quorinth::testing
