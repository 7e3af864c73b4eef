// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace quorinth
{

// The room a window has on the player's screen, in the screen's own pixels.
struct ScreenRoom {
    // The screen's area that panels leave free.
    int width;
    int height;
    // What the window manager's frame adds to a window's width and height.
    int frameWidth;
    int frameHeight;
    // Qt's pixels per window pixel before any scale factor: the screen's DPI setting over 96.
    double pixelRatio;
};

// The largest scale factor at which a window of clientWidth x clientHeight pixels, frame
// included, fits in room with a few pixels to spare; rounded down to a hundredth.
double largestFittingScale(int clientWidth, int clientHeight, const ScreenRoom &room);

// Asks the X server, as the window manager left it: the current desktop's work area, the frame it
// would give a new window (none without a window manager) and the Xft.dpi setting. Nullopt when
// there is no X display to ask. On Wayland this is what XWayland reports: the output's size.
std::optional<ScreenRoom> measureScreenRoom();

} // namespace quorinth
