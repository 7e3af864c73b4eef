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
#include <utility>
#include <vector>

namespace quorinth
{

int playGame(const std::filesystem::path &contentDirectory,
             const std::optional<std::filesystem::path> &programDirectory)
{
    Form1 form;
    std::vector<std::filesystem::path> moduleDirectories;
    if (programDirectory)
        moduleDirectories = {*programDirectory,
                             (*programDirectory / QUORINTH_MODULE_DIRECTORY).lexically_normal()};
    CuePlayer cues(contentDirectory, std::move(moduleDirectories));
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
