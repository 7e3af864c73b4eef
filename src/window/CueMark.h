// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundCues.h"

#include <QTimer>
#include <QWidget>

namespace quorinth
{

// What a player who cannot hear a sound cue sees in its place, for kShownMs over one control:
// a right answer frames the clicked button thickly, a wrong one crosses it out, and Reset and the
// set toggle draw a thin frame round the clue box, where the new game's first clue appears. Right
// and wrong differ in shape, not only in colour. A mark is drawn once, never blinks, and a new one
// replaces the one still shown without a gap, so that the window flashes at most twice a second
// however fast the player clicks. Once it is gone the window is exactly as before. It takes no
// mouse click and no focus.
class CueMark : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kShownMs = 500;

    // A mark on window, hidden until the first cue.
    explicit CueMark(QWidget *window);

    // Shows cue's mark over target, a child of the window, in the window's next paint.
    void mark(SoundCue cue, const QWidget &target);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SoundCue cue_ = SoundCue::Right;
    QTimer shown_;
};

} // namespace quorinth
