// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RoundSummary.h"

#include <QAbstractTableModel>

#include <vector>

namespace quorinth
{

// The missed clues as a table: clue, answer and wrong tries, a row each in the order played. Rows
// are made into text only as a view asks for them, so a list of 500 costs no more to show than
// the rows in sight.
class MissedCluesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Clue, Answer, WrongTries, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setMissed(std::vector<MissedClue> missed);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<MissedClue> missed_;
};

} // namespace quorinth
