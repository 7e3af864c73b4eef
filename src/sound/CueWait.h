// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace quorinth
{

// How long a cue may wait for the cue thread before it is given up: later, it would no longer
// belong to the click that asked for it. A cue thread that has not answered for as long is said
// to be silent, and one being ended is waited for as long.
inline constexpr std::chrono::milliseconds kLongestCueWait{1000};

} // namespace quorinth
