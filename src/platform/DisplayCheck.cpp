// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayCheck.h"

#include <X11/Xlib.h>

#include <cstdlib>
#include <string_view>

namespace quorinth
{
namespace
{

std::string_view environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::optional<Message> displayProblem()
{
    // "xcb:option=value" and "xcb;wayland" choose xcb too.
    const std::string_view platform = environment("QT_QPA_PLATFORM");
    // Without ':' or ';', find_first_of gives npos and substr keeps the whole value. For example,
    // "xcb:foo" gives "xcb".
    const std::string_view first = platform.substr(0, platform.find_first_of(":;"));
    if (!first.empty() && first != "xcb")
        return std::nullopt;
    // When no platform is named and a Wayland session is running, Qt is left to choose.
    if (first.empty() && !environment("WAYLAND_DISPLAY").empty())
        return std::nullopt;
    const std::string_view display = environment("DISPLAY");
    if (display.empty())
        return Message(QUORINTH_MESSAGE("quorinth::DisplayCheck",
                                        "cannot open the display: DISPLAY is not set"));
    // A null name makes Xlib read DISPLAY itself.
    Display *connection = XOpenDisplay(nullptr);
    if (!connection)
        return Message(QUORINTH_MESSAGE("quorinth::DisplayCheck", "cannot open the display \"%1\""),
                       {std::string(display)});
    // The connection serves only as a test and is closed at once, before Qt opens its own.
    XCloseDisplay(connection);
    return std::nullopt;
}

} // namespace quorinth
