// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListOpening.h"
#include "app/GameInPlay.h"
#include "content/ContentLimits.h"
#include "engine/QuizEngine.h"
#include "support/ContentDirectory.h"
#include "window/CaptionButton.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// The game in its window, on a teacher's list, with her ways to another one.
class GameWithLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        played.write(kFirstNamesFile, "Decoy\nAlpha\nGamma\n");
        played.write(kFirstPairsFile, "First letter,Alpha\n");
        played.write(kSecondNamesFile, "Beta\n");
        played.write(kSecondPairsFile, "Second letter,Beta\n");
        other.write(kFirstNamesFile, "Paris\nRome\n");
        other.write(kFirstPairsFile, "France,Paris\n");
        game.start({played.path(), played.path() / "capitals.csv", {}});
    }

    std::string captions() const
    {
        return form.nameCaption(1) + "," + form.nameCaption(2) + "," + form.nameCaption(3);
    }

    // Whether the window took the drag of urls, and then their drop.
    bool drop(const QList<QUrl> &urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter({10, 10}, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &dropped);
        QApplication::processEvents();
        return enter.isAccepted() && dropped.isAccepted();
    }

    test::ContentDirectory played, other;
    Form1 form;
    GameInPlay game{form, std::nullopt, PlayOptions{}};
};

// A broken content, even one whose first file reads well, leaves every caption and the set
// loaded as they were; good content starts afresh, with no name left over from the old board.
TEST_F(GameWithLists, AnotherContentReplacesTheGameOnlyOnceItLoads)
{
    const struct {
        const char *names;
        const char *pairs; // nullptr: none
        bool plays;
    } rows[] = {
        {"Paris\n", nullptr, false},
        {"Paris\n", "France,Gamma\n", false}, // Gamma is on the old board only
        {"Paris\nRome\n", "France,Paris\n", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.names);
        test::ContentDirectory next;
        next.write(kFirstNamesFile, row.names);
        if (row.pairs)
            next.write(kFirstPairsFile, row.pairs);
        form.setToggleCaption(kSecondSetCaption);
        EXPECT_EQ(game.replace({next.path(), std::nullopt, {}}), row.plays);
        EXPECT_EQ(captions(), row.plays ? "Paris,Rome," : "Decoy,Alpha,Gamma");
        EXPECT_EQ(form.Text1()->text(), row.plays ? "France" : "First letter");
        EXPECT_EQ(form.toggleCaption(), row.plays ? kFirstSetCaption : kSecondSetCaption);
        EXPECT_EQ(form.Command3()->isEnabled(), !row.plays) << "one set has nothing to toggle";
        EXPECT_EQ(game.content().directory, row.plays ? next.path() : played.path());
    }
}

// In turn: what is dropped, whether the window takes it, and the clue then shown. Only a list,
// not a content folder, can be read in other ways.
TEST_F(GameWithLists, AContentFolderOrItsFileDroppedOnTheWindowPlaysInItsPlace)
{
    const auto url = [](const std::filesystem::path &path) {
        return QUrl::fromLocalFile(path.c_str());
    };
    const struct {
        QList<QUrl> dropped;
        bool taken;
        QString clue;
    } rows[] = {
        {{url(other.path()), url(played.path())}, false, "First letter"},
        {{QUrl("https://example.org/capitals.csv")}, false, "First letter"},
        {{url(other.path())}, true, "France"},
        {{url(played.path() / kFirstPairsFile)}, true, "First letter"},
    };
    ListOpening opening(form, game);
    EXPECT_TRUE(opening.changeAction()->isEnabled());
    for (const auto &row : rows) {
        SCOPED_TRACE(row.dropped.front().toString().toStdString());
        EXPECT_EQ(drop(row.dropped), row.taken);
        EXPECT_EQ(form.Text1()->text(), row.clue);
    }
    EXPECT_FALSE(opening.changeAction()->isEnabled());
}

} // namespace
} // namespace quorinth
