// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTest.h"
#include "StderrCapture.h"
#include "sound/CuePlayer.h"
#include "support/PrivatePulseServer.h"
#include "support/ScopedEnvironment.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorinth::test
{
namespace
{

using NoSoundServer = SoundTest;

TEST_F(NoSoundServer, CuesReturnAndOneLineSaysWhyThereIsNoSound)
{
    const AbsentPulseServer noServer;
    StderrCapture stderrLines;
    CuePlayer player(dataDirectory(), {moduleDirectory()});
    for (int round = 0; round < 2; ++round) {
        for (const SoundCue cue : kAllSoundCues)
            EXPECT_NO_THROW(player.PlaySoundCue(cue));
    }
    // Lets anything that Qt would report later come out.
    QTest::qWait(500);

    const QStringList lines = stderrLines.lines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(u"quorinth.sound: No sound cues: found no audio output"))
        << lines.first().toStdString();
}

// A sound server that lets clients connect (the kernel completes the connection on its listening
// socket) and never says a word, as a hung PulseAudio does.
struct SilentPulseServer {
    SilentPulseServer()
    {
        sockaddr_un address{AF_UNIX, {}};
        const QByteArray path = directory.filePath(QStringLiteral("native")).toLocal8Bit();
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        if (::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) ||
            ::listen(socket, 16))
            throw std::runtime_error("cannot make the silent server's socket");
        serverVariable.emplace("PULSE_SERVER", "unix:" + path);
    }
    ~SilentPulseServer() { ::close(socket); }

    QTemporaryDir directory;
    int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    std::optional<ScopedEnvironment> serverVariable;
};

TEST_F(NoSoundServer, ASilentServerNeverHoldsUpACue)
{
    const SilentPulseServer silentServer;
    StderrCapture stderrLines;
    CuePlayer player(dataDirectory(), {moduleDirectory()});

    QElapsedTimer firstCue;
    firstCue.start();
    player.PlaySoundCue(SoundCue::Right);
    // Generous, to catch a hang rather than to time the cue.
    EXPECT_LT(firstCue.elapsed(), 2000);
    player.PlaySoundCue(SoundCue::Wrong);
    // Long enough for the player to give up waiting, and for anything Qt would say to come out.
    QTest::qWait(static_cast<int>((2 * kLongestCueWait).count()));

    const QStringList lines = stderrLines.lines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(u"quorinth.sound: ")) << lines.join(u'\n').toStdString();
}

TEST_F(NoSoundServer, AServerThatGoesAwayIsToldInOneLineOfOurs)
{
    std::optional<PrivatePulseServer> server(std::in_place);
    CuePlayer player(dataDirectory(), {moduleDirectory()});
    player.PlaySoundCue(SoundCue::Right);
    QTest::qWait(static_cast<int>(kLongestCueWait.count()));
    StderrCapture stderrLines;
    server.reset();
    // Qt tries to reach the server again three seconds after losing it.
    for (int cue = 0; cue < 3; ++cue) {
        QTest::qWait(2000);
        player.PlaySoundCue(SoundCue::Wrong);
    }

    const QStringList lines = stderrLines.lines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(u"quorinth.sound: ")) << lines.first().toStdString();
}

} // namespace
} // namespace quorinth::test
