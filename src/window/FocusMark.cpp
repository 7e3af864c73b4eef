// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/FocusMark.h"

#include <QEvent>
#include <QPainter>

namespace quorinth
{
namespace
{

// Black shows on every face of the design and on the red between the controls; the white edge
// inside keeps it apart from a button's black caption.
constexpr QColor kFrameBlack(0, 0, 0);
constexpr QColor kEdgeWhite(255, 255, 255);
constexpr int kWhiteEdge = 1;

// A frame of the given width just inside rect, filled band by band: a wide pen's outline would
// cost a tenth of the window's paint.
void fillFrame(QPainter &painter, const QRect &rect, int width, const QColor &colour)
{
    const int side = rect.height() - 2 * width;
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.top() + width, width, side), colour);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top() + width, width, side), colour);
}

} // namespace

FocusMark::FocusMark(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    window->installEventFilter(this);
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control != this)
            control->installEventFilter(this);
    }
}

bool FocusMark::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    // Every key comes to the focused control as a shortcut override first, a shortcut's too.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        if (!keysInUse_) {
            keysInUse_ = true;
            follow();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
        keysInUse_ = false;
        hide();
        break;
    // The focus moves in two steps: out of one control, then into the next.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        follow();
        break;
    default:
        break;
    }
    return false;
}

void FocusMark::follow()
{
    const QWidget *window = parentWidget();
    const QWidget *focused = window->focusWidget();
    if (!keysInUse_ || !focused || focused == window || !focused->hasFocus()) {
        hide();
        return;
    }
    setGeometry(focused->geometry().adjusted(-kOutside, -kOutside, kOutside, kOutside));
    raise();
    show();
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int black = kOutside + kInside - kWhiteEdge;
    fillFrame(painter, rect(), black, kFrameBlack);
    fillFrame(painter, rect().adjusted(black, black, -black, -black), kWhiteEdge, kEdgeWhite);
}

} // namespace quorinth
