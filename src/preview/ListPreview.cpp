// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ListPreview.h"

#include "formats/CellNames.h"
#include "import/RecordPlace.h"
#include "import/WrongOptions.h"
#include "language/SaidMessage.h"
#include "preview/ColumnWidths.h"
#include "preview/RecordTable.h"
#include "window/Announcement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace quorinth
{

namespace
{

// The preview's size when her rows need no more width, and how much of the screen it may take
// for rows that do.
constexpr QSize kLeastSize(560, 520);
constexpr int kMostOfScreenPercent = 90;
// Of a cell's text, more than any screen shows on one line.
constexpr std::size_t kMeasuredBytes = 300;

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// The title row's cell over column, to tell the columns apart by more than their letter.
QString columnCaption(const ImportSource &source, std::size_t column)
{
    QString caption = text(columnLetters(static_cast<int>(column) + 1));
    if (!source.titles)
        return caption;
    for (const SourceRecord &record : source.records)
        if (record.line == source.titleLine && column < record.fields.size() &&
            !record.fields[column].empty())
            caption += QStringLiteral(": ") + text(record.fields[column]);
    return caption;
}

} // namespace

ListPreview::ListPreview(const std::filesystem::path &file, const ImportOptions &initial,
                         const ContentChecker &checker, QWidget *parent)
    : QDialog(parent)
    , file_(file)
    , source_(file, KeptRecords::All)
    , options_(initial)
    , checker_(checker)
    , returned_(new QLabel(this))
    , readAs_(new QLabel(this))
    , records_(new RecordTable(this))
    , table_(new QTableView(this))
    , titles_(new QCheckBox(tr("First row holds column &titles"), this))
    , clueColumn_(new QComboBox(this))
    , answerColumn_(new QComboBox(this))
    , wrongOptions_(new QCheckBox(tr("Put the &wrong options on the board"), this))
    , clueLabel_(new QLabel(tr("&Clue column:"), this))
    , answerLabel_(new QLabel(tr("&Answer column:"), this))
    , swap_(new QCheckBox(tr("&Swap clue and answer"), this))
    , played_(new QLabel(this))
    , problems_(new QListWidget(this))
{
    setWindowTitle(tr("Quorinth: %1").arg(text(file.filename().string())));
    auto *name = new QLabel(text(file.filename().string()), this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    returned_->setWordWrap(true);
    returned_->hide();
    readAs_->setWordWrap(true);
    table_->setModel(records_);
    table_->setAccessibleName(tr("Rows of the file"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false);
    // A cut cell ends in an ellipsis on one line; its tooltip holds the whole text.
    table_->setWordWrap(false);
    table_->setMinimumHeight(180);
    // Rows of one line: as many as fit are seen.
    table_->verticalHeader()->setDefaultSectionSize(table_->verticalHeader()->minimumSectionSize());
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->viewport()->installEventFilter(this);
    titles_->setAccessibleName(tr("First row holds column titles"));
    clueColumn_->setAccessibleName(tr("Clue column"));
    answerColumn_->setAccessibleName(tr("Answer column"));
    wrongOptions_->setAccessibleName(tr("Put the wrong options on the board"));
    swap_->setAccessibleName(tr("Swap clue and answer"));
    // A name would be read instead of the text, which is what a screen reader must say.
    played_->setAccessibleDescription(tr("What will be played"));
    played_->setWordWrap(true);
    problems_->setAccessibleName(tr("Errors and warnings"));
    problems_->setMaximumHeight(110);
    problems_->setWordWrap(true);

    auto *columns = new QFormLayout;
    clueLabel_->setBuddy(clueColumn_);
    answerLabel_->setBuddy(answerColumn_);
    columns->addRow(clueLabel_, clueColumn_);
    columns->addRow(answerLabel_, answerColumn_);
    auto *buttons = new QDialogButtonBox(this);
    play_ = buttons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    play_->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(returned_);
    layout->addWidget(readAs_);
    layout->addWidget(table_);
    layout->addWidget(titles_);
    layout->addLayout(columns);
    layout->addWidget(wrongOptions_);
    layout->addWidget(swap_);
    layout->addWidget(played_);
    layout->addWidget(problems_);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(titles_, &QCheckBox::toggled, this, [this](bool titles) {
        options_.skipHeader = titles;
        options_.noHeader = !titles;
        // Titles name the columns again: the choice of columns follows them.
        options_.columns.reset();
        readAgain();
        announceOutcome();
    });
    connect(clueColumn_, &QComboBox::activated, this, [this] { chooseColumn(clueColumn_); });
    connect(answerColumn_, &QComboBox::activated, this, [this] { chooseColumn(answerColumn_); });
    connect(swap_, &QCheckBox::toggled, this, [this](bool swapped) {
        options_.swapColumns = swapped;
        readAgain();
        announceOutcome();
    });
    connect(wrongOptions_, &QCheckBox::toggled, this, [this](bool onBoard) {
        options_.noWrongOptions = !onBoard;
        readAgain();
        announce(this, played_->text());
    });
    connect(problems_, &QListWidget::currentRowChanged, this, &ListPreview::showFindingsRow);
    readAgain();

    // As wide as her rows want, as far as the screen allows.
    const int rowsWidth = std::accumulate(wantedWidths_.begin(), wantedWidths_.end(), 0) +
                          table_->verticalHeader()->sizeHint().width() +
                          table_->verticalScrollBar()->sizeHint().width() +
                          2 * table_->frameWidth() + layout->contentsMargins().left() +
                          layout->contentsMargins().right();
    const int screenWidth = screen()->availableGeometry().width() * kMostOfScreenPercent / 100;
    resize(std::clamp(rowsWidth, kLeastSize.width(), std::max(kLeastSize.width(), screenWidth)),
           kLeastSize.height());
}

ImportOptions ListPreview::choices() const
{
    ImportOptions chosen = options_;
    chosen.skipHeader = preview_.source.titles;
    chosen.noHeader = !preview_.source.titles;
    chosen.columns = preview_.source.columns;
    chosen.swapColumns = preview_.source.swapped;
    return chosen;
}

void ListPreview::explainReturn(const std::string &why)
{
    returned_->setText(why.empty()
                           ? QString()
                           : tr("This list changed since you last played it: %1.").arg(text(why)));
    returned_->setVisible(!why.empty());
}

bool ListPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == table_->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return QDialog::eventFilter(watched, event);
}

void ListPreview::readAgain()
{
    // The table reads the preview it shows: it lets go before the preview is replaced.
    records_->show(nullptr);
    preview_ = previewImport(source_, options_, checker_);
    showPreview();
}

void ListPreview::showPreview()
{
    const ImportSource &source = preview_.source;
    QString readAs = preview_.readable
                         ? tr("Read as %1.").arg(text(said(sourceDescription(source))))
                         : QString();
    if (const Message note = titlesNoteMessage(preview_); !note.empty()) {
        QString sentence = text(said(note));
        sentence[0] = sentence[0].toUpper();
        readAs += QLatin1Char(' ') + sentence + QLatin1Char('.');
    }
    readAs_->setText(readAs);
    fillTable();
    const bool choosable = preview_.readable && hasColumnChoices(source);
    {
        const QSignalBlocker blocker(titles_);
        titles_->setChecked(source.titles);
    }
    {
        const QSignalBlocker blocker(swap_);
        swap_->setChecked(source.swapped);
    }
    titles_->setEnabled(choosable);
    clueColumn_->setEnabled(choosable);
    answerColumn_->setEnabled(choosable);
    // A sheet's columns are chosen one by one; the other formats have their two in a fixed order.
    swap_->setVisible(preview_.readable && !hasColumnChoices(source));
    fillColumnChoices();
    {
        const QSignalBlocker blocker(wrongOptions_);
        wrongOptions_->setChecked(!options_.noWrongOptions);
    }
    // Only a file with multiple-choice questions has wrong options to leave off.
    wrongOptions_->setEnabled(preview_.readable && offersWrongOptions(source.rows));
    played_->setText(text(said(playedSummaryMessage(preview_))));
    const QSignalBlocker blocker(problems_);
    problems_->clear();
    for (Finding finding : preview_.findings) {
        // Her file is named above: its name alone says where.
        if (finding.file == file_)
            finding.file = file_.filename();
        problems_->addItem(text(said(finding)));
    }
    if (preview_.findings.empty())
        problems_->addItem(tr("No errors and no warnings."));
    play_->setEnabled(preview_.readable && countOf(preview_.findings, Severity::Error) == 0);
}

void ListPreview::fillTable()
{
    const ImportSource &source = preview_.source;
    records_->show(&source, palette().brush(QPalette::Disabled, QPalette::Text));
    const auto columns = static_cast<std::size_t>(records_->columnCount());
    // Each column's widest cell found by the width of its start, which is quick; only that cell
    // is measured as the table draws it.
    QFont bold = table_->font();
    bold.setBold(true);
    const QFontMetrics plainMetrics(table_->font()), boldMetrics(bold);
    std::vector<int> widest(columns, -1);
    std::vector<int> widestRow(columns, -1);
    for (std::size_t row = 0; row < source.records.size(); ++row) {
        const SourceRecord &record = source.records[row];
        const QFontMetrics &metrics =
            source.titles && record.line == source.titleLine ? boldMetrics : plainMetrics;
        for (std::size_t column = 0; column < record.fields.size(); ++column) {
            const std::string &cell = record.fields[column];
            const int width = metrics.horizontalAdvance(QString::fromUtf8(
                cell.data(), static_cast<qsizetype>(std::min(cell.size(), kMeasuredBytes))));
            if (width > widest[column]) {
                widest[column] = width;
                widestRow[column] = static_cast<int>(row);
            }
        }
    }
    wantedWidths_.assign(columns, 0);
    headingWidths_.assign(columns, 0);
    // The grid's line takes a pixel of each column, as in QTableView's own measure.
    const int grid = table_->showGrid() ? 1 : 0;
    for (std::size_t column = 0; column < columns; ++column) {
        const int section = static_cast<int>(column);
        headingWidths_[column] = table_->horizontalHeader()->sectionSizeHint(section);
        const QModelIndex cell = records_->index(widestRow[column], section);
        wantedWidths_[column] =
            std::max(cell.isValid() ? table_->sizeHintForIndex(cell).width() + grid : 0,
                     headingWidths_[column]);
    }
    fitColumns();
}

void ListPreview::fitColumns()
{
    const std::vector<int> widths =
        fittedWidths(wantedWidths_, headingWidths_, table_->viewport()->width());
    for (std::size_t column = 0; column < widths.size(); ++column)
        table_->horizontalHeader()->resizeSection(static_cast<int>(column), widths[column]);
}

void ListPreview::fillColumnChoices()
{
    const int width = std::max(2, records_->columnCount());
    for (QComboBox *box : {clueColumn_, answerColumn_}) {
        const QSignalBlocker blocker(box);
        box->clear();
        for (int column = 0; column < width; ++column)
            box->addItem(columnCaption(preview_.source, static_cast<std::size_t>(column)));
    }
    const ColumnChoice played = playedColumns(preview_.source);
    const auto last = static_cast<std::size_t>(width - 1);
    shownColumns_ = {std::min(played.clue, last), std::min(played.answer, last)};
    clueColumn_->setCurrentIndex(static_cast<int>(shownColumns_.clue));
    answerColumn_->setCurrentIndex(static_cast<int>(shownColumns_.answer));
    // Qt 6.4 gives a screen reader no way to read a closed combo box's choice, so it says the
    // label alone: the label's accessible name carries the choice too.
    clueLabel_->setAccessibleName(tr("Clue column: %1").arg(clueColumn_->currentText()));
    answerLabel_->setAccessibleName(tr("Answer column: %1").arg(answerColumn_->currentText()));
}

void ListPreview::chooseColumn(const QComboBox *chosen)
{
    ColumnChoice columns{static_cast<std::size_t>(clueColumn_->currentIndex()),
                         static_cast<std::size_t>(answerColumn_->currentIndex())};
    // The column the other one had: the two change places.
    if (columns.clue == columns.answer) {
        if (chosen == clueColumn_)
            columns.answer = shownColumns_.clue;
        else
            columns.clue = shownColumns_.answer;
    }
    options_.columns = columns;
    options_.swapColumns = false;
    readAgain();
    announceOutcome();
}

void ListPreview::showFindingsRow(int finding)
{
    if (finding < 0 || static_cast<std::size_t>(finding) >= preview_.findings.size())
        return;
    const ImportSource &source = preview_.source;
    const std::optional<RecordPlace> place =
        placeOf(source, preview_.findings[static_cast<std::size_t>(finding)]);
    if (!place) {
        table_->clearSelection();
        return;
    }
    const std::size_t column = place->column.value_or(playedColumns(source).clue);
    const QModelIndex cell =
        records_->index(static_cast<int>(place->record),
                        std::min(static_cast<int>(column), records_->columnCount() - 1));
    table_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    table_->scrollTo(cell);
    // The row is shown where the keyboard is not: a screen reader hears what it holds.
    const SourceRecord &record = source.records[place->record];
    QStringList cells;
    for (const std::string &field : record.fields)
        if (!field.empty())
            cells << text(field);
    announce(this, recordCaption(source, record) + QStringLiteral(": ") +
                       cells.join(QStringLiteral(", ")));
}

void ListPreview::announceOutcome()
{
    // A choice changes more than the control that made it, and nothing else is spoken.
    announce(this,
             tr("Clue column %1, answer column %2. %3")
                 .arg(clueColumn_->currentText(), answerColumn_->currentText(), played_->text()));
}

} // namespace quorinth
