// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ClockRandomSource.h"

#include <chrono>

namespace quorinth
{

namespace
{

// SplitMix64's finaliser: a bijection that spreads every input bit over the whole output.
std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ULL;

} // namespace

void ClockRandomSource::reseedFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    state_ = mix(state_ ^ static_cast<std::uint64_t>(ticks));
}

float ClockRandomSource::next()
{
    state_ += kGoldenGamma;
    return unitFromBits(static_cast<std::uint32_t>(mix(state_) >> 40));
}

float ClockRandomSource::unitFromBits(std::uint32_t bits)
{
    return static_cast<float>(bits & kLargestBits) * 0x1p-24f;
}

} // namespace quorinth
