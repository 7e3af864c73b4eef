// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/RecordTable.h"

#include "formats/CellNames.h"
#include "import/RecordPlace.h"
#include "language/SaidMessage.h"

#include <QFont>

#include <algorithm>

namespace quorinth
{

namespace
{

// Far more than a clue or a name of a board, short of what a tooltip can show on any screen.
constexpr qsizetype kLongestTooltip = 2000;
// Past this a tooltip's line is wrapped, short of it it is kept whole.
constexpr qsizetype kLongestTooltipLine = 80;

// As rich text, so that a cell's own "<b>" is shown as written, and a long text is wrapped.
QString tooltipOf(QString text)
{
    if (text.size() > kLongestTooltip)
        text = text.left(kLongestTooltip) + QChar(0x2026);
    const QString escaped = text.toHtmlEscaped().replace(QLatin1Char('\n'), "<br>");
    if (text.size() <= kLongestTooltipLine)
        return QStringLiteral("<nobr>") + escaped + QStringLiteral("</nobr>");
    return QStringLiteral("<p>") + escaped + QStringLiteral("</p>");
}

} // namespace

RecordTable::RecordTable(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RecordTable::show(const ImportSource *source, const QBrush &greyed)
{
    beginResetModel();
    source_ = source;
    greyed_ = greyed;
    std::size_t width = 2;
    if (source)
        for (const SourceRecord &record : source->records)
            width = std::max(width, record.fields.size());
    columns_ = source ? static_cast<int>(width) : 0;
    endResetModel();
}

int RecordTable::rowCount(const QModelIndex &parent) const
{
    return source_ && !parent.isValid() ? static_cast<int>(source_->records.size()) : 0;
}

int RecordTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant RecordTable::data(const QModelIndex &index, int role) const
{
    if (!source_ || !index.isValid())
        return {};
    const SourceRecord &record = source_->records[static_cast<std::size_t>(index.row())];
    return cellData(record, static_cast<std::size_t>(index.column()), role);
}

QVariant RecordTable::cellData(const SourceRecord &record, std::size_t column, int role) const
{
    const QString text =
        column < record.fields.size() ? QString::fromStdString(record.fields[column]) : QString();
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::ToolTipRole:
        return text.isEmpty() ? QVariant() : tooltipOf(text);
    case Qt::FontRole: {
        // The titles in bold, the rows above the table greyed: neither is played.
        if (!source_->titles || record.line != source_->titleLine)
            return {};
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    case Qt::ForegroundRole:
        if (record.line < source_->tableLine)
            return greyed_;
        return {};
    default:
        return {};
    }
}

QVariant RecordTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!source_ || section < 0)
        return {};
    if (orientation == Qt::Vertical) {
        if (static_cast<std::size_t>(section) >= source_->records.size())
            return {};
        const SourceRecord &record = source_->records[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return recordNumber(record);
        if (role == Qt::ToolTipRole)
            return recordCaption(*source_, record);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    QString caption = QString::fromStdString(columnLetters(section + 1));
    const ColumnChoice played = playedColumns(*source_);
    if (static_cast<std::size_t>(section) == played.clue)
        caption += tr(" (clue)");
    if (static_cast<std::size_t>(section) == played.answer)
        caption += tr(" (answer)");
    return caption;
}

QString recordCaption(const ImportSource &source, const SourceRecord &record)
{
    QString caption = QString::fromStdString(said(recordName(source, record)));
    caption[0] = caption[0].toUpper();
    return caption;
}

} // namespace quorinth
