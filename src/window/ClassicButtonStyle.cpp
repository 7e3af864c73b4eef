// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ClassicButtonStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace quorinth
{

ClassicButtonStyle::ClassicButtonStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void ClassicButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                       QPainter *painter, const QWidget *widget) const
{
    switch (element) {
    case PE_PanelButtonCommand: {
        // State_On makes a checked toggle button look pressed too.
        const bool pressed = option->state & (State_Sunken | State_On);
        const QBrush face = option->palette.brush(QPalette::Button);
        // qDrawWinButton draws the two-pixel Windows bevel, sunken when pressed, and fills the
        // inside with the palette's own button brush.
        qDrawWinButton(painter, option->rect, option->palette, pressed, &face);
        if (option->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            // Inset by 3 pixels so the dots sit inside the bevel, not on it.
            focus.rect = option->rect.adjusted(3, 3, -3, -3);
            // This goes to this style's own PE_FrameFocusRect case below.
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        break;
    }
    case PE_FrameFocusRect: {
        // A dotted rectangle in the text colour, which shows on every face colour.
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // Shrunk by one pixel so the 1-pixel pen stays inside option->rect.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
        break;
    }
    default:
        // Every other element is drawn by the Fusion base.
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace quorinth
