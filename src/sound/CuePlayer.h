// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AudibleCues.h"

#include <QElapsedTimer>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace quorinth
{

// The game's cue player. Making it touches nothing of the audio system: the first cue starts the
// binding, which loads the sound module (and with it Qt Multimedia and the sound server's
// libraries), asks for an audio output and checks all four cue files, so that a run without a
// click loads none of it and later cues start from memory. The binding runs on a sound thread of
// its own, since Qt waits 30 s for a sound server that accepts a connection and never answers: a
// cue always returns at once. The cue that started the binding plays as soon as it is done (about
// 25 ms), or not at all if that takes longer than kLongestWait; cues asked for meanwhile replace
// it. A cue stops the one still playing and plays from its start.
//
// Failures never reach the caller, and each is told once on stderr under the logging category
// "quorinth.sound": a module that cannot be loaded or no audio output (no PulseAudio or PipeWire
// server, no device) makes every cue of the run silence; a sound system that has not answered
// within kLongestWait makes the cues silence until it does; a cue whose file is missing or no
// whole WAV file that Qt can play is silence.
//
// GUI thread only. Needs the QCoreApplication (or QApplication) running from the first cue on, and
// must go before it does.
class CuePlayer : public SoundCues
{
public:
    // How long a cue may wait for the sound system before it is given up: later, it would no
    // longer belong to the click that asked for it.
    static constexpr int kLongestWait = 1000;

    // The cue files are looked for in contentDirectory, then in the current directory at the time
    // of the first cue, without regard to letter case; the module in each of moduleDirectories in
    // turn.
    CuePlayer(std::filesystem::path contentDirectory,
              std::vector<std::filesystem::path> moduleDirectories);
    ~CuePlayer() override;
    CuePlayer(const CuePlayer &) = delete;
    CuePlayer &operator=(const CuePlayer &) = delete;

    void PlaySoundCue(SoundCue cue) override;

    // handler is called, on the GUI thread, with each cue that is not heard: no module, no audio
    // output, no playable file, the sound server lost, or no answer from it in time. Within
    // PlaySoundCue where that is known already; for the first cue of a run, which waits for the
    // binding, once that ends or is given up (after kLongestWait).
    void setUnheardCueHandler(std::function<void(SoundCue)> handler);

private:
    void startBinding();
    // Takes the module's player if the sound thread has made it, and plays the waiting cue.
    void takeBoundCues();
    void tellUnheard(SoundCue cue);

    std::filesystem::path contentDirectory_;
    std::vector<std::filesystem::path> moduleDirectories_;
    std::unique_ptr<QThread> soundThread_;
    // The module's player, from the sound thread; valid from the first cue until taken.
    std::future<std::unique_ptr<AudibleCues>> binding_;
    // The module's player; null until the binding is done, and for good when there is no sound.
    std::unique_ptr<AudibleCues> cues_;
    std::optional<SoundCue> waitingCue_;
    QElapsedTimer waitingSince_;
    bool toldNoAnswer_ = false;
    // Looks for the end of the binding while a cue waits for it.
    QTimer bindingWatch_;
    std::function<void(SoundCue)> unheardCueHandler_;
};

} // namespace quorinth
