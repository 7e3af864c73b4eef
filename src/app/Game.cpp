// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Game.h"

#include "app/ListOpening.h"
#include "language/SaidMessage.h"
#include "text/RuntimeError.h"
#include "window/ErrorReport.h"
#include "window/Form1.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace quorinth
{

int playGame(const PlayedContent &content,
             const std::optional<std::filesystem::path> &programDirectory, const PlayOptions &play)
{
    Form1 form;
    GameInPlay game(form, programDirectory, play);
    // The window's Load: the first game is set up before the window is first shown.
    try {
        game.start(content);
    } catch (const std::exception &failure) {
        reportError(nullptr, said(RuntimeError::from(failure)));
        return EXIT_FAILURE;
    }
    ListOpening opening(form, game);
    form.show();
    const int status = QApplication::exec();
    // Qt's PulseAudio backend would abort the exit under a sound thread left waiting in it; the
    // game has nothing to save.
    if (!game.finish()) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace quorinth
