// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QuizEngine.h"

#include "content/ContentFileName.h"
#include "engine/Checked16.h"
#include "engine/DeckShuffle.h"
#include "engine/ScoreLine.h"

#include <string>
#include <utility>
#include <vector>

namespace quorinth
{

QuizEngine::QuizEngine(WindowOps &window, SoundCues &sound, RandomSource &random,
                       std::filesystem::path contentDirectory, SummaryOps *summary)
    : window_(window)
    , sound_(sound)
    , random_(random)
    , contentDirectory_(std::move(contentDirectory))
    , summary_(summary)
{
}

void QuizEngine::Form_Load()
{
    state_.CurrentItem = 1;
    const ContentSetFiles set = readSet(kFirstNamesFile, kFirstPairsFile);
    ReadNames(set.names);
    const std::int16_t pairCount = ReadPairs(set.pairs);
    state_.Score = 0;
    state_.ItemCount = pairCount;
    deckSize_ = pairCount;
    // ShuffleDeck reorders places 1 to ItemCount, so ItemCount must be set first.
    ShuffleDeck(state_, random_);
    // Started after the shuffle, because the record counts wrong tries by place in the shuffled
    // deck.
    record_.start(state_.ItemCount);
    showFirstClueAndScore();
}

void QuizEngine::Command1_Click(std::int16_t Index)
{
    const std::string caption = window_.nameCaption(Index);
    if (caption == state_.AnswerList(state_.CurrentItem)) {
        sound_.PlaySoundCue(SoundCue::Right);
        state_.Score = checkedAdd(state_.Score, 1);
        // The cap keeps Score within 0 to ItemCount; with an empty deck, a click that matches
        // would make Score 1, and it is brought back to 0.
        if (state_.Score >= state_.ItemCount)
            state_.Score = state_.ItemCount;
        state_.CurrentItem = checkedAdd(state_.CurrentItem, 1);
        // Once the last pair is answered, CurrentItem is ItemCount + 1 and no clue is shown;
        // GameOver below replaces the clue text.
        if (state_.CurrentItem <= state_.ItemCount)
            window_.setClueText(state_.ClueList(state_.CurrentItem));
    } else {
        sound_.PlaySoundCue(SoundCue::Wrong);
        // Counted before the score drops, because the score's floor at 0 cannot show every wrong
        // try.
        record_.countWrongTry(state_.CurrentItem);
        state_.Score = checkedSubtract(state_.Score, 1);
        if (state_.Score <= 0)
            state_.Score = 0;
    }
    window_.setScoreText(ScoreLine(state_.Score, state_.ItemCount));
    // Called after the score text is set, so the final score stays on show beside the game-over
    // text.
    if (state_.CurrentItem > state_.ItemCount)
        GameOver();
}

void QuizEngine::Command2_Click()
{
    sound_.PlaySoundCue(SoundCue::Reset);
    enableBoard();
    // dealFirst only reorders the deck, so places 1 to deckSize_ still hold every pair of the set;
    // restoring ItemCount shuffles the whole deck again after a round of missed clues.
    state_.ItemCount = deckSize_;
    ShuffleDeck(state_, random_);
    state_.CurrentItem = 1;
    state_.Score = 0;
    record_.start(state_.ItemCount);
    showFirstClueAndScore();
}

void QuizEngine::Command3_Click()
{
    sound_.PlaySoundCue(SoundCue::Toggle);
    // The caption names the set the click loads: "New" loads the second, anything else the first.
    const bool toSecondSet = window_.toggleCaption() == kFirstSetCaption;
    const std::string newCaption = toSecondSet ? kSecondSetCaption : kFirstSetCaption;
    const ContentSetFiles set = toSecondSet ? readSet(kSecondNamesFile, kSecondPairsFile)
                                            : readSet(kFirstNamesFile, kFirstPairsFile);

    enableBoard();
    state_.CurrentItem = 1;
    window_.setToggleCaption(newCaption);
    ReadNames(set.names);
    const std::int16_t pairCount = ReadPairs(set.pairs);
    state_.ItemCount = pairCount;
    deckSize_ = pairCount;
    state_.Score = 0;
    ShuffleDeck(state_, random_);
    record_.start(state_.ItemCount);
    showFirstClueAndScore();
}

void QuizEngine::playMissedClues()
{
    // CurrentItem past ItemCount means the round has ended.
    if (state_.CurrentItem <= state_.ItemCount)
        return;
    const std::vector<std::int16_t> missed = record_.missedItems();
    if (missed.empty())
        return;
    sound_.PlaySoundCue(SoundCue::Reset);
    enableBoard();
    // dealFirst reads ItemCount of the finished round, so it must run before ItemCount is cut. For
    // example, in a round of 10 with places 3 and 7 missed, the deck becomes 3, 7, 1, 2, 4, 5, 6,
    // 8, 9, 10, and ItemCount 2 lets the shuffle move only the first two.
    dealFirst(missed);
    state_.ItemCount = static_cast<std::int16_t>(missed.size());
    ShuffleDeck(state_, random_);
    state_.CurrentItem = 1;
    state_.Score = 0;
    record_.start(state_.ItemCount);
    showFirstClueAndScore();
}

void QuizEngine::GameOver()
{
    window_.setClueText(kGameOverText);
    for (std::int16_t i = 1; i <= kNameCount; ++i)
        window_.setNameEnabled(i, false);
    // A game on an empty deck asked nothing, so there is nothing to sum up.
    if (summary_ && state_.ItemCount > 0)
        summary_->showSummary(record_.summary(state_));
}

ContentFile QuizEngine::OpenContentFile(std::string_view fileName) const
{
    return readContentFile(contentFilePath(contentDirectory_, fileName));
}

QuizEngine::ContentSetFiles QuizEngine::readSet(std::string_view namesFile,
                                                std::string_view pairsFile) const
{
    ContentSetFiles set{namesOf(OpenContentFile(namesFile)), {}};
    const ContentFile pairs = OpenContentFile(pairsFile);
    set.pairs = pairsOf(pairs);
    Board board;
    // The check uses the captions on show now, combined with the new names, because a names file
    // may hold fewer names than there are buttons.
    for (std::int16_t i = 1; i <= kNameCount; ++i)
        board[i - 1] = window_.nameCaption(i);
    requireAnswerable(set.pairs, boardWith(set.names, board), pairs.path);
    return set;
}

void QuizEngine::ReadNames(const std::vector<Field> &names)
{
    // Only the first names.size() buttons are rewritten; NameList entries and captions after them
    // keep what they showed before.
    std::int16_t i = 1;
    for (const Field &name : names) {
        state_.NameList(i) = name.text;
        window_.setNameCaption(i, state_.NameList(i));
        i = checkedAdd(i, 1);
    }
}

std::int16_t QuizEngine::ReadPairs(const std::vector<Pair> &pairs)
{
    std::int16_t j = 1;
    for (const Pair &pair : pairs) {
        state_.ClueList(j) = pair.clue.text;
        state_.AnswerList(j) = pair.answer.text;
        j = checkedAdd(j, 1);
    }
    // j ends one past the last pair written, so this is the pair count: 0 for an empty pairs file.
    return checkedSubtract(j, 1);
}

void QuizEngine::enableBoard()
{
    for (std::int16_t k = 1; k <= kNameCount; ++k)
        window_.setNameEnabled(k, true);
}

void QuizEngine::dealFirst(const std::vector<std::int16_t> &items)
{
    std::vector<std::int16_t> order(items);
    // Marks the places already in items, which come from missedItems and so lie within 1 to
    // ItemCount, so each other place is appended once.
    std::vector<bool> dealt(static_cast<std::size_t>(state_.ItemCount) + 1, false);
    for (const std::int16_t item : items)
        dealt[static_cast<std::size_t>(item)] = true;
    for (std::int16_t i = 1; i <= state_.ItemCount; ++i) {
        if (!dealt[static_cast<std::size_t>(i)])
            order.push_back(i);
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    pairs.reserve(order.size());
    // Every pair is moved out before any place is written back, so writing place i + 1 cannot
    // overwrite a pair that has not been read yet.
    for (const std::int16_t item : order)
        pairs.emplace_back(std::move(state_.ClueList(item)), std::move(state_.AnswerList(item)));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        state_.ClueList(static_cast<int>(i + 1)) = std::move(pairs[i].first);
        state_.AnswerList(static_cast<int>(i + 1)) = std::move(pairs[i].second);
    }
}

void QuizEngine::showFirstClueAndScore()
{
    window_.setClueText(state_.ClueList(1));
    window_.setScoreText(ScoreLine(state_.Score, state_.ItemCount));
}

} // namespace quorinth
