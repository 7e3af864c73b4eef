// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Message.h"

#include <optional>
#include <string>

namespace quorinth
{

// Why the window cannot be shown, if it cannot: "cannot open the display: DISPLAY is not set" or
// "cannot open the display ":7"". Qt's X11 platform aborts the program when it finds no display,
// so this is asked before the application object is made. A platform chosen in QT_QPA_PLATFORM
// other than xcb (offscreen needs no display) and a Wayland session are left to Qt. A message, for
// the player's language once there is an application object to load it.
std::optional<Message> displayProblem();

} // namespace quorinth
