// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClockRandomSource.h"
#include "RandomSource.h"

#include <random>

namespace quorinth::fuzz
{

// A generator that never reads the clock, so an input the fuzzer keeps replays the same shuffles.
class SeededRandom final : public RandomSource
{
public:
    void reseedFromClock() override {}
    float next() override { return ClockRandomSource::unitFromBits(engine_()); }

private:
    std::mt19937 engine_;
};

} // namespace quorinth::fuzz
