// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Game.h"

#include "app/GameBinding.h"
#include "app/ModuleDirectories.h"
#include "content/ContentFileName.h"
#include "engine/ClockRandomSource.h"
#include "engine/QuizEngine.h"
#include "language/SaidMessage.h"
#include "platform/ContentLocation.h"
#include "sound/CuePlayer.h"
#include "window/ErrorReport.h"
#include "window/Form1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace quorinth
{

int playGame(const std::filesystem::path &contentDirectory,
             const std::optional<std::filesystem::path> &programDirectory, VisualCues visualCues)
{
    Form1 form;
    // A teacher's content without cue files of its own plays the game's own.
    CuePlayer player(contentDirectory, moduleDirectoriesOf(programDirectory),
                     gameDataDirectories(programDirectory));
    CuesOnScreen cues(player, form, visualCues);
    ClockRandomSource random;
    QuizEngine engine(form, cues, random, contentDirectory);
    GameBinding binding(form, engine,
                        [&form](const RuntimeError &error) { reportError(&form, said(error)); });

    // The window's Load: the first game is set up before the window is first shown.
    try {
        engine.Form_Load();
    } catch (const std::exception &failure) {
        reportError(nullptr, said(RuntimeError::from(failure)));
        return EXIT_FAILURE;
    }
    // Without a second set a click on the toggle could only report it missing.
    if (!holdsSecondSet(contentDirectory))
        form.disableToggle(QCoreApplication::translate(
            "quorinth::Game", "Only one set: this content has no other set to switch to"));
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
