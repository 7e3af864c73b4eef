// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The four handlers on the largest content sets, each call as the player would cause it.
#include "GeneratedContent.h"
#include "SilentFakes.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "support/AnswerButton.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace quorinth::bench
{
namespace
{

// An engine on both content sets at their largest, started up unless told otherwise.
struct LargestGame {
    explicit LargestGame(bool startUp = true)
    {
        writeLargestContent(directory);
        if (startUp)
            engine.Form_Load();
    }

    // The button a player who knows every answer clicks, clue by clue through the whole deck.
    std::vector<std::int16_t> rightButtons() const
    {
        std::vector<std::int16_t> buttons;
        const QuizState &state = engine.state();
        for (int item = 1; item <= state.ItemCount; ++item)
            buttons.push_back(test::buttonCarrying(window, state.AnswerList(item)));
        return buttons;
    }

    test::ContentDirectory directory;
    SilentWindow window;
    SilentSound sound;
    ClockRandomSource random;
    QuizEngine engine{window, sound, random, directory.path()};
};

void Form_Load(benchmark::State &state)
{
    LargestGame game(false);
    for (auto _ : state)
        game.engine.Form_Load();
}
BENCHMARK(Form_Load);

// Every call loads the other set: the toggle's caption alternates between "New" and "Old".
void Command3_Click(benchmark::State &state)
{
    LargestGame game;
    for (auto _ : state)
        game.engine.Command3_Click();
}
BENCHMARK(Command3_Click);

void Command2_Click(benchmark::State &state)
{
    LargestGame game;
    for (auto _ : state)
        game.engine.Command2_Click();
}
BENCHMARK(Command2_Click);

// A right answer: chime, score, next clue. A used-up deck is dealt again outside the timing.
void Command1_Click_Right(benchmark::State &state)
{
    LargestGame game;
    std::vector<std::int16_t> buttons = game.rightButtons();
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == buttons.size()) {
            state.PauseTiming();
            game.engine.Command2_Click();
            buttons = game.rightButtons();
            next = 0;
            state.ResumeTiming();
        }
        game.engine.Command1_Click(buttons[next++]);
    }
}
BENCHMARK(Command1_Click_Right);

// A wrong answer: explosion, score held at 0, same clue.
void Command1_Click_Wrong(benchmark::State &state)
{
    LargestGame game;
    const std::int16_t wrong = game.rightButtons().front() == 1 ? 2 : 1;
    for (auto _ : state)
        game.engine.Command1_Click(wrong);
}
BENCHMARK(Command1_Click_Wrong);

} // namespace
} // namespace quorinth::bench
