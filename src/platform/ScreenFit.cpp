// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenFit.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <X11/Xutil.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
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
// The DPI settings believed: a quarter to five times the usual 96. Outside them the setting is a
// mistake or an attack, and a window sized by it would not fit any screen.
constexpr int kUsualDpi = 96;
constexpr double kLeastDpi = 48;
constexpr double kMostDpi = 480;

// The DPI setting as Qt reads it, a whole number, or the usual 96 where it is outside the range
// believed or no number at all.
int fontDpiOf(const std::string &setting)
{
    const char *first = setting.c_str();
    char *end = nullptr;
    const double dpi = std::strtod(first, &end);
    const std::string_view rest(end);
    const bool wholeText = end != first && std::all_of(rest.begin(), rest.end(), [](char c) {
                               return std::isspace(static_cast<unsigned char>(c));
                           });
    if (!wholeText || !(dpi >= kLeastDpi && dpi <= kMostDpi))
        return kUsualDpi;
    return static_cast<int>(std::lround(dpi));
}

// The current desktop's work area as width and height, when it lies within the screen. A desktop
// that has none is taken as the first, on whose area Qt centres a new window.
std::optional<std::pair<int, int>> workAreaOf(const ScreenProperties &properties)
{
    const std::vector<long> &areas = properties.workAreas;
    if (areas.size() < 4)
        return std::nullopt;
    long desktop = properties.currentDesktop.empty() ? 0 : properties.currentDesktop[0];
    // Xlib hands a value of 2^31 or more over as a negative long, which as unsigned is past them
    // all.
    if (static_cast<unsigned long>(desktop) >= areas.size() / 4)
        desktop = 0;
    const auto area = areas.begin() + 4 * desktop;
    const long x = area[0];
    const long y = area[1];
    const long width = area[2];
    const long height = area[3];
    // Each value is 32 bits at most, so these sums cannot overflow a 64-bit long.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > properties.screenWidth ||
        y + height > properties.screenHeight)
        return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

// The frame's added width and height, when the manager said which it gives and each of its
// sides is at most a quarter of the screen's.
std::optional<std::pair<int, int>> frameOf(const ScreenProperties &properties)
{
    const std::vector<long> &extents = properties.frameExtents;
    if (extents.size() != 4)
        return std::nullopt;
    const long widest[] = {properties.screenWidth / 4, properties.screenWidth / 4,
                           properties.screenHeight / 4, properties.screenHeight / 4};
    for (std::size_t side = 0; side < 4; ++side) {
        if (extents[side] < 0 || extents[side] > widest[side])
            return std::nullopt;
    }
    return std::pair{static_cast<int>(extents[0] + extents[1]),
                     static_cast<int>(extents[2] + extents[3])};
}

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
// its extents as the manager gave them, or none when it does not answer in time.
std::vector<long> askFrame(Display *display, Window root)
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
    std::vector<long> frame = longsOf(display, probe, "_NET_FRAME_EXTENTS");
    XDestroyWindow(display, probe);
    return frame;
}

// The DPI setting that Qt would take: the player's own (QT_FONT_DPI) before the desktop's font
// setting (Xft.dpi).
std::string dpiSettingOf(Display *display)
{
    if (const char *playersSetting = std::getenv("QT_FONT_DPI"))
        return playersSetting;
    const char *resources = XResourceManagerString(display);
    if (!resources)
        return {};
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    char *type = nullptr;
    XrmValue value{};
    std::string setting;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        setting = value.addr;
    XrmDestroyDatabase(database);
    return setting;
}

} // namespace

ScreenRoom screenRoomOf(const ScreenProperties &properties)
{
    const int fontDpi = fontDpiOf(properties.dpiSetting);
    // Qt scales no window down: below 96, a window keeps its size.
    const double pixelRatio = std::max(1.0, static_cast<double>(fontDpi) / kUsualDpi);
    ScreenRoom room{properties.screenWidth, properties.screenHeight, 0, 0, pixelRatio, fontDpi};
    if (const auto area = workAreaOf(properties))
        std::tie(room.width, room.height) = *area;
    // Without a window manager a window has no frame.
    if (properties.windowManager) {
        std::tie(room.frameWidth, room.frameHeight) =
            frameOf(properties).value_or(std::pair{kGuessedFrameWidth, kGuessedFrameHeight});
    }
    return room;
}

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
    ScreenProperties properties;
    properties.screenWidth = DisplayWidth(display, screen);
    properties.screenHeight = DisplayHeight(display, screen);
    properties.currentDesktop = longsOf(display, root, "_NET_CURRENT_DESKTOP");
    properties.workAreas = longsOf(display, root, "_NET_WORKAREA");
    properties.windowManager = !longsOf(display, root, "_NET_SUPPORTING_WM_CHECK").empty();
    if (properties.windowManager)
        properties.frameExtents = askFrame(display, root);
    properties.dpiSetting = dpiSettingOf(display);
    XCloseDisplay(display);
    return screenRoomOf(properties);
}

} // namespace quorinth
