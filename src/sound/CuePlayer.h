// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/AudibleCues.h"
#include "sound/CueWait.h"

#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;
class QThread;

namespace quorinth
{

class SoundThreadCues;

// The game's cue player. Making it touches nothing of the audio system: the first cue starts two
// threads of its own. On the server thread, the sound module is loaded (and with it Qt Multimedia
// and the sound server's libraries), an audio output is asked for and all four cue files are
// checked, so that a run without a click loads none of it and later cues start from memory; its
// event loop then keeps Qt's connection to the sound server served. The cues are made and played
// on the cue thread. Qt waits for the sound server when it binds (30 s for one that accepts a
// connection and never answers) and whenever it opens a stream (for as long as a stopped server
// stays stopped, and for good if the server fails the stream meanwhile), so a cue only hands its
// name over and returns at once. The cue thread plays the newest cue asked for, as soon as it can
// (some tens of milliseconds for the first cue, which waits for the binding), or not at all if it
// was asked for longer than kLongestCueWait before; cues asked for meanwhile replace it. A cue
// thread that has not answered for 35 s is waiting in Qt for good: the next cue leaves it behind
// and binds the cues again for a new one, unless a cue thread left before is still waiting, so that
// one at most is ever left waiting. A cue stops the one still playing and plays from its start.
//
// Failures never reach the caller, and each is told once on stderr under the logging category
// "quorinth.sound": a module that cannot be loaded or no audio output (no PulseAudio or PipeWire
// server, no device) makes every cue of the run silence; a cue thread that has not taken a cue
// within kLongestCueWait (a sound server that does not answer, at the binding or later) makes the
// cues silence until it does; a cue whose file is missing or no whole WAV file that Qt can play is
// silence.
//
// GUI thread only. Needs the QCoreApplication (or QApplication) running from the first cue on, and
// must go before it does.
class CuePlayer : public SoundCues
{
public:
    // The cue files are looked for in contentDirectory, then in the current directory at the time
    // of the first cue, then in each of installedCueDirectories (the game's own cues), without
    // regard to letter case; a directory whose name is not UTF-8, which Qt cannot name, is passed
    // over. The module is looked for in each of moduleDirectories in turn.
    CuePlayer(std::filesystem::path contentDirectory,
              std::vector<std::filesystem::path> moduleDirectories,
              std::vector<std::filesystem::path> installedCueDirectories = {});
    // Calls finish().
    ~CuePlayer() override;
    CuePlayer(const CuePlayer &) = delete;
    CuePlayer &operator=(const CuePlayer &) = delete;

    void PlaySoundCue(SoundCue cue) override;

    // Ends the threads, waiting at most kLongestCueWait for each to let its cues go. False when one
    // is still waiting in Qt for the sound server: it is left to end with the process, which must
    // then end without running the destructors of static objects (std::_Exit), as Qt's PulseAudio
    // backend aborts when it is destroyed under a thread that waits in it.
    bool finish();

    // handler is called, on the GUI thread, with each cue that is not heard: no module, no audio
    // output, the output muted or at zero volume, no playable file, the sound server lost, or a
    // cue thread that has not come back from it within kLongestCueWait. Within PlaySoundCue where
    // that is known already; for a cue that waits for the binding (the first of a run), as soon as
    // the binding ends or is given up.
    void setUnheardCueHandler(std::function<void(SoundCue)> handler);

private:
    void startServerThread();
    void startSoundThread();
    // Says once when the cue thread has not taken the last cue within kLongestCueWait.
    void checkAnswer();
    // Tells the handler of cue now, or once the binding has ended.
    void tellIfUnheard(SoundCue cue);
    // Tells the handler of the cue that waits for the binding, once that has ended or is given up.
    void settleWaitingVerdict();
    // Leaves a thread that waits in Qt for good, and the side that lives on it, to the process.
    void leaveBehind(QThread *thread, QObject *side);
    bool heard(SoundCue cue) const;

    std::filesystem::path contentDirectory_;
    std::vector<std::filesystem::path> moduleDirectories_;
    std::vector<std::filesystem::path> installedCueDirectories_;
    // Where the cues are looked for: fixed at the first cue.
    std::vector<std::filesystem::path> cueDirectories_;
    std::unique_ptr<QThread> serverThread_;
    // Live on their threads; each goes once its thread has ended.
    QObject *serverSide_ = nullptr;
    std::unique_ptr<QThread> soundThread_;
    SoundThreadCues *soundSide_ = nullptr;
    // Whether a thread was left waiting in Qt, with what lives on it, for the rest of the process.
    bool threadsLeft_ = false;
    // The cue thread last left waiting in Qt, kept for good; null before the first.
    QThread *soundThreadLeft_ = nullptr;
    bool toldNoAnswer_ = false;
    QTimer answerWatch_;
    std::function<void(SoundCue)> unheardCueHandler_;
    std::optional<SoundCue> awaitingVerdict_;
    // Looks, while a cue awaits its verdict, for the end of the binding.
    QTimer verdictWatch_;
};

} // namespace quorinth
