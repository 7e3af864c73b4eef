// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RoundSummary.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace quorinth
{

class MissedCluesModel;

// What a round came to: the counts, then the clues missed at least once with their answers and
// wrong tries, in the order played. "Play the missed clues" (the default button when any were
// missed) asks for a round of them and closes the window; "Copy" puts the summary on the
// clipboard as text; "Save…" writes it as CSV where the player chooses; "Close" and Escape close
// it. A screen reader hears the whole summary once the window has the keyboard, after the button
// that has the focus.
class SummaryWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SummaryWindow(QWidget *parent = nullptr);

    // Shows summary, replacing what the window showed; the focus goes to the default button.
    void setSummary(const RoundSummary &summary);

    QPushButton *playButton() const { return play_; }
    QPushButton *copyButton() const { return copy_; }
    QPushButton *saveButton() const { return save_; }
    QPushButton *closeButton() const { return close_; }
    QTableView *missedTable() const { return missed_; }

signals:
    void playMissedClues();

protected:
    void changeEvent(QEvent *event) override;

private:
    void copy();
    void save();

    RoundSummary summary_;
    // A screen reader is yet to hear summary_.
    bool unheard_ = false;
    QLabel *counts_;
    QLabel *missedTitle_;
    MissedCluesModel *missedModel_;
    QTableView *missed_;
    QPushButton *play_;
    QPushButton *copy_;
    QPushButton *save_;
    QPushButton *close_;
};

} // namespace quorinth
