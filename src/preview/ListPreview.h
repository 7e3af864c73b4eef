// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportPreview.h"

#include <QDialog>

#include <filesystem>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace quorinth
{

// Shows how a teacher's file will be read and played before the game starts: how it was read,
// its first rows under the column letters, whether the first row holds column titles, the clue
// and answer columns, whether wrong options fill the board, what will be played and every
// problem. Each choice reads the file again,
// and parses a workbook again only when it changed.
// Play (the default button) accepts and is disabled while there are errors; Cancel rejects.
class ListPreview : public QDialog
{
    Q_OBJECT

public:
    // checker looks at the content files each reading makes, as the game's check would.
    ListPreview(const std::filesystem::path &file, const ImportOptions &initial,
                const ContentChecker &checker = {}, QWidget *parent = nullptr);

    // The choices shown, always explicit, so that the import makes no guess of its own.
    ImportOptions choices() const;
    const ImportPreview &preview() const { return preview_; }

private:
    void readAgain();
    void showPreview();
    void fillTable();
    void fillColumnChoices();
    void announceOutcome();

    std::filesystem::path file_;
    SourceFile source_;
    ImportOptions options_;
    ContentChecker checker_;
    ImportPreview preview_;
    QLabel *readAs_;
    QTableWidget *table_;
    QCheckBox *titles_;
    QComboBox *clueColumn_;
    QComboBox *answerColumn_;
    QCheckBox *wrongOptions_;
    QLabel *clueLabel_;
    QLabel *answerLabel_;
    QLabel *played_;
    QListWidget *problems_;
    QPushButton *play_;
};

} // namespace quorinth
