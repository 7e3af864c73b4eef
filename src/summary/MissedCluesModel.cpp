// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/MissedCluesModel.h"

#include "summary/SummaryText.h"

namespace quorinth
{

void MissedCluesModel::setMissed(std::vector<MissedClue> missed)
{
    // The whole list is replaced between the begin and end of a reset, so attached views drop
    // every row and index they held before reading the new rows.
    beginResetModel();
    missed_ = std::move(missed);
    endResetModel();
}

int MissedCluesModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: only the invisible root has children, so any valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(missed_.size());
}

int MissedCluesModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MissedCluesModel::data(const QModelIndex &index, int role) const
{
    // An index past the list's end, as a stale one could be, yields an empty value rather than
    // reading beyond missed_.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const MissedClue &missed = missed_[static_cast<std::size_t>(index.row())];
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == WrongTries)
            return missed.wrongTries;
        // Both text columns are read as UTF-8 bytes; any column other than Clue, here Answer,
        // shows the answer.
        return QString::fromStdString(column == Clue ? missed.clue : missed.answer);
    // A clue cut off at the column's edge shows whole when pointed at.
    case Qt::ToolTipRole:
        return column == WrongTries ? QVariant() : data(index, Qt::DisplayRole);
    // Read out as "2 wrong tries", not a bare number.
    case Qt::AccessibleTextRole:
        return column == WrongTries ? QString::fromStdString(wrongTriesText(missed.wrongTries))
                                    : QVariant();
    case Qt::TextAlignmentRole:
        return column == WrongTries ? QVariant(Qt::AlignCenter) : QVariant();
    default:
        return {};
    }
}

QVariant MissedCluesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Clue:
        return tr("Clue");
    case Answer:
        return tr("Answer");
    case WrongTries:
        return tr("Wrong tries");
    default:
        return {};
    }
}

} // namespace quorinth
