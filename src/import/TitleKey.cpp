// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleKey.h"

#include <QString>

namespace quorinth
{

std::string titleKey(const std::string &title)
{
    // Decomposed, an accent is a mark of its own, which is neither a letter nor a digit.
    const QString decomposed =
        QString::fromStdString(title).normalized(QString::NormalizationForm_KD);
    QString key;
    for (const QChar c : decomposed)
        if (c.isLetterOrNumber())
            key += c;
    return key.toCaseFolded().toStdString();
}

} // namespace quorinth
