// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Game.h"

#include "app/GameBinding.h"
#include "content/ContentFileName.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "platform/ContentLocation.h"
#include "sound/CuePlayer.h"
#include "summary/SummaryOnScreen.h"
#include "text/Utf8.h"
#include "window/ErrorReport.h"
#include "window/Form1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quorinth
{
namespace
{

// The folders the sound module is loaded from: absolute, built from the program's own folder.
// The cue player names the module to Qt as text, which would turn invalid bytes into U+FFFD and
// so name another folder, one that anybody could make: such a folder is passed over, and the
// game plays without sound.
std::vector<std::filesystem::path>
moduleDirectoriesOf(const std::optional<std::filesystem::path> &programDirectory)
{
    if (!programDirectory || firstInvalidUtf8(programDirectory->native()))
        return {};
    return {*programDirectory, (*programDirectory / QUORINTH_MODULE_DIRECTORY).lexically_normal()};
}

} // namespace

int playGame(const std::filesystem::path &contentDirectory,
             const std::optional<std::filesystem::path> &programDirectory,
             const PlayOptions &options)
{
    Form1 form;
    // A teacher's content without cue files of its own plays the game's own.
    CuePlayer player(contentDirectory, moduleDirectoriesOf(programDirectory),
                     gameDataDirectories(programDirectory));
    CuesOnScreen cues(player, form, options.visualCues);
    ClockRandomSource random;
    SummaryOnScreen summary(form);
    QuizEngine engine(form, cues, random, contentDirectory, options.summary ? &summary : nullptr);
    GameBinding binding(form, engine,
                        [&form](const RuntimeError &error) { reportError(&form, error.what()); });
    binding.bindSummary(summary);

    // The window's Load: the first game is set up before the window is first shown.
    try {
        engine.Form_Load();
    } catch (const std::exception &failure) {
        reportError(nullptr, RuntimeError::from(failure).what());
        return EXIT_FAILURE;
    }
    // Without a second set a click on the toggle could only report it missing.
    if (!holdsSecondSet(contentDirectory))
        form.disableToggle(
            QStringLiteral("Only one set: this content has no other set to switch to"));
    form.show();
    const int status = QApplication::exec();
    // Qt's PulseAudio backend would abort the exit under a sound thread left waiting in it; the
    // game has nothing to save.
    if (!player.finish()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace quorinth
