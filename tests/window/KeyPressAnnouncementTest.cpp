// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameBinding.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "support/ContentDirectory.h"
#include "support/RecordingFakes.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

using test::CallLog;
using test::ContentDirectory;
using test::FakeSound;

// What a screen reader is told to say, taken from the accessibility events the window sends.
std::vector<std::string> announced;

void recordAnnouncement(QAccessibleEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        announced.push_back(
            static_cast<QAccessibleAnnouncementEvent *>(event)->message().toStdString());
#endif
    QAccessibleInterface *object = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && object &&
        object->role() == QAccessible::Notification)
        announced.push_back(object->text(QAccessible::Name).toStdString());
}

// The game played with the keyboard alone, as a screen reader's user plays it, with assistive
// technology listening; the platform's own bridge is replaced by the recorder.
class KeyPressAnnouncement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both pairs have one clue, so what is said does not depend on the shuffle.
        dir.write(kFirstNamesFile, "Decoy\nAlpha\n");
        dir.write(kFirstPairsFile, "First letter,Alpha\nFirst letter,Alpha\n");
        dir.write(kSecondNamesFile, "Gamma\n");
        dir.write(kSecondPairsFile, "Third letter,Gamma\n");
        QAccessible::installUpdateHandler(recordAnnouncement);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        engine.Form_Load();
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    void TearDown() override
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }

    ContentDirectory dir;
    CallLog log;
    FakeSound sound{log};
    ClockRandomSource random;
    Form1 form;
    QuizEngine engine{form, sound, random, dir.path()};
    GameBinding binding{form, engine, [](const RuntimeError &) {}};
};

struct KeyPress {
    const char *step;
    QKeyCombination key;
    std::vector<std::string> announcements;
    const char *focus; // the control that has the focus afterwards
};

// Each click is told once, after it, with all it changed; moving the focus tells nothing. A new
// round started from the keyboard brings the focus to the board's first name.
const KeyPress kGame[] = {
    {"to the score box", Qt::Key_Tab, {}, "Text2"},
    {"to the first name", Qt::Key_Tab, {}, "Command1_1"},
    {"wrong answer at 0", Qt::Key_Space, {"Score =  0 / 2"}, "Command1_1"},
    {"to the second name", Qt::Key_Tab, {}, "Command1_2"},
    {"right answer", Qt::Key_Return, {"First letter. Score =  1 / 2"}, "Command1_2"},
    {"last right answer", Qt::Key_Return, {"Game Over - Please Reset. Score =  2 / 2"}, "Command2"},
    {"Reset, focused at game over", Qt::Key_Return, {"First letter. Score =  0 / 2"}, "Command1_1"},
    {"to the second name", Qt::Key_Right, {}, "Command1_2"},
    {"up to the set toggle", Qt::Key_Up, {}, "Command3"},
    {"toggle", Qt::Key_Space, {"Old. Third letter. Score =  0 / 1"}, "Command1_1"},
    {"toggle back by its key",
     Qt::CTRL | Qt::Key_T,
     {"New. First letter. Score =  0 / 2"},
     "Command1_1"},
    {"up to the score box", Qt::Key_Up, {}, "Text2"},
    {"Reset by its key", Qt::Key_F5, {"First letter. Score =  0 / 2"}, "Command1_1"},
};

TEST_F(KeyPressAnnouncement, EachClickIsToldOnceInOrder)
{
    ASSERT_EQ(QApplication::focusWidget(), form.Text1());
    announced.clear();
    for (const KeyPress &press : kGame) {
        SCOPED_TRACE(press.step);
        QTest::keyClick(QApplication::focusWidget(), press.key.key(),
                        press.key.keyboardModifiers());
        EXPECT_EQ(announced, press.announcements);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(press.focus));
        announced.clear();
    }
}

} // namespace
} // namespace quorinth
