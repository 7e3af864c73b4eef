// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ClockRandomSource.h"
#include "engine/RandomSource.h"

#include <random>

namespace quorinth::test
{

// A generator that never reads the clock: every run deals the same shuffles, so a test can expect
// one exact order and an input the fuzzer keeps replays as it ran.
class SeededRandom final : public RandomSource
{
public:
    void reseedFromClock() override {}
    float next() override { return ClockRandomSource::unitFromBits(engine_()); }

private:
    std::mt19937 engine_;
};

} // namespace quorinth::test
