// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>
#include <vector>

class QWidget;

namespace quorinth
{

// Arrow keys on the board of name buttons, as on a grid: Up and Down go to the button above or
// below, Left and Right to the neighbour in the row, Home and End to the first and the last button.
// At an edge, or towards a disabled button, the focus stays put. Tab keeps the designed order.
class BoardNavigation : public QObject
{
    Q_OBJECT

public:
    // The board's buttons in their order, row by row, columns to a row; it watches their keys.
    BoardNavigation(std::vector<QWidget *> buttons, int columns, QObject *parent = nullptr);

    // The index (from 0) that key moves the focus to from button index, which is index itself at
    // an edge; nullopt for a key that does not move on the board.
    std::optional<std::size_t> target(std::size_t index, int key) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<QWidget *> buttons_;
    std::size_t columns_;
};

} // namespace quorinth
