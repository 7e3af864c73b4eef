// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/ListChooser.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// The keys a teacher presses in the chooser, and what it then answers.
TEST(ListChooser, TheKeyboardAloneChoosesOrCancels)
{
    // Each row holds the keys pressed in turn, the dialog result expected and the index chosen()
    // must then report; on Escape that index is still the row the Down key moved to.
    const struct {
        std::vector<Qt::Key> keys;
        int result;
        int chosen;
    } rows[] = {
        {{Qt::Key_Return}, QDialog::Accepted, 0},
        {{Qt::Key_Down, Qt::Key_Enter}, QDialog::Accepted, 1},
        {{Qt::Key_Down, Qt::Key_Escape}, QDialog::Rejected, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.chosen);
        // A new chooser for each row, since Return, Enter and Escape each end the dialog.
        ListChooser chooser(
            "lists", {{"Capitals.CSV", "spreadsheet text (CSV)"}, {"anki.txt", "Anki notes"}});
        chooser.show();
        auto *lists = chooser.findChild<QListWidget *>();
        // keyClick sends straight to the list, so only this check shows that a real keyboard would
        // reach it on opening.
        ASSERT_EQ(chooser.focusWidget(), lists) << "the keys would go nowhere";
        // The accessible name is built from the title passed to the constructor.
        EXPECT_EQ(lists->accessibleName(), "Lists in lists");
        // Each item joins the file name and its description with a dash.
        EXPECT_EQ(lists->item(1)->text(), "anki.txt — Anki notes");
        for (const Qt::Key key : row.keys)
            QTest::keyClick(lists, key);
        EXPECT_EQ(chooser.result(), row.result);
        EXPECT_EQ(chooser.chosen(), row.chosen);
    }
}

} // namespace
} // namespace quorinth
