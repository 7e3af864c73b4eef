// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace quorinth
{

// Tells a screen reader what a click did. The focus stays on the button that was pressed, so
// nothing else would speak the new clue or score. What the click's handlers wrote is told in one
// announcement, in the order set toggle caption, clue, score line, whatever order they wrote it in.
// The score line is told even when it reads as before: after a wrong answer at 0 nothing changes
// on the screen, yet the player must hear where they stand. Texts written outside a click (before
// the window is shown) are not told.
class ClickAnnouncer
{
public:
    explicit ClickAnnouncer(QWidget &window);

    // Runs the handlers of one click, then announces what they wrote.
    void click(const std::function<void()> &handlers);
    // The same for handlers that another window started as it closed: what they wrote is told
    // once the window has the keyboard back (windowActivated), after the screen reader has said
    // where the focus landed, which would cut it short.
    void clickFromElsewhere(const std::function<void()> &handlers);
    void windowActivated();

    void toggleCaptionWritten(const QString &caption) { note(toggleCaption_, caption); }
    void clueWritten(const QString &clue) { note(clue_, clue); }
    void scoreWritten(const QString &score) { note(score_, score); }

private:
    void note(std::optional<QString> &slot, const QString &text);
    // Runs handlers and returns what they wrote, as one announcement.
    QString run(const std::function<void()> &handlers);
    void announceLater(const QString &text);

    QWidget &window_;
    bool clicking_ = false;
    std::optional<QString> toggleCaption_;
    std::optional<QString> clue_;
    std::optional<QString> score_;
    std::optional<QString> held_;
};

} // namespace quorinth
