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
#include <QUrl>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// The game in its window with the teacher's ways to another list, as a program starts it.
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
    }

    void start(const std::optional<std::filesystem::path> &list = std::nullopt)
    {
        game.start({played.path(), list, {}});
        opening = std::make_unique<ListOpening>(form, game);
    }

    std::vector<std::string> captions() const
    {
        std::vector<std::string> shown;
        for (int i = 1; i <= 3; ++i)
            shown.push_back(form.nameCaption(static_cast<std::int16_t>(i)));
        return shown;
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
    GameInPlay game{form, std::nullopt, VisualCues::WhenUnheard};
    std::unique_ptr<ListOpening> opening;
};

// A broken content, even one whose first file reads well, leaves every caption and the set
// loaded as they were; good content starts afresh, with no name left over from the old board.
TEST_F(GameWithLists, AnotherContentReplacesTheGameOnlyOnceItLoads)
{
    const struct {
        const char *why;
        const char *names;
        const char *pairs;
        bool plays;
    } rows[] = {
        {"no pairs file", "Paris\n", nullptr, false},
        {"an answer that only the old board shows", "Paris\n", "France,Gamma\n", false},
        {"two names, one set", "Paris\nRome\n", "France,Paris\n", true},
    };
    start();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.why);
        test::ContentDirectory next;
        next.write(kFirstNamesFile, row.names);
        if (row.pairs)
            next.write(kFirstPairsFile, row.pairs);
        form.setToggleCaption(kSecondSetCaption);
        EXPECT_EQ(game.replace({next.path(), std::nullopt, {}}), row.plays);
        const std::vector<std::string> before{"Decoy", "Alpha", "Gamma"};
        const std::vector<std::string> after{"Paris", "Rome", ""};
        EXPECT_EQ(captions(), row.plays ? after : before);
        EXPECT_EQ(form.Text1()->text(), row.plays ? "France" : "First letter");
        EXPECT_EQ(form.toggleCaption(), row.plays ? kFirstSetCaption : kSecondSetCaption);
        EXPECT_EQ(form.Command3()->isEnabled(), !row.plays) << "one set has nothing to toggle";
        EXPECT_EQ(game.content().directory, row.plays ? next.path() : played.path());
    }
}

// Only a teacher's list is read in ways she chooses: a content folder has no preview.
TEST_F(GameWithLists, ChangingHowTheListIsReadIsGreyedOutForAContentFolder)
{
    const struct {
        std::optional<std::filesystem::path> list;
        bool changeable;
    } rows[] = {{std::nullopt, false}, {played.path() / "capitals.csv", true}};
    for (const auto &row : rows) {
        start(row.list);
        EXPECT_TRUE(opening->openAction()->isEnabled());
        EXPECT_EQ(opening->changeAction()->isEnabled(), row.changeable);
        EXPECT_EQ(opening->changeAction()->shortcut(), QKeySequence("Ctrl+Shift+O"));
        opening.reset();
    }
}

TEST_F(GameWithLists, AFolderDroppedOnTheWindowPlaysInItsPlace)
{
    start(played.path() / "capitals.csv");
    EXPECT_FALSE(drop(
        {QUrl::fromLocalFile(other.path().c_str()), QUrl::fromLocalFile(played.path().c_str())}))
        << "two folders at once";
    EXPECT_FALSE(drop({QUrl("https://example.org/capitals.csv")}));
    EXPECT_EQ(form.Text1()->text(), "First letter");

    EXPECT_TRUE(drop({QUrl::fromLocalFile(other.path().c_str())}));
    EXPECT_EQ(form.Text1()->text(), "France");
    EXPECT_FALSE(opening->changeAction()->isEnabled());
}

} // namespace
} // namespace quorinth
