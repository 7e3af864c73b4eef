// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/CountedText.h"

#include <QCoreApplication>

namespace quorinth
{

QString countedText(const char *context, const char *many, const char *one, int count)
{
    const QString number = QString::number(count);
    const QString said = QCoreApplication::translate(context, many, nullptr, count);
    // Untranslated, Qt gives many back with the count in it; English has no plural rule of its
    // own without a translation.
    if (count == 1 && said == QString::fromUtf8(many).replace(QLatin1String("%n"), number))
        return QString::fromUtf8(one).replace(QLatin1String("%n"), number);
    return said;
}

} // namespace quorinth
