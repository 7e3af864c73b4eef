// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundCues.h"

#include <QTimer>

#include <filesystem>
#include <memory>
#include <vector>

class QThread;

namespace quorinth
{

class SoundThreadCues;

// The game's cue player. Making it touches nothing of the audio system: the first cue starts a
// sound thread of its own, which loads the sound module (and with it Qt Multimedia and the sound
// server's libraries), asks for an audio output and checks all four cue files, so that a run
// without a click loads none of it and later cues start from memory. Every cue is then made and
// played on that thread: Qt waits for the sound server when it binds (30 s for one that accepts a
// connection and never answers) and whenever it opens a stream (for as long as a stopped server
// stays stopped, and for good if the server fails the stream meanwhile), so a cue only hands its
// name over and returns at once. The sound thread plays the newest cue asked for, as soon as it can
// (about 25 ms for the first cue, which waits for the binding), or not at all if it was asked for
// longer than kLongestWait before; cues asked for meanwhile replace it. A cue stops the one still
// playing and plays from its start.
//
// Failures never reach the caller, and each is told once on stderr under the logging category
// "quorinth.sound": a module that cannot be loaded or no audio output (no PulseAudio or PipeWire
// server, no device) makes every cue of the run silence; a sound thread that has not taken a cue
// within kLongestWait (a sound server that does not answer, at the binding or later) makes the cues
// silence until it does; a cue whose file is missing or no whole WAV file that Qt can play is
// silence.
//
// GUI thread only. Needs the QCoreApplication (or QApplication) running from the first cue on, and
// must go before it does.
class CuePlayer : public SoundCues
{
public:
    // How long a cue may wait for the sound thread before it is given up: later, it would no
    // longer belong to the click that asked for it.
    static constexpr int kLongestWait = 1000;

    // The cue files are looked for in contentDirectory, then in the current directory at the time
    // of the first cue, then in each of installedCueDirectories (the game's own cues), without
    // regard to letter case; a directory whose name is not UTF-8, which Qt cannot name, is passed
    // over. The module is looked for in each of moduleDirectories in turn.
    CuePlayer(std::filesystem::path contentDirectory,
              std::vector<std::filesystem::path> moduleDirectories,
              std::vector<std::filesystem::path> installedCueDirectories = {});
    // Waits at most kLongestWait for the sound thread to let its cues go; one still waiting for the
    // sound server is left to end with the process.
    ~CuePlayer() override;
    CuePlayer(const CuePlayer &) = delete;
    CuePlayer &operator=(const CuePlayer &) = delete;

    void PlaySoundCue(SoundCue cue) override;

private:
    void startSoundThread();
    // Says once when the sound thread has not taken the last cue within kLongestWait.
    void checkAnswer();

    std::filesystem::path contentDirectory_;
    std::vector<std::filesystem::path> moduleDirectories_;
    std::vector<std::filesystem::path> installedCueDirectories_;
    std::unique_ptr<QThread> soundThread_;
    // Lives on the sound thread, which deletes it when it ends.
    SoundThreadCues *soundSide_ = nullptr;
    bool toldNoAnswer_ = false;
    QTimer answerWatch_;
};

} // namespace quorinth
