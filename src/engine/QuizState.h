// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentLimits.h"
#include "engine/FixedArray.h"

#include <cstdint>

namespace quorinth
{

// The whole memory of the game. The deck is the pairs ClueList(i), AnswerList(i) for i from 1 to
// ItemCount; entries above ItemCount are left over from an earlier, longer file and never cleared.
struct QuizState {
    FixedArray<kNameCount> NameList{"NameList"};
    FixedArray<kMaxPairs> ClueList{"ClueList"};
    FixedArray<kMaxPairs> AnswerList{"AnswerList"};
    // 1-based index of the pair on show; ItemCount + 1 once the deck is used up.
    std::int16_t CurrentItem = 0;
    // Kept between 0 and ItemCount.
    std::int16_t Score = 0;
    std::int16_t ItemCount = 0;
};

} // namespace quorinth
