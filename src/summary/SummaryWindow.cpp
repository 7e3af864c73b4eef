// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/SummaryWindow.h"

#include "language/SaidMessage.h"
#include "summary/MissedCluesModel.h"
#include "summary/SummaryText.h"
#include "text/RuntimeError.h"
#include "window/Announcement.h"
#include "window/ErrorReport.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace quorinth
{
namespace
{

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

SummaryWindow::SummaryWindow(QWidget *parent)
    : QDialog(parent)
    , counts_(new QLabel(this))
    , missedTitle_(new QLabel(this))
    , missedModel_(new MissedCluesModel(this))
    , missed_(new QTableView(this))
{
    setWindowTitle(tr("Quorinth: summary"));
    missed_->setModel(missedModel_);
    missed_->setAccessibleName(tr("Missed clues"));
    missed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    missed_->setSelectionBehavior(QAbstractItemView::SelectRows);
    missed_->setTabKeyNavigation(false);
    missed_->setWordWrap(false);
    missed_->verticalHeader()->hide();
    // Columns sized to the first rows, about a screenful: the rows are filled while the window is
    // hidden, and a hidden table would measure all of them (500 take some 3 ms).
    QHeaderView *header = missed_->horizontalHeader();
    header->setResizeContentsPrecision(20);
    header->setSectionResizeMode(MissedCluesModel::Clue, QHeaderView::Stretch);
    header->setSectionResizeMode(MissedCluesModel::Answer, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(MissedCluesModel::WrongTries, QHeaderView::ResizeToContents);
    missedTitle_->setBuddy(missed_);

    auto *buttons = new QDialogButtonBox(this);
    play_ = buttons->addButton(tr("&Play the missed clues"), QDialogButtonBox::ActionRole);
    copy_ = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    save_ = buttons->addButton(tr("&Save…"), QDialogButtonBox::ActionRole);
    close_ = buttons->addButton(QDialogButtonBox::Close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(counts_);
    layout->addWidget(missedTitle_);
    layout->addWidget(missed_);
    layout->addWidget(buttons);
    resize(480, 360);

    connect(play_, &QPushButton::clicked, this, [this] {
        accept();
        emit playMissedClues();
    });
    connect(copy_, &QPushButton::clicked, this, &SummaryWindow::copy);
    connect(save_, &QPushButton::clicked, this, &SummaryWindow::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SummaryWindow::setSummary(const RoundSummary &summary)
{
    summary_ = summary;
    unheard_ = true;
    counts_->setText(text(countsText(summary)));
    const bool anyMissed = !summary.missed.empty();
    missedTitle_->setText(anyMissed ? tr("&Missed at least once:")
                                    : tr("Every clue was right at the first try."));
    missed_->setVisible(anyMissed);
    missedModel_->setMissed(summary.missed);
    // The focus reaching the table lands on the first clue, which a screen reader then reads.
    missed_->setCurrentIndex(missedModel_->index(0, MissedCluesModel::Clue));
    play_->setEnabled(anyMissed);
    save_->setEnabled(anyMissed);
    QPushButton *defaultButton = anyMissed ? play_ : close_;
    defaultButton->setDefault(true);
    defaultButton->setFocus();
}

void SummaryWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !unheard_)
        return;
    unheard_ = false;
    // Once the focus has moved in too: a screen reader cuts short what it is saying to tell
    // where the focus went, and the summary would be lost.
    QTimer::singleShot(0, this, [this] { announce(this, text(spokenSummary(summary_))); });
}

void SummaryWindow::copy()
{
    QGuiApplication::clipboard()->setText(text(summaryText(summary_)));
    // The focus stays on Copy, so nothing else would tell.
    announce(this, tr("The summary is on the clipboard."));
}

void SummaryWindow::save()
{
    QFileDialog chooser(this, tr("Save the missed clues"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilter(tr("CSV files (*.csv)"));
    chooser.setDefaultSuffix(QStringLiteral("csv"));
    chooser.selectFile(QDir::home().filePath(tr("missed-clues.csv")));
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QByteArray file = QFile::encodeName(chooser.selectedFiles().constFirst());
    try {
        writeSummaryCsv(file.toStdString(), summary_);
    } catch (const RuntimeError &error) {
        reportError(this, said(error));
    }
}

} // namespace quorinth
