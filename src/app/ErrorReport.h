// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

namespace quorinth
{

// Tells the player about an error: one line "quorinth: MESSAGE" on stderr, and a message box
// titled "Quorinth" that waits for them to close it. Without a screen to show it on (the
// offscreen and minimal platforms) the box is left out, since nobody could close it.
void reportError(QWidget *parent, const QString &message);

} // namespace quorinth
