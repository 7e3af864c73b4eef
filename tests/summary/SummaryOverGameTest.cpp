// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameBinding.h"
#include "engine/QuizEngine.h"
#include "summary/SummaryOnScreen.h"
#include "support/AnswerButton.h"
#include "support/ContentDirectory.h"
#include "support/RecordingFakes.h"
#include "support/SeededRandom.h"
#include "window/CaptionButton.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QAccessible>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <memory>

namespace quorinth
{
namespace
{

// What a screen reader is told to say: the notifications shown to it (Qt before 6.8).
std::vector<std::string> announced;

void recordAnnouncement(QAccessibleEvent *event)
{
    QAccessibleInterface *object = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && object &&
        object->role() == QAccessible::Notification)
        announced.push_back(object->text(QAccessible::Name).toStdString());
}

// The game window clicked as a player does, with the summary or without it (--no-summary).
struct ClickedGame {
    explicit ClickedGame(const test::ContentDirectory &dir, bool withSummary)
        : engine(form, sound, random, dir.path(), withSummary ? &summary : nullptr)
    {
        binding.bindSummary(summary);
        engine.Form_Load();
        form.show();
    }
    void click(bool right)
    {
        const QuizState &state = engine.state();
        form.Command1(right ? test::buttonWithTheAnswer(form, state)
                            : test::buttonWithoutTheAnswer(form, state))
            ->click();
    }

    test::CallLog log;
    test::FakeSound sound{log};
    test::SeededRandom random;
    Form1 form;
    SummaryOnScreen summary{form};
    QuizEngine engine;
    GameBinding binding{form, engine, [](const RuntimeError &) {}};
};

TEST(SummaryOverGame, OpensOverTheGameWindowLeftAsDesignedAndPlaysTheMissedClue)
{
    test::ContentDirectory dir;
    dir.write(kFirstNamesFile, "Decoy\nAlpha\nBeta\n");
    dir.write(kFirstPairsFile, "First,Alpha\nSecond,Beta\n");
    ClickedGame designed(dir, false);
    ClickedGame summed(dir, true);
    for (ClickedGame *game : {&designed, &summed}) {
        game->click(false);
        game->click(true);
        game->click(true);
    }
    EXPECT_EQ(designed.summary.window(), nullptr);
    SummaryWindow *window = summed.summary.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &summed.form);
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_EQ(summed.form.grab().toImage(), designed.form.grab().toImage());
    EXPECT_EQ(summed.form.Text1()->text(), "Game Over - Please Reset");

    const QString missed = window->missedTable()->model()->index(0, 0).data().toString();
    window->playButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(summed.form.Text1()->text(), missed);
    EXPECT_EQ(summed.form.Text2()->text(), "Score =  0 / 1");
}

// A screen reader cuts short what it is saying when the focus moves to another window, so each
// is told only once its window has the keyboard.
TEST(SummaryOverGame, ScreenReaderHearsTheSummaryAndTheMissedClueOnceTheirWindowIsActive)
{
    test::ContentDirectory dir;
    dir.write(kFirstNamesFile, "Decoy\nAlpha\nBeta\n");
    dir.write(kFirstPairsFile, "First,Alpha\nSecond,Alpha\n");
    QAccessible::installUpdateHandler(recordAnnouncement);
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    ClickedGame game(dir, true);
    game.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.form));
    const std::string missed = game.form.Text1()->text().toStdString();
    for (const bool right : {false, true, true})
        game.click(right);
    announced.clear();
    EXPECT_TRUE(QTest::qWaitFor([] { return !announced.empty(); }));
    EXPECT_EQ(announced, (std::vector<std::string>{
                             "Game over. Clues: 2. Right at the first try: 1. Wrong tries: 1. "
                             "Missed at least once: " +
                             missed + ": Alpha, 1 wrong try."}));

    announced.clear();
    game.summary.window()->playButton()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(announced.empty()) << announced.front();
    game.form.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([] { return !announced.empty(); }));
    EXPECT_EQ(announced, (std::vector<std::string>{missed + ". Score =  0 / 1"}));
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

} // namespace
} // namespace quorinth
