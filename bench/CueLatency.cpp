// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the latency of a sound cue: from a click on a name button of the real window to the
// cue's first sample in the sound server's output, on a private PulseAudio server with a null sink.
// Right and wrong answers take turns, so chimes and explosions are both measured.
//
// The sink's monitor is recorded throughout. While it waits, the program notes many times how many
// samples the recording holds; the earliest moment at which each count could have been complete
// ties the recording's sample clock to the steady clock, to within the recorder's 10 ms blocks.
// Each cue is then found in the recording by its samples, so a stream whose first milliseconds are
// lost in the recording still counts from its true start.
//
// Then the server is stopped (SIGSTOP), as a hung one is, and each click is timed from the press
// to the end of the window's repaint, against one frame at 60 Hz. Once the server goes on
// (SIGCONT), the latency of the next click's cue shows whether the cues came back.
#include "app/GameBinding.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "sound/CueFileName.h"
#include "sound/CuePlayer.h"
#include "support/AnswerButton.h"
#include "support/PrivatePulseServer.h"
#include "support/RecordedSound.h"
#include "window/CaptionButton.h"
#include "window/Form1.h"

#include <QApplication>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace quorinth;
using namespace quorinth::test;
using Clock = std::chrono::steady_clock;

namespace
{

constexpr int kMeasuredCues = 20;
constexpr int kClicksWhileStopped = 20;
// One frame at 60 Hz, rounded down.
constexpr double kFrameMilliseconds = 16;
// Long enough for the longest cue to end before the next starts.
constexpr auto kGap = std::chrono::milliseconds(1600);

struct Cue {
    const char *name;
    Clock::time_point calledAt;
};

// Ties the recording's sample clock to the steady clock while it keeps the Qt event loop going.
class RecordingClock
{
public:
    explicit RecordingClock(const PrivatePulseServer &server)
        : server_(server)
    {
    }

    void runFor(Clock::duration duration)
    {
        const Clock::time_point end = Clock::now() + duration;
        while (Clock::now() < end) {
            QCoreApplication::processEvents();
            const double count = static_cast<double>(server_.recordedSampleCount());
            firstSampleAt_ = std::min(firstSampleAt_, seconds(Clock::now()) - count / kSampleRate);
            QThread::usleep(300);
        }
    }

    // Where in the recording the given moment falls.
    double sampleAt(Clock::time_point moment) const
    {
        return (seconds(moment) - firstSampleAt_) * kSampleRate;
    }

private:
    static double seconds(Clock::time_point moment)
    {
        return std::chrono::duration<double>(moment.time_since_epoch()).count();
    }

    const PrivatePulseServer &server_;
    double firstSampleAt_ = std::numeric_limits<double>::max();
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A name button whose caption is, or is not, the answer to the clue on show.
QPushButton *nameButton(const Form1 &form, const QuizEngine &engine, bool right)
{
    return form.Command1(right ? test::buttonWithTheAnswer(form, engine.state())
                               : test::buttonWithoutTheAnswer(form, engine.state()));
}

double inMilliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void runEventsFor(Clock::duration duration)
{
    const Clock::time_point end = Clock::now() + duration;
    while (Clock::now() < end) {
        QCoreApplication::processEvents();
        QThread::usleep(300);
    }
}

// The time from the press of each click to the end of the repaint that shows it, with the sound
// server stopped for all of them.
std::vector<double> clicksWhileStopped(PrivatePulseServer &server, Form1 &form,
                                       const QuizEngine &engine)
{
    std::vector<double> durations;
    server.pause();
    for (int i = 0; i < kClicksWhileStopped; ++i) {
        QPushButton *button = nameButton(form, engine, i % 2 == 0);
        const Clock::time_point pressed = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        form.repaint();
        durations.push_back(inMilliseconds(Clock::now() - pressed));
        runEventsFor(std::chrono::milliseconds(100));
    }
    server.resume();
    return durations;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    PrivatePulseServer server;
    server.startRecording();
    RecordingClock clock(server);

    const std::filesystem::path content = QUORINTH_SOURCE_DATA_DIR;
    Form1 form;
    // As in the game: the first click loads the sound module.
    CuePlayer player(content, {QUORINTH_MODULE_DIRECTORY});
    ClockRandomSource random;
    QuizEngine engine(form, player, random, content);
    GameBinding binding(form, engine, [](const RuntimeError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::exit(1);
    });
    engine.Form_Load();
    form.show();

    std::map<std::string, Samples> sounds;
    for (const SoundCue cue : {SoundCue::Right, SoundCue::Wrong})
        sounds[cueFileName(cue)] = readSoundFile(content / cueFileName(cue));

    // The first cue binds the player and loads the cues; it is reported on its own.
    std::vector<Cue> cues;
    for (int i = 0; i <= kMeasuredCues; ++i) {
        const bool right = i % 2 == 0;
        QPushButton *button = nameButton(form, engine, right);
        clock.runFor(kGap);
        cues.push_back({cueFileName(right ? SoundCue::Right : SoundCue::Wrong), Clock::now()});
        QTest::mouseClick(button, Qt::LeftButton);
    }
    clock.runFor(kGap);
    const Samples recording = server.stopRecording();

    std::vector<double> latencies;
    std::printf("cue  name          latency (ms)\n");
    for (std::size_t i = 0; i < cues.size(); ++i) {
        const double called = clock.sampleAt(cues[i].calledAt);
        const auto from = static_cast<std::size_t>(std::max(0.0, called - samplesIn(0.05)));
        const CueMatch match =
            findCue(recording, sounds[cues[i].name], from, from + samplesIn(0.6));
        const double milliseconds = (match.start - called) * 1000 / kSampleRate;
        std::printf("%3zu  %-12s  %7.1f%s\n", i, cues[i].name, milliseconds,
                    match.mismatch < kSameSound
                        ? (i == 0 ? "  (first cue: loads the module and the cues)" : "")
                        : "  (not found in the recording)");
        if (i > 0 && match.mismatch < kSameSound)
            latencies.push_back(milliseconds);
    }
    if (latencies.empty())
        return 1;
    std::printf("median of %zu clicks after the first: %.1f ms (min %.1f, max %.1f)\n",
                latencies.size(), median(latencies),
                *std::min_element(latencies.begin(), latencies.end()),
                *std::max_element(latencies.begin(), latencies.end()));

    const std::vector<double> stopped = clicksWhileStopped(server, form, engine);
    const double slowest = *std::max_element(stopped.begin(), stopped.end());
    std::printf("\nsound server stopped: %zu clicks, press to repaint: median %.2f ms, max %.2f ms "
                "(one frame: %.1f ms)%s\n",
                stopped.size(), median(stopped), slowest, kFrameMilliseconds,
                slowest > kFrameMilliseconds ? "  LONGER THAN A FRAME" : "");

    // The clicks made while the server was stopped are old by now, so none of them plays.
    server.startRecording();
    RecordingClock resumedClock(server);
    QPushButton *button = nameButton(form, engine, true);
    resumedClock.runFor(kGap);
    const Clock::time_point calledAt = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    resumedClock.runFor(kGap);
    const Samples resumed = server.stopRecording();
    const double called = resumedClock.sampleAt(calledAt);
    const auto from = static_cast<std::size_t>(std::max(0.0, called - samplesIn(0.05)));
    const CueMatch match =
        findCue(resumed, sounds[cueFileName(SoundCue::Right)], from, from + samplesIn(0.6));
    if (match.mismatch >= kSameSound) {
        std::printf("after the server went on: the next click's cue was not heard\n");
        return 1;
    }
    std::printf("after the server went on: the next click's cue came %.1f ms after it\n",
                (match.start - called) * 1000 / kSampleRate);
    return slowest > kFrameMilliseconds ? 1 : 0;
}
