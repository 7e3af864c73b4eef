// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTest.h"
#include "StderrCapture.h"
#include "app/CuesOnScreen.h"
#include "app/GameBinding.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "sound/CuePlayer.h"
#include "support/AnswerButton.h"
#include "support/PrivatePulseServer.h"
#include "support/RecordedSound.h"
#include "window/CaptionButton.h"
#include "window/CueMark.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QImage>
#include <QTest>

#include <memory>
#include <ostream>

namespace quorinth::test
{
namespace
{

using namespace std::chrono_literals;

// The game as the program puts it together: the real window, engine and cue player, with the cues
// that cannot be heard shown on the window.
struct RealGame {
    explicit RealGame(const std::filesystem::path &content)
        : player(content, {SoundTest::moduleDirectory()})
        , cues(player, form, VisualCues::WhenUnheard)
        , engine(form, cues, random, content)
        , binding(form, engine, [](const RuntimeError &error) { FAIL() << error.what(); })
    {
        engine.Form_Load();
        form.show();
    }

    void click(bool right)
    {
        const std::int16_t button = right ? buttonWithTheAnswer(form, engine.state())
                                          : buttonWithoutTheAnswer(form, engine.state());
        QTest::mouseClick(form.Command1(button), Qt::LeftButton);
    }
    void toggle() { QTest::mouseClick(form.Command3(), Qt::LeftButton); }
    std::string score() const { return form.Text2()->text().toStdString(); }

    Form1 form;
    CuePlayer player;
    CuesOnScreen cues;
    ClockRandomSource random;
    QuizEngine engine;
    GameBinding binding;
};

using WindowSound = SoundTest;

TEST_F(WindowSound, ClickedRightAnswerChimesAndAWrongOneExplodes)
{
    PrivatePulseServer server;
    server.startRecording();
    RealGame game(dataDirectory());

    const std::size_t rightAt = server.recordedSampleCount();
    game.click(true);
    server.listenFor(1600ms);
    EXPECT_EQ(game.score().substr(0, 10), "Score =  1");
    const std::size_t wrongAt = server.recordedSampleCount();
    game.click(false);
    server.listenFor(1500ms);
    EXPECT_EQ(game.score().substr(0, 10), "Score =  0");
    const Samples recording = server.stopRecording();

    const Samples chime = readSoundFile(cueFile(SoundCue::Right));
    const Samples explosion = readSoundFile(cueFile(SoundCue::Wrong));
    EXPECT_LT(firstCueAfter(recording, chime, rightAt).mismatch, kSameSound) << "no chime";
    EXPECT_LT(firstCueAfter(recording, explosion, wrongAt).mismatch, kSameSound) << "no explosion";
    EXPECT_GT(firstCueAfter(recording, chime, wrongAt).mismatch, kOtherSound);
}

TEST_F(WindowSound, MissingExplosionLeavesAWrongAnswerSilentButScored)
{
    ContentDirectory content;
    for (const char *name :
         {"data1.txt", "data2.txt", "data3.txt", "data4.txt", cueFileName(SoundCue::Right),
          cueFileName(SoundCue::Reset), cueFileName(SoundCue::Toggle)})
        std::filesystem::copy_file(dataDirectory() / name, content.path() / name);
    PrivatePulseServer server;
    server.startRecording();
    RealGame game(content.path());

    game.click(true);
    server.listenFor(1600ms);
    const std::size_t wrongAt = server.recordedSampleCount();
    game.click(false);
    server.listenFor(1000ms);
    const Samples recording = server.stopRecording();

    EXPECT_EQ(game.score().substr(0, 10), "Score =  0");
    EXPECT_FALSE(audibleSpan(recording, wrongAt)) << "something sounded for the wrong answer";
}

// How long the sound server stays stopped (SIGSTOP) while the player clicks.
struct ServerStop {
    const char *title;
    std::chrono::milliseconds duration;
};

void PrintTo(const ServerStop &stop, std::ostream *out)
{
    *out << stop.title;
}

class StoppedServer : public WindowSound, public ::testing::WithParamInterface<ServerStop>
{
};

// A click that waited for the stopped server would not return until it went on: the test would then
// hang until its timeout. Qt opens a stream for every cue and waits until the server has made it.
TEST_P(StoppedServer, HoldsUpNoClickAndTheNextClickAfterItGoesOnIsHeard)
{
    PrivatePulseServer server;
    server.startRecording();
    RealGame game(dataDirectory());
    game.click(true);
    server.listenFor(1600ms);

    StderrCapture stderrLines;
    server.pause();
    game.toggle();
    game.click(true);
    game.click(false);
    game.click(true);
    // The window's events go on meanwhile, and the watch on the cue thread has its say.
    QTest::qWait(static_cast<int>(GetParam().duration.count()));
    EXPECT_EQ(game.score().substr(0, 10), "Score =  1");
    server.resume();
    // What the cue thread was doing when the server stopped ends now, and the clicks since are old;
    // when the server had failed Qt's connection meanwhile, Qt makes a new one three seconds after.
    // The recording catches up at once with the time it was stopped, so it cannot count this.
    QTest::qWait(5000);
    const std::size_t rightAt = server.recordedSampleCount();
    game.click(true);
    server.listenFor(1600ms);
    const Samples recording = server.stopRecording();
    leftASoundThreadWaiting = !game.player.finish();

    EXPECT_EQ(game.score().substr(0, 10), "Score =  2");
    const Samples chime = readSoundFile(cueFile(SoundCue::Right));
    EXPECT_LT(firstCueAfter(recording, chime, rightAt).mismatch, kSameSound)
        << "no chime after the server went on";
    // Whether Qt waits, and so whether the player says so, depends on what it was doing.
    const QStringList lines = stderrLines.lines();
    ASSERT_LE(lines.size(), 1) << lines.join(u'\n').toStdString();
    if (!lines.isEmpty()) {
        EXPECT_TRUE(lines.first().startsWith(u"quorinth.sound: No sound yet"))
            << lines.first().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowSound, StoppedServer,
    // Past 30 s, PulseAudio gives up on the stream that Qt waits for, and Qt waits for good.
    ::testing::Values(ServerStop{"ForTwoSeconds", 2000ms},
                      ServerStop{"ForLongerThanQtCanBear", 38000ms}),
    [](const ::testing::TestParamInfo<ServerStop> &info) { return info.param.title; });

class MutedOutput : public WindowSound, public ::testing::WithParamInterface<bool>
{
};

// On a muted classroom PC a wrong answer at 0 changed no pixel: the player saw nothing happen.
TEST_P(MutedOutput, ShowsAWrongAnswerAtZeroOnItsButtonInTheClicksOwnPaint)
{
    const bool muted = GetParam();
    PrivatePulseServer server;
    server.setOutputMuted(muted);
    RealGame game(dataDirectory());
    const std::int16_t wrong = buttonWithoutTheAnswer(game.form, game.engine.state());
    const auto picture = [&game] { return game.form.grab().toImage(); };
    // The first cue binds the sound; the window is told of it once that is done, and its mark,
    // if any, has gone a while after.
    game.click(false);
    QTest::qWait(static_cast<int>(2 * kLongestCueWait.count()));
    const QImage before = picture();

    QTest::mouseClick(game.form.Command1(wrong), Qt::LeftButton);
    const QImage during = picture();
    QTest::qWait(CueMark::kShownMs + 200);
    EXPECT_EQ(game.score().substr(0, 10), "Score =  0");
    EXPECT_EQ(picture(), before) << "the window is not the design's again after the mark";
    if (!muted) {
        EXPECT_EQ(during, before) << "a cue that sounds is shown too";
        return;
    }
    QRect changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (during.pixel(x, y) != before.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_FALSE(changed.isEmpty()) << "the wrong answer changed no pixel";
    EXPECT_TRUE(game.form.Command1(wrong)->geometry().contains(changed))
        << "changed outside the button clicked";
}

INSTANTIATE_TEST_SUITE_P(WindowSound, MutedOutput, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Muted" : "Playing"; });

TEST_F(WindowSound, WithoutASoundServerClicksStillScore)
{
    const AbsentPulseServer noServer;
    RealGame game(dataDirectory());
    game.click(true);
    game.click(true);
    EXPECT_EQ(game.score().substr(0, 10), "Score =  2");
    game.click(false);
    EXPECT_EQ(game.score().substr(0, 10), "Score =  1");
}

} // namespace
} // namespace quorinth::test
