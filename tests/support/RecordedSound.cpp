// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordedSound.h"

#include <QProcess>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace quorinth::test
{
namespace
{

// The probe skips the cue's first 30 ms (1323 samples at 44100 Hz) and compares the next 50 ms
// (2205 samples), so a recording that lost its opening milliseconds can still match.
constexpr std::size_t kProbeOffset = samplesIn(0.03);
constexpr std::size_t kProbeLength = samplesIn(0.05);

// An index past the end reads as silence, so a cue placed near the recording's end is compared
// against zeros instead of reading out of range.
double sample(const Samples &samples, std::size_t index)
{
    return index < samples.size() ? samples[index] : 0.0;
}

} // namespace

Samples readSoundFile(const std::filesystem::path &file)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"),
              {QString::fromStdString(file.string()), QStringLiteral("--type=raw"),
               QStringLiteral("--encoding=signed-integer"), QStringLiteral("--bits=16"),
               QStringLiteral("--channels=1"), QStringLiteral("--rate=%1").arg(kSampleRate),
               QStringLiteral("-")});
    if (!sox.waitForFinished(10000) || sox.exitCode() != 0)
        throw std::runtime_error("sox cannot read " + file.string());
    const QByteArray bytes = sox.readAllStandardOutput();
    Samples samples(static_cast<std::size_t>(bytes.size()) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(std::int16_t));
    return samples;
}

std::optional<Span> audibleSpan(const Samples &samples, std::size_t from)
{
    const auto audible = [](std::int16_t value) { return std::abs(value) > kAudibleLevel; };
    // Clamping `from` to the size makes a start past the end search an empty range and return
    // nothing.
    const auto begin =
        samples.begin() + static_cast<std::ptrdiff_t>(std::min(from, samples.size()));
    const auto first = std::find_if(begin, samples.end(), audible);
    if (first == samples.end())
        return std::nullopt;
    // The last audible sample is searched from the end of the whole recording, so it always lies
    // at or after `first`; e.g. with 10 samples and index 7 the last audible one, `last` is two
    // steps from rbegin, and 10 - 2 - 1 gives 7.
    const auto last = std::find_if(samples.rbegin(), samples.rend(), audible);
    return Span{static_cast<std::size_t>(first - samples.begin()),
                static_cast<std::size_t>(samples.rend() - last - 1)};
}

double mismatch(const Samples &recording, const Samples &cue, std::size_t start, std::size_t offset,
                std::size_t length)
{
    double difference = 0;
    double reference = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        const double expected = sample(cue, i);
        const double error = sample(recording, start + i) - expected;
        difference += error * error;
        reference += expected * expected;
    }
    // A silent stretch of the cue has no reference to divide by, so it scores the largest double
    // and any real fit beats it.
    return reference > 0 ? std::sqrt(difference / reference) : std::numeric_limits<double>::max();
}

CueMatch findCue(const Samples &recording, const Samples &cue, std::size_t from, std::size_t to)
{
    CueMatch best{from, std::numeric_limits<double>::max()};
    // The range includes `to`, and the strict comparison keeps the earliest start among equal
    // fits; each start costs 2205 sample comparisons.
    for (std::size_t start = from; start <= to; ++start) {
        const double fit = mismatch(recording, cue, start, kProbeOffset, kProbeLength);
        if (fit < best.mismatch)
            best = {start, fit};
    }
    return best;
}

CueMatch firstCueAfter(const Samples &recording, const Samples &cue, std::size_t from)
{
    const std::optional<Span> heard = audibleSpan(recording, from);
    if (!heard)
        return {from, kOtherSound};
    // The first heard sample may lie up to 30 ms into the cue, so starts from up to 1323 samples
    // before it are tried; e.g. with `from` 0 and first 5000 the search runs over 3677..5000, and
    // with first 1000 the inner min keeps the unsigned subtraction at 0.
    return findCue(recording, cue, std::max(from, heard->first - std::min(heard->first, kSettled)),
                   heard->first);
}

} // namespace quorinth::test
