// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportPreview.h"

#include <QDialog>

#include <filesystem>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

namespace quorinth
{

class RecordTable;

// Shows how a teacher's file will be read and played before the game starts: how it was read,
// its rows under the column letters, numbered as she counts them, whether the first row holds
// column titles, the clue and answer columns (choosing the answer's column as the clue, or the
// reverse, exchanges the two), for a vocabulary or a question bank whether the answer is played
// as the clue, whether wrong options fill the board, what will be played and every problem;
// selecting a problem selects its row. Each choice reads the file again, and parses a workbook
// again only when it changed. The columns are as wide as their text allows in the window, a cut
// cell's whole text in its tooltip. Play (the default button) accepts and is disabled while there
// are errors; Cancel rejects.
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

    // Says in one line why the preview shows again for a list she played before: what changed
    // ("the column titles changed"). Nothing is said while why is empty.
    void explainReturn(const std::string &why);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readAgain();
    void showPreview();
    void fillTable();
    void fitColumns();
    void fillColumnChoices();
    void chooseColumn(const QComboBox *chosen);
    void showFindingsRow(int finding);
    void announceOutcome();

    std::filesystem::path file_;
    SourceFile source_;
    ImportOptions options_;
    ContentChecker checker_;
    ImportPreview preview_;
    ColumnChoice shownColumns_;
    std::vector<int> wantedWidths_;
    std::vector<int> headingWidths_;
    QLabel *returned_;
    QLabel *readAs_;
    RecordTable *records_;
    QTableView *table_;
    QCheckBox *titles_;
    QComboBox *clueColumn_;
    QComboBox *answerColumn_;
    QCheckBox *wrongOptions_;
    QLabel *clueLabel_;
    QLabel *answerLabel_;
    QCheckBox *swap_;
    QLabel *played_;
    QListWidget *problems_;
    QPushButton *play_;
};

} // namespace quorinth
