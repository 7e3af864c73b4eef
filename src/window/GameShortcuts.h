// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyCombination>
#include <QString>

#include <array>

namespace quorinth
{

// The keys that press "Reset" and the set toggle wherever the focus is in the window: a new round
// without first moving the focus there. The window binds them and --help names them from here.
inline constexpr std::array kResetKeys{Qt::CTRL | Qt::Key_R, QKeyCombination(Qt::Key_F5)};
inline constexpr std::array kToggleKeys{Qt::CTRL | Qt::Key_T};

// One sentence for a player that names them, as "Ctrl+R or F5 presses Reset ...".
QString gameShortcutsSentence();

} // namespace quorinth
