// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include "ClockRandomSource.h"
#include "CuePlayer.h"
#include "ErrorReport.h"
#include "Form1.h"
#include "GameBinding.h"
#include "QuizEngine.h"

#include <QApplication>

#include <cstdlib>

namespace quorinth
{

int playGame(const std::filesystem::path &contentDirectory,
             const std::filesystem::path &programDirectory)
{
    Form1 form;
    CuePlayer cues(contentDirectory,
                   {programDirectory, programDirectory / QUORINTH_MODULE_DIRECTORY});
    ClockRandomSource random;
    QuizEngine engine(form, cues, random, contentDirectory);
    GameBinding binding(form, engine,
                        [&form](const RuntimeError &error) { reportError(&form, error.what()); });

    // The window's Load: the first game is set up before the window is first shown.
    try {
        engine.Form_Load();
    } catch (const std::exception &failure) {
        reportError(nullptr, RuntimeError::from(failure).what());
        return EXIT_FAILURE;
    }
    form.show();
    return QApplication::exec();
}

} // namespace quorinth
