// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameBinding.h"

#include "Form1.h"
#include "QuizEngine.h"

#include <QCoreApplication>

#include <cstdlib>

namespace quorinth
{

GameBinding::GameBinding(Form1 &form, QuizEngine &engine, ErrorReporter reporter, QObject *parent)
    : QObject(parent)
    , engine_(engine)
    , reporter_(std::move(reporter))
{
    connect(&form, &Form1::nameClicked, this, [this](std::int16_t index) {
        runOrEnd([this, index] { engine_.Command1_Click(index); });
    });
    connect(&form, &Form1::resetClicked, this,
            [this] { runOrEnd([this] { engine_.Command2_Click(); }); });
    connect(&form, &Form1::toggleClicked, this, [this] {
        try {
            engine_.Command3_Click();
        } catch (const RuntimeError &error) {
            reporter_(error);
        }
    });
}

void GameBinding::runOrEnd(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const RuntimeError &error) {
        reporter_(error);
        QCoreApplication::exit(EXIT_FAILURE);
    }
}

} // namespace quorinth
