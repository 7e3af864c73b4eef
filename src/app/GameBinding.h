// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/RuntimeError.h"

#include <QObject>

#include <functional>

namespace quorinth
{

class Form1;
class QuizEngine;
class SummaryOnScreen;

// Delivers the window's clicks to the engine's handlers and hands every error they raise to the
// reporter, a failure of the standard library (no memory left) as a RuntimeError too. An error
// from the set toggle leaves the game as it was, so play goes on; any other error means the
// game's state can no longer be trusted, so the program ends after the report.
class GameBinding : public QObject
{
    Q_OBJECT

public:
    using ErrorReporter = std::function<void(const RuntimeError &)>;

    GameBinding(Form1 &form, QuizEngine &engine, ErrorReporter reporter, QObject *parent = nullptr);

    // Plays the missed clues when the summary asks for it, told to a screen reader as the
    // window's own clicks are.
    void bindSummary(SummaryOnScreen &summary);

private:
    // Returns whether the handler ran without an error.
    bool runReporting(const std::function<void()> &handler);
    void runOrEnd(const std::function<void()> &handler);

    Form1 &form_;
    QuizEngine &engine_;
    ErrorReporter reporter_;
};

} // namespace quorinth
