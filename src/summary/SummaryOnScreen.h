// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RoundSummary.h"
#include "summary/SummaryWindow.h"

#include <QObject>
#include <QPointer>

namespace quorinth
{

// Opens the summary window over the game's window at each round's end, modal to it, so the
// game underneath stays as the round left it. The window is made at the first round's end: at
// start-up it would only slow the game's first showing.
class SummaryOnScreen : public QObject, public SummaryOps
{
    Q_OBJECT

public:
    // gameWindow must outlive it.
    explicit SummaryOnScreen(QWidget &gameWindow);

    void showSummary(const RoundSummary &summary) override;

    // None before the first round's end.
    SummaryWindow *window() const { return window_; }

signals:
    // The player asked for a round of the missed clues; the window has closed.
    void playMissedClues();

private:
    QWidget &gameWindow_;
    QPointer<SummaryWindow> window_;
};

} // namespace quorinth
