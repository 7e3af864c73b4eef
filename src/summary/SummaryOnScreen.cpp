// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/SummaryOnScreen.h"

#include "summary/SummaryWindow.h"

namespace quorinth
{

SummaryOnScreen::SummaryOnScreen(QWidget &gameWindow)
    : gameWindow_(gameWindow)
{
}

void SummaryOnScreen::showSummary(const RoundSummary &summary)
{
    // Made once, parented to the game window; the QPointer turns null if the window is destroyed,
    // and the next call then makes and connects it again.
    if (!window_) {
        window_ = new SummaryWindow(&gameWindow_);
        connect(window_, &SummaryWindow::playMissedClues, this, &SummaryOnScreen::playMissedClues);
    }
    // Filled before open(), so it appears with the new round.
    window_->setSummary(summary);
    window_->open();
}

} // namespace quorinth
