// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AnswerButton.h"

namespace quorinth::test
{

std::int16_t buttonCarrying(const WindowOps &window, const std::string &caption)
{
    // Buttons are scanned from 1 upward, so when captions repeat the lowest number wins. 0 is not
    // a button number and signals that none matched.
    for (std::int16_t i = 1; i <= kNameCount; ++i) {
        if (window.nameCaption(i) == caption)
            return i;
    }
    return 0;
}

std::int16_t buttonWithTheAnswer(const WindowOps &window, const QuizState &state)
{
    // The expected answer is the one at the 1-based CurrentItem.
    return buttonCarrying(window, state.AnswerList(state.CurrentItem));
}

std::int16_t buttonWithoutTheAnswer(const WindowOps &window, const QuizState &state)
{
    const std::string &answer = state.AnswerList(state.CurrentItem);
    for (std::int16_t i = 1; i <= kNameCount; ++i) {
        // If every button carries the answer, the loop finds no wrong click and 0 is returned.
        if (window.nameCaption(i) != answer)
            return i;
    }
    return 0;
}

} // namespace quorinth::test
