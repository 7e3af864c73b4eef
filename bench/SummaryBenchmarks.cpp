// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The last click of a round on the real window, to the summary window's first paint: how much of a
// frame (16.7 ms at 60 Hz) the round's end takes with the summary, against the design's game over.
#include "GeneratedContent.h"
#include "SilentFakes.h"
#include "app/GameBinding.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "summary/SummaryOnScreen.h"
#include "support/AnswerButton.h"
#include "window/CaptionButton.h"
#include "window/Form1.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace quorinth::bench
{
namespace
{

enum Ending { Designed, SummaryAgain, FirstSummary };

// The summary the engine shows, through a SummaryOnScreen that can be made anew, as at a run's
// first round end; and whether the summary window has been painted since it was last asked.
class SummaryProbe final : public QObject, public SummaryOps
{
public:
    explicit SummaryProbe(Form1 &form)
        : form_(form)
    {
        qApp->installEventFilter(this);
    }
    ~SummaryProbe() override { qApp->removeEventFilter(this); }

    void renew()
    {
        if (onScreen_)
            delete onScreen_->window();
        onScreen_ = std::make_unique<SummaryOnScreen>(form_);
    }
    void showSummary(const RoundSummary &summary) override
    {
        painted = false;
        onScreen_->showSummary(summary);
    }
    void close()
    {
        if (onScreen_->window())
            onScreen_->window()->reject();
    }

    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && onScreen_ && watched == onScreen_->window())
            painted = true;
        return false;
    }

private:
    Form1 &form_;
    std::unique_ptr<SummaryOnScreen> onScreen_;
};

// The largest content, every clue missed once: the summary lists all 500.
void LastClick(benchmark::State &state)
{
    const auto ending = static_cast<Ending>(state.range(0));
    test::ContentDirectory directory;
    writeLargestContent(directory);
    Form1 form;
    SilentSound sound;
    ClockRandomSource random;
    SummaryProbe probe(form);
    probe.renew();
    QuizEngine engine(form, sound, random, directory.path(), ending == Designed ? nullptr : &probe);
    GameBinding binding(form, engine, [](const RuntimeError &) {});
    engine.Form_Load();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        state.SkipWithError("the window was never shown");
    const QuizState &quiz = engine.state();
    for (auto _ : state) {
        state.PauseTiming();
        probe.close();
        if (ending == FirstSummary)
            probe.renew();
        engine.Command2_Click();
        while (true) {
            engine.Command1_Click(test::buttonWithoutTheAnswer(form, quiz));
            if (quiz.CurrentItem == quiz.ItemCount)
                break;
            engine.Command1_Click(test::buttonWithTheAnswer(form, quiz));
        }
        QCoreApplication::processEvents();
        state.ResumeTiming();

        form.Command1(test::buttonWithTheAnswer(form, quiz))->click();
        form.repaint();
        while (ending != Designed && !probe.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
BENCHMARK(LastClick)
    ->ArgName("ending")
    ->Arg(Designed)
    ->Arg(SummaryAgain)
    ->Arg(FirstSummary)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quorinth::bench
