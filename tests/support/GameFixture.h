// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/QuizEngine.h"
#include "support/AnswerButton.h"
#include "support/ContentDirectory.h"
#include "support/ContentText.h"
#include "support/RecordingFakes.h"
#include "support/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace quorinth::test
{

// An engine on a fake window, a fake sound and a fake summary, playing content files the test
// writes.
class GameFixture : public ::testing::Test
{
protected:
    void writeSet(int set, const std::string &names, const std::string &pairs)
    {
        // Set 1 uses the first file names, and any other number uses the second. Both files are
        // always written.
        dir.write(set == 1 ? kFirstNamesFile : kSecondNamesFile, names);
        dir.write(set == 1 ? kFirstPairsFile : kSecondPairsFile, pairs);
    }

    void start(const std::string &names, const std::string &pairs)
    {
        writeSet(1, names, pairs);
        // Form_Load reads the set just written. The log is then cleared, so tests see only the
        // calls that follow loading.
        engine->Form_Load();
        log.clear();
    }

    std::int16_t rightButton() const
    {
        const std::int16_t button = buttonWithTheAnswer(window, engine->state());
        // When no button carries the answer, the failure is recorded but button 1 is returned, so
        // the click still lands on a real button and the test goes on.
        if (button == 0)
            ADD_FAILURE() << "no button carries the answer to \"" << window.clue << "\"";
        return button == 0 ? 1 : button;
    }
    // Returns 0 when every button carries the answer.
    std::int16_t wrongButton() const { return buttonWithoutTheAnswer(window, engine->state()); }

    void answerRight() { engine->Command1_Click(rightButton()); }
    void answerWrong() { engine->Command1_Click(wrongButton()); }

    bool logHas(const std::string &entry) const
    {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }

    // Declaration order matters: dir and log are built before the fakes that take log, and the
    // engine comes last because it takes the window, the sound, random, dir's path and summary's
    // address. It is also destroyed first.
    ContentDirectory dir;
    CallLog log;
    FakeWindow window{log};
    FakeSound sound{log};
    FakeSummary summary{log};
    SeededRandom random;
    std::unique_ptr<QuizEngine> engine =
        std::make_unique<QuizEngine>(window, sound, random, dir.path(), &summary);
};

} // namespace quorinth::test
