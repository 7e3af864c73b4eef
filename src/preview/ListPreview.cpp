// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ListPreview.h"

#include "formats/CellNames.h"
#include "language/SaidMessage.h"
#include "window/Announcement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace quorinth
{

namespace
{

// The words Qt puts on the Cancel button, as the platform theme without a desktop's own and
// GNOME's word them, translated along with the program's: Qt's translations are a package apart.
[[maybe_unused]] constexpr const char *kQtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
};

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
    for (const SourceRecord &record : source.firstRecords)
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
    , source_(file)
    , options_(initial)
    , checker_(checker)
    , readAs_(new QLabel(this))
    , table_(new QTableWidget(this))
    , titles_(new QCheckBox(tr("First row holds column &titles"), this))
    , clueColumn_(new QComboBox(this))
    , answerColumn_(new QComboBox(this))
    , clueLabel_(new QLabel(tr("&Clue column:"), this))
    , answerLabel_(new QLabel(tr("&Answer column:"), this))
    , played_(new QLabel(this))
    , problems_(new QListWidget(this))
{
    setWindowTitle(tr("Quorinth: %1").arg(text(file.filename().string())));
    auto *name = new QLabel(text(file.filename().string()), this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    readAs_->setWordWrap(true);
    table_->setAccessibleName(tr("First rows of the file"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false);
    table_->setMinimumHeight(180);
    titles_->setAccessibleName(tr("First row holds column titles"));
    clueColumn_->setAccessibleName(tr("Clue column"));
    answerColumn_->setAccessibleName(tr("Answer column"));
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
    layout->addWidget(readAs_);
    layout->addWidget(table_);
    layout->addWidget(titles_);
    layout->addLayout(columns);
    layout->addWidget(played_);
    layout->addWidget(problems_);
    layout->addWidget(buttons);
    resize(560, 520);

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
    const auto columnChosen = [this] {
        options_.columns = ColumnChoice{static_cast<std::size_t>(clueColumn_->currentIndex()),
                                        static_cast<std::size_t>(answerColumn_->currentIndex())};
        readAgain();
        announceOutcome();
    };
    connect(clueColumn_, &QComboBox::activated, this, columnChosen);
    connect(answerColumn_, &QComboBox::activated, this, columnChosen);
    readAgain();
}

ImportOptions ListPreview::choices() const
{
    ImportOptions chosen = options_;
    chosen.skipHeader = preview_.source.titles;
    chosen.noHeader = !preview_.source.titles;
    chosen.columns = preview_.source.columns;
    return chosen;
}

void ListPreview::readAgain()
{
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
    titles_->setEnabled(choosable);
    clueColumn_->setEnabled(choosable);
    answerColumn_->setEnabled(choosable);
    fillColumnChoices();
    played_->setText(text(said(playedSummaryMessage(preview_))));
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
    const std::vector<SourceRecord> &records = preview_.source.firstRecords;
    std::size_t width = 2;
    for (const SourceRecord &record : records)
        width = std::max(width, record.fields.size());
    table_->clear();
    table_->setRowCount(static_cast<int>(records.size()));
    table_->setColumnCount(static_cast<int>(width));
    const ImportSource &source = preview_.source;
    QStringList letters;
    for (std::size_t column = 0; column < width; ++column) {
        QString letter = text(columnLetters(static_cast<int>(column) + 1));
        if (column == source.columns.clue)
            letter += tr(" (clue)");
        if (column == source.columns.answer)
            letter += tr(" (answer)");
        letters << letter;
    }
    table_->setHorizontalHeaderLabels(letters);
    QStringList lines;
    for (std::size_t row = 0; row < records.size(); ++row) {
        lines << QString::number(records[row].line);
        // The titles in bold, the rows above the table greyed: neither is played.
        const bool titles = source.titles && records[row].line == source.titleLine;
        const bool above = static_cast<int>(row) < source.rowsAboveTable;
        for (std::size_t column = 0; column < records[row].fields.size(); ++column) {
            auto *cell = new QTableWidgetItem(text(records[row].fields[column]));
            QFont font = cell->font();
            font.setBold(titles);
            cell->setFont(font);
            if (above)
                cell->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
            table_->setItem(static_cast<int>(row), static_cast<int>(column), cell);
        }
    }
    table_->setVerticalHeaderLabels(lines);
}

void ListPreview::fillColumnChoices()
{
    const int width = std::max(2, table_->columnCount());
    for (QComboBox *box : {clueColumn_, answerColumn_}) {
        const QSignalBlocker blocker(box);
        box->clear();
        for (int column = 0; column < width; ++column)
            box->addItem(columnCaption(preview_.source, static_cast<std::size_t>(column)));
    }
    const ColumnChoice columns = preview_.source.columns;
    clueColumn_->setCurrentIndex(static_cast<int>(std::min<std::size_t>(columns.clue, width - 1)));
    answerColumn_->setCurrentIndex(
        static_cast<int>(std::min<std::size_t>(columns.answer, width - 1)));
    // Qt 6.4 gives a screen reader no way to read a closed combo box's choice, so it says the
    // label alone: the label's accessible name carries the choice too.
    clueLabel_->setAccessibleName(tr("Clue column: %1").arg(clueColumn_->currentText()));
    answerLabel_->setAccessibleName(tr("Answer column: %1").arg(answerColumn_->currentText()));
}

void ListPreview::announceOutcome()
{
    // A choice changes more than the control that made it, and nothing else is spoken.
    announce(this,
             tr("Clue column %1, answer column %2. %3")
                 .arg(clueColumn_->currentText(), answerColumn_->currentText(), played_->text()));
}

} // namespace quorinth
