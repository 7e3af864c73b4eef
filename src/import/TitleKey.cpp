// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/TitleKey.h"

#include <QString>

namespace quorinth
{

namespace
{

// Far past the longest known word with its blanks and punctuation: a longer cell is no title, and
// decomposing a cell of megabytes would take many times its size, and time that grows with its
// square.
constexpr std::size_t kLongestTitle = 256;

} // namespace

std::string titleKey(std::string_view title)
{
    if (title.size() > kLongestTitle)
        return {};
    // Decomposed, an accent is a mark of its own, which is neither a letter nor a digit.
    const QString decomposed = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))
                                   .normalized(QString::NormalizationForm_KD);
    QString key;
    for (const QChar c : decomposed)
        if (c.isLetterOrNumber())
            key += c;
    return key.toCaseFolded().toStdString();
}

} // namespace quorinth
