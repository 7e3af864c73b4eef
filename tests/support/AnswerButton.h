// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/QuizState.h"
#include "engine/WindowOps.h"

#include <cstdint>
#include <string>

namespace quorinth::test
{

// The first name button (1 to kNameCount) whose caption is exactly caption; 0 if none is.
std::int16_t buttonCarrying(const WindowOps &window, const std::string &caption);

// The button a player who knows the answer to the clue on show would click; 0 if none carries it.
std::int16_t buttonWithTheAnswer(const WindowOps &window, const QuizState &state);

// The first button that does not carry the answer to the clue on show: a wrong click.
std::int16_t buttonWithoutTheAnswer(const WindowOps &window, const QuizState &state);

} // namespace quorinth::test
