// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameBinding.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "support/AnswerButton.h"
#include "support/ContentDirectory.h"
#include "support/RecordingFakes.h"
#include "window/CaptionButton.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace quorinth
{
namespace
{

using test::CallLog;
using test::ContentDirectory;
using test::FakeSound;
using test::PlayerView;

// One content set as the test writes it: names "N1".."Nk", and pairs "Clue i" whose answer is
// name (i mod k) + 1. A set with pairs has names: the game refuses an answer on no button.
struct SetShape {
    // Count of names written, each being the prefix followed by 1, 2, … in order; it must be above
    // zero whenever pairs is, because writeSet takes each answer modulo this count.
    int names;
    int pairs;
};

// What writeSet put on disk, kept so the checks can look up the shown clue's answer and compare
// button captions against the names in file order.
struct ContentSet {
    std::vector<std::string> names;
    std::map<std::string, std::string> answerOf; // clue -> answer
};

// Writes one name per line, then "clue,answer" lines, and returns the same data. Clue i is prefix
// + " clue " + i, so the clues are distinct and answerOf holds exactly shape.pairs entries; the
// checks use that size as the deck.
ContentSet writeSet(const ContentDirectory &dir, const char *namesFile, const char *pairsFile,
                    SetShape shape, const std::string &prefix)
{
    ContentSet set;
    std::string names;
    for (int i = 1; i <= shape.names; ++i) {
        set.names.push_back(prefix + std::to_string(i));
        names += set.names.back() + "\n";
    }
    std::string pairs;
    for (int i = 1; i <= shape.pairs; ++i) {
        const std::string clue = prefix + " clue " + std::to_string(i);
        // Clue i answers with name ((i - 1) mod names) + 1. For example, with 36 names clue 37
        // answers "A1", and with one name all 500 clues answer "A1".
        const std::string answer = set.names[static_cast<std::size_t>((i - 1) % shape.names)];
        set.answerOf[clue] = answer;
        pairs += clue + "," + answer + "\n";
    }
    dir.write(namesFile, names);
    dir.write(pairsFile, pairs);
    return set;
}

// A snapshot of what a player sees: the clue box, the score box, the toggle caption, and each
// button's caption and enabled state, where index 0 holds button 1.
PlayerView viewOf(const Form1 &form)
{
    PlayerView view{form.Text1()->text().toStdString(),
                    form.Text2()->text().toStdString(),
                    form.toggleCaption(),
                    {},
                    {}};
    for (std::int16_t i = 1; i <= kNameCount; ++i) {
        view.captions.push_back(form.nameCaption(i));
        view.enabled.push_back(form.Command1(i)->isEnabled());
    }
    return view;
}

// Random clicks on the real window, checked after each one against what a player can check.
class Monkey
{
public:
    // The content files must exist before Form_Load reads them: the first set gets prefix "A" and
    // the second gets "B". The score starts at 0, as in a freshly loaded game.
    Monkey(SetShape first, SetShape second, unsigned seed)
        : random_(seed)
    {
        sets_[0] = writeSet(dir_, kFirstNamesFile, kFirstPairsFile, first, "A");
        sets_[1] = writeSet(dir_, kSecondNamesFile, kSecondPairsFile, second, "B");
        engine_.Form_Load();
        form_.show();
        expectedScore_ = 0;
    }

    void run(int events)
    {
        // The loop stops at the first failure so one broken state does not produce thousands of
        // follow-on failures, and the trace tags every message with its event index.
        for (int event = 0; event < events && !::testing::Test::HasFailure(); ++event) {
            SCOPED_TRACE("event " + std::to_string(event));
            act();
            check();
        }
    }

private:
    // The set on the board is chosen by the toggle caption: "Old" means sets_[1], any other
    // caption means sets_[0], and other() is always the opposite one.
    const ContentSet &current() const { return sets_[form_.toggleCaption() == "Old" ? 1 : 0]; }
    const ContentSet &other() const { return sets_[form_.toggleCaption() == "Old" ? 0 : 1]; }
    bool gameOver() const { return viewOf(form_).clue == kGameOverText; }

    void act()
    {
        // A roll of 0–1 (2%) clicks Command3, the toggle, and 2–4 (3%) clicks Command2, reset;
        // both put the expected score back to 0. Rolls 5–49 aim for the right answer and 50–99
        // click any button.
        const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
        if (roll < 2) {
            QTest::mouseClick(form_.Command3(), Qt::LeftButton);
            expectedScore_ = 0;
        } else if (roll < 5) {
            QTest::mouseClick(form_.Command2(), Qt::LeftButton);
            expectedScore_ = 0;
        } else {
            clickName(roll < 50);
        }
    }

    // Clicks the right answer when asked to and one is on the board, or any button.
    void clickName(bool aimRight)
    {
        // The snapshot is taken before the click, so rightness is judged on the captions shown
        // when the click happened and a locked board can be compared as a whole.
        const PlayerView before = viewOf(form_);
        const auto answer = current().answerOf.find(before.clue);
        // The default is a random button from 1 to kNameCount; a nonzero result from
        // buttonCarrying replaces it only when aiming right and the clue belongs to the current
        // deck.
        int index = std::uniform_int_distribution<int>(1, kNameCount)(random_);
        if (aimRight && answer != current().answerOf.end()) {
            if (const std::int16_t carrying = test::buttonCarrying(form_, answer->second))
                index = carrying;
        }
        QTest::mouseClick(form_.Command1(index), Qt::LeftButton);

        // A click on a disabled button must leave the whole view unchanged, and the expected score
        // stays as it was.
        if (!before.enabled[index - 1]) {
            EXPECT_EQ(viewOf(form_), before) << "a click on a locked board changed the window";
            return;
        }
        const int deck = static_cast<int>(current().answerOf.size());
        // With an empty deck, a click counts as right only on a button with an empty caption.
        // Otherwise it is right when the clue is in the deck and the caption equals its answer.
        // The score rises by one up to the deck size and falls by one down to 0: at 2 of 2 a right
        // click keeps 2, and at 0 a wrong click keeps 0.
        const bool right = deck == 0 ? before.captions[index - 1].empty()
                                     : answer != current().answerOf.end() &&
                                           before.captions[index - 1] == answer->second;
        expectedScore_ =
            right ? std::min(expectedScore_ + 1, deck) : std::max(expectedScore_ - 1, 0);
    }

    void check()
    {
        const PlayerView now = viewOf(form_);
        // Any other toggle caption would make current() meaningless, so the check stops here.
        ASSERT_TRUE(now.toggle == "New" || now.toggle == "Old") << now.toggle;
        const int deck = static_cast<int>(current().answerOf.size());

        // Note the two spaces after '=', for example "Score =  3 / 500".
        EXPECT_EQ(now.score,
                  "Score =  " + std::to_string(expectedScore_) + " / " + std::to_string(deck));

        const bool over = now.clue == kGameOverText;
        const bool ofTheDeck = current().answerOf.count(now.clue) > 0;
        // An empty deck shows what the first clue position held: nothing, or the other set's.
        const bool leftOver = deck == 0 && (now.clue.empty() || other().answerOf.count(now.clue));
        EXPECT_TRUE(over || ofTheDeck || leftOver) << "clue box: " << now.clue;
        // Each of the first 36 buttons must be disabled exactly when the game-over text is shown.
        for (int i = 0; i < 36; ++i)
            ASSERT_EQ(now.enabled[i], !over) << "button " << i + 1;
        // Only the buttons that carry the current set's names are checked, in file order.
        for (std::size_t i = 0; i < current().names.size(); ++i)
            ASSERT_EQ(now.captions[i], current().names[i]);
    }

    // Declaration order is also construction order: dir_ and form_ must come before engine_, which
    // takes them, and any RuntimeError reported through the binding fails the test.
    ContentDirectory dir_;
    std::array<ContentSet, 2> sets_;
    CallLog log_;
    FakeSound sound_{log_};
    ClockRandomSource shuffleSource_;
    Form1 form_;
    QuizEngine engine_{form_, sound_, shuffleSource_, dir_.path()};
    GameBinding binding_{form_, engine_, [](const RuntimeError &error) { FAIL() << error.what(); }};
    std::mt19937 random_;
    int expectedScore_ = 0;
};

struct MonkeyRun {
    const char *name;
    SetShape first;
    SetShape second;
};

// Makes gtest print a run by its name.
void PrintTo(const MonkeyRun &run, std::ostream *out)
{
    *out << run.name;
}

class MonkeyTest : public ::testing::TestWithParam<MonkeyRun>
{
};

// 50,000 random clicks for each pair of sets: 200,000 in all.
TEST_P(MonkeyTest, RandomClicksNeverBreakWhatThePlayerSees)
{
    // A fixed seed makes every run replay the same clicks, so a failure can be reproduced.
    const unsigned seed = 20261207;
    Monkey monkey(GetParam().first, GetParam().second, seed);
    monkey.run(50'000);
}

// The shapes cover a full deck against a single pair, empty sets, one name answering all 500
// clues, and a set with a name but no clues (deck 0). Each run's name becomes its test-name
// suffix.
INSTANTIATE_TEST_SUITE_P(
    Decks, MonkeyTest,
    ::testing::Values(MonkeyRun{"FullBoardFullDeckAndOneOfEach", {36, 500}, {1, 1}},
                      MonkeyRun{"NothingAtAllAndTwoPairs", {0, 0}, {36, 2}},
                      MonkeyRun{"OneNameForAFullDeckAndOneNameNoPairs", {1, 500}, {1, 0}},
                      MonkeyRun{"TwoPairsAndAFullDeck", {36, 2}, {36, 500}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorinth
