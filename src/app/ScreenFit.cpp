// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace quorinth
{
namespace
{

// The frame assumed from a window manager that does not tell which it gives: larger than most.
constexpr int kGuessedFrameWidth = 10;
constexpr int kGuessedFrameHeight = 40;
// Kept free on each side's length: Qt rounds the scaled size, and a window manager may place a
// window that fills the screen a few pixels off centre (openbox: 3 pixels down).
constexpr int kSparePixels = 4;
// How long a window manager may take to tell.
constexpr std::chrono::milliseconds kFrameAnswerTime(300);

// A property of 32-bit values (CARDINAL or WINDOW), empty when the window has none.
std::vector<long> longsOf(Display *display, Window window, const char *name)
{
    const Atom property = XInternAtom(display, name, True);
    if (property == None)
        return {};
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &left, &data) != Success)
        return {};
    std::vector<long> values;
    // Xlib hands 32-bit values over as longs.
    if (data && format == 32) {
        const auto *first = reinterpret_cast<const long *>(data);
        values.assign(first, first + count);
    }
    if (data)
        XFree(data);
    return values;
}

// Asks the window manager which frame it would give a new window (_NET_REQUEST_FRAME_EXTENTS):
// the added width and height, or nullopt when it does not answer in time.
std::optional<std::pair<int, int>> askFrame(Display *display, Window root)
{
    const Window probe = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, PropertyChangeMask);
    // Fixed in size as the game's window is: a manager gives such a window no resize handle.
    XSizeHints fixed{};
    fixed.flags = PMinSize | PMaxSize;
    fixed.min_width = fixed.max_width = fixed.min_height = fixed.max_height = 1;
    XSetWMNormalHints(display, probe, &fixed);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = probe;
    request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(display);

    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerTime;
    bool answered = false;
    while (!answered) {
        while (!answered && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            answered = event.type == PropertyNotify && event.xproperty.atom == extents;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (answered || left.count() <= 0)
            break;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left.count()));
    }
    const std::vector<long> frame = longsOf(display, probe, "_NET_FRAME_EXTENTS");
    XDestroyWindow(display, probe);
    if (frame.size() != 4)
        return std::nullopt;
    return std::pair{static_cast<int>(frame[0] + frame[1]), static_cast<int>(frame[2] + frame[3])};
}

// Qt takes the desktop's font DPI setting (Xft.dpi) over 96 as the screen's scale.
double pixelRatioOf(Display *display)
{
    const char *resources = XResourceManagerString(display);
    if (!resources)
        return 1;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    char *type = nullptr;
    XrmValue value{};
    double ratio = 1;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr) {
        const double dpi = std::atof(value.addr);
        if (dpi > 0)
            ratio = dpi / 96;
    }
    XrmDestroyDatabase(database);
    return ratio;
}

} // namespace

double largestFittingScale(int clientWidth, int clientHeight, const ScreenRoom &room)
{
    const double across =
        (room.width - room.frameWidth - kSparePixels) / (clientWidth * room.pixelRatio);
    const double down =
        (room.height - room.frameHeight - kSparePixels) / (clientHeight * room.pixelRatio);
    return std::floor(std::min(across, down) * 100) / 100;
}

std::optional<ScreenRoom> measureScreenRoom()
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    const Window root = DefaultRootWindow(display);
    const int screen = DefaultScreen(display);
    ScreenRoom room{DisplayWidth(display, screen), DisplayHeight(display, screen), 0, 0,
                    pixelRatioOf(display)};

    const std::vector<long> current = longsOf(display, root, "_NET_CURRENT_DESKTOP");
    const std::size_t desktop = current.empty() ? 0 : static_cast<std::size_t>(current[0]);
    const std::vector<long> workAreas = longsOf(display, root, "_NET_WORKAREA");
    if (workAreas.size() >= 4 * (desktop + 1)) {
        room.width = static_cast<int>(workAreas[4 * desktop + 2]);
        room.height = static_cast<int>(workAreas[4 * desktop + 3]);
    }
    // Without a window manager a window has no frame.
    if (!longsOf(display, root, "_NET_SUPPORTING_WM_CHECK").empty()) {
        const auto frame = askFrame(display, root);
        room.frameWidth = frame ? frame->first : kGuessedFrameWidth;
        room.frameHeight = frame ? frame->second : kGuessedFrameHeight;
    }
    XCloseDisplay(display);
    return room;
}

} // namespace quorinth
