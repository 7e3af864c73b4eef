// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <vector>

class QListWidget;

namespace quorinth
{

// A list the chooser offers, as it shows it.
struct ListChoice {
    QString name;   // the file's name, "capitals.xlsx"
    QString format; // its format's name, "Excel workbook"
};

// Asks which of the lists in a folder without content to open: the lists by name and format,
// the first one chosen; Open (the default button, or a double click on a list) accepts and
// Cancel rejects.
class ListChooser : public QDialog
{
    Q_OBJECT

public:
    ListChooser(const QString &folderName, const std::vector<ListChoice> &lists,
                QWidget *parent = nullptr);

    // The index in lists of the list chosen.
    int chosen() const;

private:
    QListWidget *lists_;
};

} // namespace quorinth
