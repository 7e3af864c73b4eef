// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;

namespace quorinth
{

// Tells the player about an error: one line "quorinth: MESSAGE" on stderr, and a message box
// titled "Quorinth" that waits for them to close it. Without a screen to show it on (the
// offscreen and minimal platforms) the box is left out, since nobody could close it. message is
// UTF-8 but may hold any bytes (a folder's name, a content file's text): control characters,
// bidirectional overrides and invalid bytes are shown escaped, as printableText writes them.
void reportError(QWidget *parent, const std::string &message);

// Whether somebody could see a window shown now, and close it: not on the offscreen and minimal
// platforms.
bool windowsCanBeSeen();

} // namespace quorinth
