// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace quorinth
{

// Fusion, but with flat button faces in the exact palette colour inside a raised 3D bevel, as the
// window was designed, and a dotted focus rectangle; Fusion's own gradient would wash the yellow,
// green and cyan faces out, and its focus highlight would tint them. Fusion is the base because it
// honours palette colours where some desktop styles do not.
class ClassicButtonStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ClassicButtonStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quorinth
