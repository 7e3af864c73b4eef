// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundCues.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace quorinth
{

// The four cues on Qt Multimedia. Constructing the player touches nothing of the audio system; the
// first cue of a run binds it: it asks Qt for an audio output and loads all four cues, so that
// later cues start from memory. A cue returns at once, stops the one still playing and plays from
// its start (the same cue again restarts it).
//
// Failures never reach the caller, and each is told once on stderr under the logging category
// "quorinth.sound": with no audio output (no PulseAudio or PipeWire server, no device) every cue of
// the run is silence and one line says so; a cue whose file is missing, cut short or not a WAV
// file that Qt can play is silence and one line names it.
//
// GUI thread only. Needs the QCoreApplication (or QApplication) running from the first cue on, and
// must go before it does.
class CuePlayer : public SoundCues
{
public:
    // A bare cue name is looked for in contentDirectory, then in the current directory at the
    // time of the first cue, without regard to letter case.
    explicit CuePlayer(std::filesystem::path contentDirectory);
    ~CuePlayer() override;
    CuePlayer(const CuePlayer &) = delete;
    CuePlayer &operator=(const CuePlayer &) = delete;

    void PlaySoundCue(const std::string &fileName) override;

private:
    void bind();
    // The cue's file, loaded, or null when it is missing or unplayable; found and loaded at its
    // first use.
    const QSoundEffect *loadedCue(const std::string &fileName);

    std::filesystem::path contentDirectory_;
    bool bound_ = false;
    bool hasOutput_ = false;
    // Hold each cue's samples in Qt's cache; never played themselves.
    std::map<std::string, std::unique_ptr<QSoundEffect>> loaded_;
    std::unique_ptr<QSoundEffect> playing_;
};

} // namespace quorinth
