// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RandomSource.h"

#include <cstdint>

namespace quorinth
{

// The game's generator. Each reseed mixes the clock's reading into the current state instead of
// replacing it, so draws keep varying when the shuffle reseeds many times within one clock tick.
// Values have 24 bits of resolution, the most a float below 1 holds exactly.
class ClockRandomSource final : public RandomSource
{
public:
    void reseedFromClock() override;
    float next() override;

    // The value for the 24 random bits given (the upper 8 bits are ignored): bits / 2^24.
    static float unitFromBits(std::uint32_t bits);
    static constexpr std::uint32_t kLargestBits = 0xFFFFFF;

private:
    std::uint64_t state_ = 0;
};

} // namespace quorinth
