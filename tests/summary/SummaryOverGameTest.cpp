// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameBinding.h"
#include "engine/QuizEngine.h"
#include "summary/SummaryOnScreen.h"
#include "support/ContentDirectory.h"
#include "support/RecordingFakes.h"
#include "support/SeededRandom.h"
#include "window/CaptionButton.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// Assistive technology listening, for as long as it lives; the platform's own bridge is replaced
// by the recorder.
struct ScreenReaderListening {
    ScreenReaderListening()
    {
        QAccessible::installUpdateHandler(recordAnnouncement);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~ScreenReaderListening()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
};

// The game window clicked as a player does, with the summary or without it (--no-summary), on
// two clues; the first is answered wrong once.
struct ClickedGame {
    explicit ClickedGame(bool withSummary)
        : engine(form, sound, random, dir.path(), withSummary ? &summary : nullptr)
    {
        dir.write(kFirstNamesFile, "Decoy\nAlpha\n");
        dir.write(kFirstPairsFile, "First,Alpha\nSecond,Alpha\n");
        binding.bindSummary(summary);
        engine.Form_Load();
        form.show();
    }
    // Returns the clue missed.
    QString playWithOneMiss()
    {
        const QString missed = form.Text1()->text();
        for (const std::int16_t button : {1, 2, 2})
            form.Command1(button)->click();
        return missed;
    }

    test::ContentDirectory dir;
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
    ClickedGame designed(false);
    ClickedGame summed(true);
    designed.playWithOneMiss();
    const QString missed = summed.playWithOneMiss();
    EXPECT_EQ(designed.summary.window(), nullptr);
    SummaryWindow *window = summed.summary.window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &summed.form);
    EXPECT_EQ(window->windowModality(), Qt::WindowModal);
    EXPECT_EQ(summed.form.grab().toImage(), designed.form.grab().toImage());
    EXPECT_EQ(summed.form.Text1()->text(), "Game Over - Please Reset");

    window->playButton()->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(summed.form.Text1()->text(), missed);
    EXPECT_EQ(summed.form.Text2()->text(), "Score =  0 / 1");
}

// A screen reader cuts short what it is saying when the focus moves to another window, so each
// is told only once its window has the keyboard.
TEST(SummaryOverGame, ScreenReaderHearsTheSummaryAndTheMissedClueOnceTheirWindowIsActive)
{
    const ScreenReaderListening listening;
    ClickedGame game(true);
    game.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&game.form));
    const std::string missed = game.playWithOneMiss().toStdString();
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
}

} // namespace
} // namespace quorinth
