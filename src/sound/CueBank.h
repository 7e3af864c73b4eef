// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CueFileName.h"
#include "SoundCues.h"

#include <array>
#include <filesystem>
#include <iterator>
#include <memory>

class QSoundEffect;

namespace quorinth
{

// The four cues on Qt Multimedia, bound to the audio output and loaded into memory when it is
// made, so that every cue starts from memory. A cue returns at once, stops the one still playing
// and plays from its start (the same cue again restarts it). A cue whose file is missing, cut
// short or not a WAV file that Qt can play is silence, and one line under "quorinth.sound" names
// it when the bank is made.
//
// Lives in the sound module; the game reaches it only through CuePlayer. GUI thread only; needs
// the QCoreApplication running, and must go before it does.
class CueBank : public SoundCues
{
public:
    // Asks Qt for an audio output and loads the cues from contentDirectory, then from the current
    // directory, without regard to letter case. Null when there is no audio output (no PulseAudio
    // or PipeWire server, no device), which one line on stderr says.
    static std::unique_ptr<CueBank> bind(const std::filesystem::path &contentDirectory);

    ~CueBank() override;
    CueBank(const CueBank &) = delete;
    CueBank &operator=(const CueBank &) = delete;

    void PlaySoundCue(SoundCue cue) override;

private:
    explicit CueBank(const std::filesystem::path &contentDirectory);

    // Each cue's samples, held in Qt's cache, or null when its file is missing or unplayable;
    // never played themselves.
    std::array<std::unique_ptr<QSoundEffect>, std::size(kAllSoundCues)> loaded_;
    std::unique_ptr<QSoundEffect> playing_;
};

} // namespace quorinth
