// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/BoardNavigation.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace quorinth
{

BoardNavigation::BoardNavigation(std::vector<QWidget *> buttons, int columns, QObject *parent)
    : QObject(parent)
    , buttons_(std::move(buttons))
    , columns_(static_cast<std::size_t>(columns))
{
    for (QWidget *button : buttons_)
        button->installEventFilter(this);
}

std::optional<std::size_t> BoardNavigation::target(std::size_t index, int key) const
{
    const std::size_t last = buttons_.size() - 1;
    const std::size_t column = index % columns_;
    switch (key) {
    case Qt::Key_Up:
        return index >= columns_ ? index - columns_ : index;
    case Qt::Key_Down:
        return index + columns_ <= last ? index + columns_ : index;
    case Qt::Key_Left:
        return column > 0 ? index - 1 : index;
    case Qt::Key_Right:
        return column + 1 < columns_ && index < last ? index + 1 : index;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return last;
    default:
        return std::nullopt;
    }
}

bool BoardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // With Shift, Ctrl or Alt a key means something else; the keypad's arrows are arrows.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const auto from = std::find(buttons_.begin(), buttons_.end(), watched);
    if (from == buttons_.end())
        return false;
    const auto to = target(static_cast<std::size_t>(from - buttons_.begin()), key->key());
    if (!to)
        return false;
    QWidget *next = buttons_[*to];
    if (next->isEnabled())
        next->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace quorinth
