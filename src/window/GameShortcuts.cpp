// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/GameShortcuts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>

namespace quorinth
{
namespace
{

// Portable names ("Ctrl+R"): --help runs without the platform that would name them natively.
template <std::size_t N>
QString named(const std::array<QKeyCombination, N> &keys)
{
    QStringList names;
    for (const QKeyCombination key : keys)
        names.append(QKeySequence(key).toString(QKeySequence::PortableText));
    return names.join(QCoreApplication::translate("quorinth::GameShortcuts", " or "));
}

} // namespace

QString gameShortcutsSentence()
{
    return QCoreApplication::translate(
               "quorinth::GameShortcuts",
               "%1 presses Reset and %2 the set toggle, wherever the focus is.")
        .arg(named(kResetKeys), named(kToggleKeys));
}

} // namespace quorinth
