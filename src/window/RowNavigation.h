// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <vector>

class QWidget;

namespace quorinth
{

// The arrow keys across the window's rows of controls, as they are laid out from top to bottom.
// Up and Down go to the row above or below, to the enabled control there that overlaps this one
// most from side to side (on a tie, the one whose centre is nearer); Left and Right go to the
// nearest enabled control in the row; Home and End to the first and the last control given. Where
// no enabled control lies that way the focus stays put. A text box keeps Left, Right, Home and End
// for its cursor; Tab keeps the designed order; with Shift, Ctrl or Alt a key means something else.
class RowNavigation : public QObject
{
    Q_OBJECT

public:
    using Row = std::vector<QWidget *>;

    // rows from top to bottom, each from left to right, siblings all; it watches their keys.
    RowNavigation(std::vector<Row> rows, QWidget *first, QWidget *last, QObject *parent = nullptr);

    // The control that key takes the focus to from control `from`: `from` itself where no enabled
    // control lies that way, null for a key that the control keeps.
    QWidget *target(const QWidget *from, int key) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The enabled control of the row next to `row` (step -1 above, 1 below) that lies best
    // above or below `from`, or null.
    QWidget *nextRow(std::size_t row, const QWidget *from, int step) const;
    QWidget *inRow(std::size_t row, std::size_t column, int step) const;

    std::vector<Row> rows_;
    QWidget *first_;
    QWidget *last_;
};

} // namespace quorinth
