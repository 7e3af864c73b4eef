// SPDX-License-Identifier: GPL-3.0-or-later
#include "CuePlayer.h"
#include "PrivatePulseServer.h"
#include "SoundTest.h"
#include "StderrCapture.h"

#include <QTest>

namespace quorinth::testing
{
namespace
{

using NoSoundServer = SoundTest;

TEST_F(NoSoundServer, CuesReturnAndOneLineSaysWhyThereIsNoSound)
{
    const AbsentPulseServer noServer;
    StderrCapture stderrLines;
    CuePlayer player(dataDirectory());
    for (int round = 0; round < 2; ++round) {
        for (const char *name : {kRightCue, kWrongCue, kResetCue, kToggleCue})
            EXPECT_NO_THROW(player.PlaySoundCue(name));
    }
    // Lets anything that Qt would report later come out.
    QTest::qWait(500);

    const QStringList lines = stderrLines.lines();
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().startsWith(u"quorinth.sound: No sound cues: found no audio output"))
        << lines.first().toStdString();
}

} // namespace
} // namespace quorinth::testing
