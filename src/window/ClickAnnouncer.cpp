// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ClickAnnouncer.h"

#include "window/Announcement.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace quorinth
{
namespace
{

// The parts as sentences, so that a speech synthesiser pauses between them.
QString joined(const QStringList &parts)
{
    // parts must be non-empty and hold no empty string, since back() is taken. run() ensures this.
    // Example: {"Set B", "Score 3"} gives "Set B. Score 3"; a part ending in "!" gets no extra
    // full stop.
    QString text = parts.front();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (!text.back().isPunct())
            text += QLatin1Char('.');
        text += QLatin1Char(' ') + parts[i];
    }
    return text;
}

} // namespace

ClickAnnouncer::ClickAnnouncer(QWidget &window)
    : window_(window)
{
}

void ClickAnnouncer::note(std::optional<QString> &slot, const QString &text)
{
    if (clicking_)
        slot = text;
}

QString ClickAnnouncer::run(const std::function<void()> &handlers)
{
    // Cleared first, so nothing written during an earlier click is told again.
    toggleCaption_.reset();
    clue_.reset();
    score_.reset();
    // While this is set, note() records; a later write to the same slot replaces the earlier one.
    clicking_ = true;
    handlers();
    clicking_ = false;

    QStringList parts;
    // The fixed order is toggle caption, clue, score, whatever order the handlers wrote them in.
    // Empty texts are skipped.
    for (const auto &written : {toggleCaption_, clue_, score_}) {
        if (written && !written->isEmpty())
            parts << *written;
    }
    return parts.isEmpty() ? QString() : joined(parts);
}

void ClickAnnouncer::click(const std::function<void()> &handlers)
{
    // A click that wrote nothing announces nothing.
    if (const QString text = run(handlers); !text.isEmpty())
        announce(&window_, text);
}

void ClickAnnouncer::clickFromElsewhere(const std::function<void()> &handlers)
{
    const QString text = run(handlers);
    // An inactive window holds the text; a second held text replaces the first.
    if (window_.isActiveWindow())
        announceLater(text);
    else
        held_ = text;
}

void ClickAnnouncer::windowActivated()
{
    // exchange clears the held text, so it is told only once.
    if (held_)
        announceLater(*std::exchange(held_, std::nullopt));
}

void ClickAnnouncer::announceLater(const QString &text)
{
    // After the focus event that the activation sends next.
    if (!text.isEmpty())
        QTimer::singleShot(0, &window_, [this, text] { announce(&window_, text); });
}

} // namespace quorinth
