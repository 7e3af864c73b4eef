// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/GameBinding.h"

#include "engine/QuizEngine.h"
#include "summary/SummaryOnScreen.h"
#include "window/Form1.h"

#include <QCoreApplication>

#include <cstdlib>

namespace quorinth
{

GameBinding::GameBinding(Form1 &form, QuizEngine &engine, ErrorReporter reporter, QObject *parent)
    : QObject(parent)
    , form_(form)
    , engine_(engine)
    , reporter_(std::move(reporter))
{
    connect(&form, &Form1::nameClicked, this, [this](std::int16_t index) {
        runOrEnd([this, index] { engine_.Command1_Click(index); });
    });
    connect(&form, &Form1::resetClicked, this,
            [this] { runOrEnd([this] { engine_.Command2_Click(); }); });
    connect(&form, &Form1::toggleClicked, this,
            [this] { runReporting([this] { engine_.Command3_Click(); }); });
}

void GameBinding::bindSummary(SummaryOnScreen &summary)
{
    connect(&summary, &SummaryOnScreen::playMissedClues, this, [this] {
        form_.runAsClick([this] { runOrEnd([this] { engine_.playMissedClues(); }); });
    });
}

bool GameBinding::runReporting(const std::function<void()> &handler)
{
    // Nothing may leave a slot by an exception: Qt's event loop cannot pass it on, and the program
    // would end in std::terminate with no word to the player.
    try {
        handler();
        return true;
    } catch (const std::exception &failure) {
        reporter_(RuntimeError::from(failure));
    }
    return false;
}

void GameBinding::runOrEnd(const std::function<void()> &handler)
{
    if (!runReporting(handler))
        QCoreApplication::exit(EXIT_FAILURE);
}

} // namespace quorinth
