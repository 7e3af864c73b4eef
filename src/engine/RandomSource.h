// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorinth
{

// The random generator the shuffle draws from.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    // A uniformly distributed value u with 0 <= u < 1.
    virtual float next() = 0;
};

} // namespace quorinth
