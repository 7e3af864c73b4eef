// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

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
    // Qt's pixels per window pixel before any scale factor: fontDpi over 96, but never below 1,
    // as Qt scales no window down.
    double pixelRatio;
    // The DPI setting that pixelRatio assumes. Qt must be given it (QT_FONT_DPI): left to read the
    // setting itself, it would take one that was refused here.
    int fontDpi;
};

// What the X server says about the screen, as it says it. Any program on the display can set
// these root-window properties and resources to anything, so nothing here is believed unchecked.
struct ScreenProperties {
    // The screen's own size (DisplayWidth, DisplayHeight): the one thing taken as it is.
    int screenWidth = 0;
    int screenHeight = 0;
    // _NET_CURRENT_DESKTOP: the first value is the current desktop's index.
    std::vector<long> currentDesktop{};
    // _NET_WORKAREA: x, y, width and height of each desktop's free area in turn.
    std::vector<long> workAreas{};
    // Whether a window manager runs (_NET_SUPPORTING_WM_CHECK), and the frame it said it would
    // give (_NET_FRAME_EXTENTS: left, right, top, bottom); empty when it did not say.
    bool windowManager = false;
    std::vector<long> frameExtents{};
    // The DPI setting as written (QT_FONT_DPI where the player set it, else Xft.dpi); empty when
    // there is none.
    std::string dpiSetting{};
};

// The room that the properties leave, each believed only where it makes sense: the current
// desktop's work area (the first desktop's, on which Qt centres a new window, when the index names
// none) when it lies within the screen, else the whole screen; the frame when each extent is at
// most a quarter of the screen's side, else a frame larger than most (as when a manager does not
// say); the DPI setting from 48 to 480, rounded to a whole number as Qt rounds it, else 96.
ScreenRoom screenRoomOf(const ScreenProperties &properties);

// The largest scale factor at which a window of clientWidth x clientHeight pixels, frame
// included, fits in room with a few pixels to spare; rounded down to a hundredth.
double largestFittingScale(int clientWidth, int clientHeight, const ScreenRoom &room);

// Asks the X server, as the window manager left it: the current desktop's work area, the frame it
// would give a new window (none without a window manager) and the DPI setting, all through
// screenRoomOf. Nullopt when there is no X display to ask. On Wayland this is what XWayland
// reports: the output's size.
std::optional<ScreenRoom> measureScreenRoom();

} // namespace quorinth
