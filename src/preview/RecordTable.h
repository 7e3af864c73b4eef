// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportSource.h"

#include <QAbstractTableModel>
#include <QBrush>

namespace quorinth
{

// The records of a teacher's file as the preview's table shows them: under the column letters,
// the clue's and the answer's marked; beside each row its number as she counts them (a sheet's
// row, a vocabulary's entry, a bank's question); the titles in bold, the rows above the table
// greyed; a cell's whole text in its tooltip, where the table may have to cut it.
class RecordTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RecordTable(QObject *parent = nullptr);

    // Shows source's records, or none; source is read until the next show.
    void show(const ImportSource *source, const QBrush &greyed = {});

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVariant cellData(const SourceRecord &record, std::size_t column, int role) const;

    const ImportSource *source_ = nullptr;
    int columns_ = 0;
    QBrush greyed_;
};

// What the preview says of a record: "Row 12", "Entry 3".
QString recordCaption(const ImportSource &source, const SourceRecord &record);

} // namespace quorinth
