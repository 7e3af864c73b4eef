// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundCues.h"

#include <QLibrary>

#include <filesystem>
#include <memory>
#include <vector>

namespace quorinth
{

// The game's cue player. Making it touches nothing of the audio system: the first cue binds it,
// which loads the sound module (and with it Qt Multimedia and the sound server's libraries), asks
// for an audio output and loads all four cues, so that a run without a click loads none of it and
// later cues start from memory. A cue returns at once, stops the one still playing and plays from
// its start.
//
// Failures never reach the caller, and each is told once on stderr under the logging category
// "quorinth.sound": a module that cannot be loaded or no audio output (no PulseAudio or PipeWire
// server, no device) makes every cue of the run silence; a cue whose file is missing, cut short
// or not a WAV file that Qt can play is silence.
//
// GUI thread only. Needs the QCoreApplication (or QApplication) running from the first cue on, and
// must go before it does.
class CuePlayer : public SoundCues
{
public:
    // The cue files are looked for in contentDirectory, then in the current directory at the time
    // of the first cue, without regard to letter case; the module in each of moduleDirectories in
    // turn.
    CuePlayer(std::filesystem::path contentDirectory,
              std::vector<std::filesystem::path> moduleDirectories);
    ~CuePlayer() override;
    CuePlayer(const CuePlayer &) = delete;
    CuePlayer &operator=(const CuePlayer &) = delete;

    void PlaySoundCue(SoundCue cue) override;

private:
    void bind();

    std::filesystem::path contentDirectory_;
    std::vector<std::filesystem::path> moduleDirectories_;
    bool bound_ = false;
    QLibrary module_;
    // The module's player; null when there is no sound.
    std::unique_ptr<SoundCues> cues_;
};

} // namespace quorinth
