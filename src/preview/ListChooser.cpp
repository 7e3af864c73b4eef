// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ListChooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorinth
{

// The list widget is made in the initializer so that it exists before the label names it as its
// buddy below.
ListChooser::ListChooser(const QString &folderName, const std::vector<ListChoice> &lists,
                         QWidget *parent)
    : QDialog(parent)
    , lists_(new QListWidget(this))
{
    setWindowTitle(tr("Quorinth: %1").arg(folderName));
    // %n takes the count of lists, so tr can pick the plural form of the sentence.
    auto *question = new QLabel(
        tr("The folder “%1” holds no content files, but %n lists. Which one shall be &played?",
           nullptr, static_cast<int>(lists.size()))
            .arg(folderName),
        this);
    question->setWordWrap(true);
    // The &p mnemonic in the question's text moves focus to the list.
    question->setBuddy(lists_);
    lists_->setAccessibleName(tr("Lists in %1").arg(folderName));
    for (const ListChoice &list : lists)
        lists_->addItem(tr("%1 — %2").arg(list.name, list.format));
    // Row 0 is chosen so that pressing Open at once gives a valid index; with no lists there is no
    // row, and chosen() gives -1.
    lists_->setCurrentRow(0);
    // Activating an item, by double click or Enter, accepts the dialog.
    connect(lists_, &QListWidget::itemActivated, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *open = buttons->addButton(tr("&Open"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    open->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(lists_);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    lists_->setFocus();
}

// Items were added in the order of lists, so the row is the index in lists.
int ListChooser::chosen() const
{
    return lists_->currentRow();
}

} // namespace quorinth
