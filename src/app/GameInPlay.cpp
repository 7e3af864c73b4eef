// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameInPlay.h"

#include "app/GameBinding.h"
#include "app/ModuleDirectories.h"
#include "content/ContentFileName.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "language/SaidMessage.h"
#include "platform/ContentLocation.h"
#include "sound/CuePlayer.h"
#include "summary/SummaryOnScreen.h"
#include "window/CaptionButton.h"
#include "window/ErrorReport.h"
#include "window/Form1.h"
#include "window/TextBox.h"

#include <QCoreApplication>

#include <array>
#include <cstdlib>
#include <vector>

namespace quorinth
{

namespace
{

// The window as it is created, in memory: content is loaded on it to learn whether it would load
// on the real one, which stays as it is meanwhile.
class WindowInMemory : public WindowOps
{
public:
    // Indices run from 1 to kNameCount, as on the window; index - 1 maps them onto the array, and
    // at throws for any index outside that range.
    void setNameCaption(std::int16_t index, const std::string &caption) override
    {
        captions_.at(static_cast<std::size_t>(index - 1)) = caption;
    }
    std::string nameCaption(std::int16_t index) const override
    {
        return captions_.at(static_cast<std::size_t>(index - 1));
    }
    // These setters keep nothing: only the name captions and the toggle caption can be read back.
    void setNameEnabled(std::int16_t, bool) override {}
    std::string toggleCaption() const override { return toggle_; }
    void setToggleCaption(const std::string &caption) override { toggle_ = caption; }
    void setClueText(const std::string &) override {}
    void setScoreText(const std::string &) override {}

private:
    std::array<std::string, kNameCount> captions_;
    // Starts as the first set's caption, the same caption replace sets the real window back to.
    std::string toggle_ = kFirstSetCaption;
};

class NoSound : public SoundCues
{
public:
    // Does nothing, so a load in memory makes no sound.
    void PlaySoundCue(SoundCue) override {}
};

// Throws the content error of directory's first set, as the start-up would meet it.
void loadInMemory(const std::filesystem::path &directory)
{
    WindowInMemory window;
    NoSound sound;
    ClockRandomSource random;
    // A temporary engine runs the same Form_Load as start, so it throws the same content error;
    // the engine goes away at the end of the statement.
    QuizEngine(window, sound, random, directory).Form_Load();
}

} // namespace

struct GameInPlay::Round {
    // Members are built in declaration order, so content is copied before player reads
    // content.directory, and random exists before engine takes it; reordering the fields would
    // hand them objects not yet built.
    Round(Form1 &form, const PlayedContent &played,
          const std::optional<std::filesystem::path> &programDirectory, const PlayOptions &play)
        : content(played)
        // A teacher's content without cue files of its own plays the game's own.
        , player(content.directory, moduleDirectoriesOf(programDirectory),
                 gameDataDirectories(programDirectory))
        , cues(player, form, play.visualCues)
        , summary(form)
        , engine(form, cues, random, content.directory, play.summary ? &summary : nullptr)
        , binding(form, engine,
                  [&form](const RuntimeError &error) { reportError(&form, said(error)); })
    {
        binding.bindSummary(summary);
    }

    PlayedContent content;
    CuePlayer player;
    CuesOnScreen cues;
    ClockRandomSource random;
    SummaryOnScreen summary;
    QuizEngine engine;
    GameBinding binding;
};

GameInPlay::GameInPlay(Form1 &form, const std::optional<std::filesystem::path> &programDirectory,
                       const PlayOptions &play)
    : form_(form)
    , programDirectory_(programDirectory)
    , play_(play)
{
}

GameInPlay::~GameInPlay() = default;

void GameInPlay::start(const PlayedContent &content)
{
    // The round is built and loaded before it becomes round_; if Form_Load throws, the unique_ptr
    // frees it and round_ keeps what it held.
    auto round = std::make_unique<Round>(form_, content, programDirectory_, play_);
    round->engine.Form_Load();
    // Without a second set a click on the toggle could only report it missing.
    if (!holdsSecondSet(content.directory))
        form_.disableToggle(QCoreApplication::translate(
            "quorinth::Game", "Only one set: this content has no other set to switch to"));
    round_ = std::move(round);
}

bool GameInPlay::replace(const PlayedContent &content)
{
    try {
        // The new content is first loaded on a window in memory, so a content error leaves the
        // real window and the round in play untouched.
        loadInMemory(content.directory);
    } catch (const std::exception &failure) {
        reportError(&form_, said(RuntimeError::from(failure)));
        return false;
    }
    // A sound thread that the old round could not end is remembered, so finish still reports it
    // after that round is gone.
    if (round_ && !round_->player.finish())
        soundLeftBehind_ = true;
    // The old round is destroyed before the window is reset, so its binding, and with it the
    // connections to the old engine, are gone.
    round_.reset();
    // Every name button is emptied and enabled, and the toggle restored, so start meets the window
    // as it was created.
    for (std::int16_t index = 1; index <= kNameCount; ++index) {
        form_.setNameCaption(index, {});
        form_.setNameEnabled(index, true);
    }
    form_.setToggleCaption(kFirstSetCaption);
    // Undoes any disableToggle left by content with only one set.
    form_.Command3()->setEnabled(true);
    form_.Command3()->setAccessibleDescription({});
    try {
        // If start throws here, after the load in memory passed, round_ stays empty and the
        // program is asked to end with EXIT_FAILURE.
        start(content);
    } catch (const std::exception &failure) {
        reportError(&form_, said(RuntimeError::from(failure)));
        QCoreApplication::exit(EXIT_FAILURE);
        return false;
    }
    form_.Text1()->setFocus(Qt::OtherFocusReason);
    return true;
}

const PlayedContent &GameInPlay::content() const
{
    // noContent_ is a default PlayedContent, so before start, or after a second loading that
    // failed, the directory is empty.
    return round_ ? round_->content : noContent_;
}

bool GameInPlay::finish()
{
    // With no round there is no sound to end; the result is still false if a replaced round's
    // sound thread was left waiting.
    const bool finished = !round_ || round_->player.finish();
    return finished && !soundLeftBehind_;
}

} // namespace quorinth
