// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionButton.h"

#include <QKeyEvent>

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
    // A screen reader reads the caption itself, not a stripped shortcut text; a button that shows
    // nothing is told as blank, not as a push button without a name.
    setAccessibleName(caption.trimmed().isEmpty() ? tr("blank") : caption);
}

void CaptionButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter)
        return QPushButton::keyPressEvent(event);
    // Holding the key down presses the button once, as holding Space does.
    if (!event->isAutoRepeat())
        click();
}

} // namespace quorinth
