// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorinth
{

// While it lives, holds back the warnings that Qt Multimedia prints in the default logging
// category when it cannot reach a sound server ("PulseAudioService: pa_context_connect() failed")
// or loses it ("Stream error: Connection terminated"), so that the player can say why there is no
// sound in a single line of its own. Every other message goes on to the handler that was
// installed before. On any thread: the handler holds back what every thread says meanwhile. While
// several live, they share what is held back.
class QtAudioWarningFilter
{
public:
    QtAudioWarningFilter();
    ~QtAudioWarningFilter();
    QtAudioWarningFilter(const QtAudioWarningFilter &) = delete;
    QtAudioWarningFilter &operator=(const QtAudioWarningFilter &) = delete;

    // The first warning held back, or an empty string.
    QString firstHeldBack() const;
};

} // namespace quorinth
