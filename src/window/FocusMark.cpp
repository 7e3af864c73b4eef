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
    painter.setPen(QPen(kFrameBlack, black, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = black / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    painter.setPen(QPen(kEdgeWhite, kWhiteEdge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal edge = black + kWhiteEdge / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(edge, edge, -edge, -edge));
}

} // namespace quorinth
