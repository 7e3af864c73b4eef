// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTest.h"
#include "sound/CuePlayer.h"
#include "support/PrivatePulseServer.h"

#include <QCoreApplication>
#include <QTest>

#include <algorithm>

namespace quorinth::test
{
namespace
{

using CueBinding = SoundTest;

bool connected(const PrivatePulseServer &server)
{
    const std::vector<qint64> clients = server.clientProcessIds();
    return std::find(clients.begin(), clients.end(), QCoreApplication::applicationPid()) !=
           clients.end();
}

TEST_F(CueBinding, APlayerWithoutACueNeverConnectsToTheServer)
{
    const PrivatePulseServer server;
    {
        CuePlayer player(dataDirectory(), {moduleDirectory()});
        QTest::qWait(300);
        EXPECT_FALSE(connected(server)) << "connected on construction";
    }
    QTest::qWait(300);
    EXPECT_FALSE(connected(server)) << "connected on destruction";

    // And the first cue does connect, or the checks above could not have failed.
    CuePlayer player(dataDirectory(), {moduleDirectory()});
    player.PlaySoundCue(SoundCue::Right);
    EXPECT_TRUE(QTest::qWaitFor([&server] { return connected(server); }, 5000));
}

} // namespace
} // namespace quorinth::test
