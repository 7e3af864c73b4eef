// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace quorinth::test
{

// Sound as PrivatePulseServer records it: 16-bit mono samples at kSampleRate, the rate of the cue
// files.
inline constexpr int kSampleRate = 44100;
using Samples = std::vector<std::int16_t>;

inline constexpr std::size_t samplesIn(double seconds)
{
    return static_cast<std::size_t>(seconds * kSampleRate);
}

// A sample beyond this (about -54 dBFS) is sound; the null sink's silence is exact zeros.
inline constexpr int kAudibleLevel = 64;

// A WAV file's samples, converted by sox to the recording's format. Throws std::runtime_error if
// sox cannot read it.
Samples readSoundFile(const std::filesystem::path &file);

// The first and the last audible sample at or after `from`; nothing for silence.
struct Span {
    std::size_t first;
    std::size_t last;
    double seconds() const { return static_cast<double>(last - first + 1) / kSampleRate; }
};
std::optional<Span> audibleSpan(const Samples &samples, std::size_t from = 0);

// How unlike the cue the recording is over `length` samples from `offset` into the cue, with the
// cue's start at `start` in the recording: the RMS of the difference over the RMS of the cue.
// 0 is an exact copy; a cue mixed with another sound or cut short gives 0.3 and more.
double mismatch(const Samples &recording, const Samples &cue, std::size_t start, std::size_t offset,
                std::size_t length);

// Where in the recording the cue starts, searched among the starts from `from` to `to`. A stream
// that starts may lose its first milliseconds in the recording, so the cue is recognised by the
// 50 ms after its first 30 ms. The best fit's mismatch says whether it is there at all.
struct CueMatch {
    std::size_t start;
    double mismatch;
};
CueMatch findCue(const Samples &recording, const Samples &cue, std::size_t from, std::size_t to);

// A copy of what was played differs from it by rounding at most; a cue mixed with another sound,
// or another cue, differs by far more.
inline constexpr double kSameSound = 0.05;
inline constexpr double kOtherSound = 0.5;
// The cues are matched from here on: a stream may lose its first few milliseconds in the recording.
inline constexpr std::size_t kSettled = samplesIn(0.03);

// Where the cue that made the first sound after `from` starts, and how well it matches; a
// mismatch of kOtherSound when all is silent after `from`.
CueMatch firstCueAfter(const Samples &recording, const Samples &cue, std::size_t from);

} // namespace quorinth::test
