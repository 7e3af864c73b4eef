// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A click on the real window, through its handler to the painted window, on the largest content:
// how much of a frame (16.7 ms at 60 Hz) a click takes, with the visual cue and without.
#include "GeneratedContent.h"
#include "SilentFakes.h"
#include "app/GameBinding.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "support/AnswerButton.h"
#include "window/CaptionButton.h"
#include "window/Form1.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

namespace quorinth::bench
{
namespace
{

// Shows every cue on the window, as --visual-cues does; or none, as with sound working.
class VisualCueSound final : public SoundCues
{
public:
    VisualCueSound(Form1 &form, bool shown)
        : form_(form)
        , shown_(shown)
    {
    }
    void PlaySoundCue(SoundCue cue) override
    {
        if (shown_)
            form_.showVisualCue(cue);
    }

private:
    Form1 &form_;
    bool shown_;
};

struct WindowGame {
    explicit WindowGame(bool cues)
        : sound(form, cues)
    {
        writeLargestContent(directory);
        engine.Form_Load();
        form.show();
        // Until then the window paints nothing.
        exposed = QTest::qWaitForWindowExposed(&form);
    }

    // Clicks the button as a player does and paints the window as the screen's next frame would.
    void click(std::int16_t index)
    {
        form.Command1(index)->click();
        form.repaint();
    }

    test::ContentDirectory directory;
    Form1 form;
    bool exposed = false;
    VisualCueSound sound;
    ClockRandomSource random;
    QuizEngine engine{form, sound, random, directory.path()};
    GameBinding binding{form, engine, [](const RuntimeError &) {}};
};

// A wrong answer: the score and the clue stay, so the cue is all that is painted anew.
void WrongClick(benchmark::State &state)
{
    WindowGame game(state.range(0) != 0);
    if (!game.exposed)
        state.SkipWithError("the window was never shown");
    const std::int16_t wrong = test::buttonWithoutTheAnswer(game.form, game.engine.state());
    for (auto _ : state)
        game.click(wrong);
}
BENCHMARK(WrongClick)->ArgName("cues")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A right answer: the next clue and score; the deck is dealt again outside the timing.
void RightClick(benchmark::State &state)
{
    WindowGame game(state.range(0) != 0);
    if (!game.exposed)
        state.SkipWithError("the window was never shown");
    const QuizState &quiz = game.engine.state();
    for (auto _ : state) {
        if (quiz.CurrentItem > quiz.ItemCount) {
            state.PauseTiming();
            game.engine.Command2_Click();
            state.ResumeTiming();
            continue;
        }
        game.click(test::buttonWithTheAnswer(game.form, quiz));
    }
}
BENCHMARK(RightClick)->ArgName("cues")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A wrong answer pressed with Space on the focused button, as a player on the keyboard gives it:
// the key's own handling and whatever the window draws for the keyboard's focus.
void WrongKeyPress(benchmark::State &state)
{
    WindowGame game(false);
    if (!game.exposed)
        state.SkipWithError("the window was never shown");
    CaptionButton *wrong =
        game.form.Command1(test::buttonWithoutTheAnswer(game.form, game.engine.state()));
    wrong->setFocus(Qt::TabFocusReason);
    for (auto _ : state) {
        QTest::keyClick(wrong, Qt::Key_Space);
        game.form.repaint();
    }
}
BENCHMARK(WrongKeyPress)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quorinth::bench

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
