// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicButtonStyle.h"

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
    if (element != PE_PanelButtonCommand) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const bool pressed = option->state & (State_Sunken | State_On);
    const QBrush face = option->palette.brush(QPalette::Button);
    qDrawWinButton(painter, option->rect, option->palette, pressed, &face);
}

} // namespace quorinth
