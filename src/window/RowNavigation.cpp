// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/RowNavigation.h"

#include "window/TextBox.h"

#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace quorinth
{
namespace
{

// How far two controls overlap from side to side, in pixels; negative for a gap between them.
int overlap(const QRect &a, const QRect &b)
{
    // Edges are inclusive, hence the +1. For spans 0..9 and 5..14 the overlap is 9 - 5 + 1 = 5;
    // for spans 0..9 and 10..19 it is 0, since they only touch.
    return std::min(a.right(), b.right()) - std::max(a.left(), b.left()) + 1;
}

// Twice the distance between the controls' centres from side to side.
int centreDistance(const QRect &a, const QRect &b)
{
    // Summing left and right avoids halving. Spans 0..9 and 20..29 give |9 - 49| = 40, twice the
    // 20-pixel distance between their centres.
    return std::abs(a.left() + a.right() - b.left() - b.right());
}

// Only Left, Right, Home and End are kept; Up and Down still move between rows from a text box.
bool keptByTextBox(const QWidget *control, int key)
{
    const bool cursorKey =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End;
    return cursorKey && qobject_cast<const TextBox *>(control);
}

} // namespace

RowNavigation::RowNavigation(std::vector<Row> rows, QWidget *first, QWidget *last, QObject *parent)
    : QObject(parent)
    , rows_(std::move(rows))
    , first_(first)
    , last_(last)
{
    for (const Row &row : rows_) {
        for (QWidget *control : row)
            control->installEventFilter(this);
    }
}

QWidget *RowNavigation::target(const QWidget *from, int key) const
{
    // A control found in no row gives null, so its key passes on untouched.
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const auto found = std::find(rows_[row].begin(), rows_[row].end(), from);
        if (found == rows_[row].end())
            continue;
        if (keptByTextBox(from, key))
            return nullptr;
        const auto column = static_cast<std::size_t>(found - rows_[row].begin());
        QWidget *to = nullptr;
        switch (key) {
        case Qt::Key_Up:
            to = nextRow(row, from, -1);
            break;
        case Qt::Key_Down:
            to = nextRow(row, from, 1);
            break;
        case Qt::Key_Left:
            to = inRow(row, column, -1);
            break;
        case Qt::Key_Right:
            to = inRow(row, column, 1);
            break;
        case Qt::Key_Home:
            to = first_;
            break;
        case Qt::Key_End:
            to = last_;
            break;
        default:
            return nullptr;
        }
        // With no target, or a disabled one, `from` is returned, so the filter still takes the key
        // and the focus stays put; this covers Home and End to a greyed-out first or last button.
        return to && to->isEnabled() ? to : *found;
    }
    return nullptr;
}

QWidget *RowNavigation::nextRow(std::size_t row, const QWidget *from, int step) const
{
    const auto next = static_cast<std::ptrdiff_t>(row) + step;
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(rows_.size()))
        return nullptr;
    const QRect place = from->geometry();
    QWidget *best = nullptr;
    // Tuples compare element by element: the larger overlap wins, and on equal overlap the negated
    // distance makes the nearer centre win.
    std::tuple<int, int> bestFit;
    for (QWidget *control : rows_[static_cast<std::size_t>(next)]) {
        const QRect other = control->geometry();
        const std::tuple<int, int> fit{overlap(place, other), -centreDistance(place, other)};
        // Never to the side: a control that lies beside this one's column is no way down.
        if (control->isEnabled() && std::get<0>(fit) > 0 && (!best || fit > bestFit)) {
            best = control;
            bestFit = fit;
        }
    }
    return best;
}

QWidget *RowNavigation::inRow(std::size_t row, std::size_t column, int step) const
{
    const Row &controls = rows_[row];
    // The walk steps past disabled controls to the next enabled one in that direction; running off
    // either end of the row gives null.
    for (auto other = static_cast<std::ptrdiff_t>(column) + step;
         other >= 0 && other < static_cast<std::ptrdiff_t>(controls.size()); other += step) {
        if (controls[static_cast<std::size_t>(other)]->isEnabled())
            return controls[static_cast<std::size_t>(other)];
    }
    return nullptr;
}

bool RowNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // The keypad's arrows are arrows.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QWidget *to = target(static_cast<QWidget *>(watched), key->key());
    if (!to)
        return false;
    // The key is consumed even when the focus stays, so the control does not act on it as well.
    if (to != watched)
        to->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace quorinth
