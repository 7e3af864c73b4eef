// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the latency of a sound cue: from the call of PlaySoundCue to the cue's first sample in
// the sound server's output, on a private PulseAudio server with a null sink.
//
// The sink's monitor is recorded throughout. While it waits, the program notes many times how many
// samples the recording holds; the earliest moment at which each count could have been complete
// ties the recording's sample clock to the steady clock, to within the recorder's 10 ms blocks.
// Each cue is then found in the recording by its samples, so a stream whose first milliseconds are
// lost in the recording still counts from its true start.
#include "CuePlayer.h"
#include "PrivatePulseServer.h"
#include "RecordedSound.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace quorinth;
using namespace quorinth::testing;
using Clock = std::chrono::steady_clock;

namespace
{

constexpr int kMeasuredCues = 20;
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
            firstSampleAt_ = std::min(firstSampleAt_, seconds(Clock::now()) -
                                                          count / PrivatePulseServer::kSampleRate);
            QThread::usleep(300);
        }
    }

    // Where in the recording the given moment falls.
    double sampleAt(Clock::time_point moment) const
    {
        return (seconds(moment) - firstSampleAt_) * PrivatePulseServer::kSampleRate;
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    PrivatePulseServer server;
    server.startRecording();
    RecordingClock clock(server);
    CuePlayer player(QUORINTH_SOURCE_DATA_DIR);

    const std::array<const char *, 4> names{kRightCue, kWrongCue, kResetCue, kToggleCue};
    std::map<std::string, Samples> sounds;
    for (const char *name : names)
        sounds[name] = readSoundFile(std::filesystem::path(QUORINTH_SOURCE_DATA_DIR) / name);

    // The first cue binds the player and loads the cues; it is reported on its own.
    std::vector<Cue> cues;
    for (int i = 0; i <= kMeasuredCues; ++i) {
        const char *name = names[static_cast<std::size_t>(i) % names.size()];
        clock.runFor(kGap);
        cues.push_back({name, Clock::now()});
        player.PlaySoundCue(name);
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
        const double milliseconds = (match.start - called) * 1000 / PrivatePulseServer::kSampleRate;
        std::printf("%3zu  %-12s  %7.1f%s\n", i, cues[i].name, milliseconds,
                    match.mismatch < 0.05 ? (i == 0 ? "  (first cue: binds and loads)" : "")
                                          : "  (not found in the recording)");
        if (i > 0 && match.mismatch < 0.05)
            latencies.push_back(milliseconds);
    }
    if (latencies.empty())
        return 1;
    std::printf("median of %zu cues after the first: %.1f ms (min %.1f, max %.1f)\n",
                latencies.size(), median(latencies),
                *std::min_element(latencies.begin(), latencies.end()),
                *std::max_element(latencies.begin(), latencies.end()));
    return 0;
}
