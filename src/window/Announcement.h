// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace quorinth
{

// Has a screen reader say text without anything on the screen changing. Does nothing, and costs
// nothing, while no assistive technology is listening. Qt 6.8 and later send a proper
// announcement; earlier versions have none, so a notification that exists only for assistive
// technology, not on the screen, is shown to it each time: screen readers speak a notification as
// it appears. window is the top-level window the text belongs to.
void announce(QWidget *window, const QString &text);

} // namespace quorinth
