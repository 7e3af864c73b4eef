// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CueMark.h"

#include <QPainter>

namespace quorinth
{
namespace
{

// Dark on every face of the design, so that brightness tells the mark apart from the button as
// well as its hue does.
constexpr QColor kRightGreen(0, 100, 0);
constexpr QColor kWrongRed(140, 0, 0);
constexpr QColor kStartBlack(0, 0, 0);
// Line widths in pixels, before any zoom.
constexpr int kThickFrame = 3;
constexpr int kCross = 2;
constexpr int kThinFrame = 2;

// A frame drawn just inside rect.
void drawFrame(QPainter &painter, const QRect &rect, const QColor &colour, int width)
{
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = width / 2.0;
    painter.drawRect(QRectF(rect).adjusted(inset, inset, -inset, -inset));
}

} // namespace

CueMark::CueMark(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    shown_.setSingleShot(true);
    shown_.setInterval(kShownMs);
    connect(&shown_, &QTimer::timeout, this, &QWidget::hide);
}

void CueMark::mark(SoundCue cue, const QWidget &target)
{
    cue_ = cue;
    setGeometry(target.geometry());
    raise();
    show();
    update();
    shown_.start();
}

void CueMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (cue_) {
    case SoundCue::Right:
        drawFrame(painter, rect(), kRightGreen, kThickFrame);
        break;
    case SoundCue::Wrong: {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kWrongRed, kCross, Qt::SolidLine, Qt::RoundCap));
        const QRectF inside = QRectF(rect()).adjusted(kCross, kCross, -kCross, -kCross);
        painter.drawLine(inside.topLeft(), inside.bottomRight());
        painter.drawLine(inside.bottomLeft(), inside.topRight());
        break;
    }
    case SoundCue::Reset:
    case SoundCue::Toggle:
        drawFrame(painter, rect(), kStartBlack, kThinFrame);
        break;
    }
}

} // namespace quorinth
