// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace quorinth
{

// A thick black frame, edged in white, round the control that has the keyboard's focus, for a
// player on the keyboard: the platform's dotted focus line is hard to find among 36 yellow
// buttons, the more so on a projector. It shows from the first key pressed in the window and
// follows the focus wherever it goes, by a key or by the game; a mouse click in the window takes
// it away until the next key, so that a player with the mouse sees the window as designed. It
// straddles the control's edge, unlike the cue marks (CueMark), which lie within it, and like them
// is drawn over the control, takes no click and no focus, and leaves the control as it is. It
// shows nowhere while the window is inactive.
class FocusMark : public QWidget
{
    Q_OBJECT

public:
    // Width of the frame outside and inside the control's edge, in pixels before any zoom.
    static constexpr int kOutside = 2;
    static constexpr int kInside = 2;

    // A mark on window, which watches the keys and clicks of the window and of the controls it
    // holds now: make it once they are all there.
    explicit FocusMark(QWidget *window);

    // Whether the keyboard is in use: a key was pressed in the window since its last mouse click.
    bool keysInUse() const { return keysInUse_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Shows the mark over the window's focused control, or hides it when it must not show.
    void follow();

    bool keysInUse_ = false;
};

} // namespace quorinth
