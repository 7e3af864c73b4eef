// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionButton.h"

namespace quorinth
{

CaptionButton::CaptionButton(const QString &caption, QWidget *parent)
    : QPushButton(parent)
{
    setCaption(caption);
}

void CaptionButton::setCaption(const QString &caption)
{
    caption_ = caption;
    setText(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")));
    // A screen reader reads the caption itself, not a stripped shortcut text.
    setAccessibleName(caption);
}

} // namespace quorinth
