// SPDX-License-Identifier: GPL-3.0-or-later
#include "CuePlayer.h"
#include "PrivatePulseServer.h"
#include "SoundTest.h"
#include "StderrCapture.h"

#include <QTest>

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

} // namespace
} // namespace quorinth::test
