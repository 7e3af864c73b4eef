// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/AudibleCues.h"
#include "sound/CueFileName.h"
#include "sound/MutedOutputWatch.h"
#include "sound/QtAudioWarningFilter.h"
#include "sound/SealedCopy.h"

#include <array>
#include <filesystem>
#include <iterator>
#include <memory>
#include <vector>

class QSoundEffect;

namespace quorinth
{

// The four cues on Qt Multimedia. Made on any thread but the GUI thread: it binds the audio output
// and checks the cue files there. From its first cue on it is used on one thread, which runs an
// event loop: that cue loads the four into memory, so that every cue starts from memory. Every
// call into Qt Multimedia may wait for the sound server (for as long as a stopped one stays
// stopped), so none of it may run on the GUI thread. A cue stops the one still playing and plays
// from its start (the same cue again restarts it). A cue whose file is missing, or is no whole WAV
// file that Qt can play (checkedWaveFile), is silence, and one line under "quorinth.sound" says
// why when the bank is made. Each file is read once, when the bank is made, and Qt plays those
// bytes from a sealed copy: replacing the file later changes nothing. Qt's own warnings about the
// sound server (when it goes away, and at each try to reach it again) are held back while the bank
// lives: the first cue after the first of them says it in one line of its own. While the server's
// output is muted or at zero volume (MutedOutputWatch), every cue counts as unheard.
//
// Lives in the sound module; the game reaches it only through CuePlayer. Needs the
// QCoreApplication running, and must go before it does, on the thread that plays its cues.
// audible() alone may be asked from any thread.
class CueBank : public AudibleCues
{
public:
    // Asks Qt for an audio output and finds each cue file in the first of cueDirectories that
    // holds it, without regard to letter case. A directory whose name Qt cannot spell (one that
    // is not UTF-8) is passed over: Qt would turn its invalid bytes into U+FFFD and so look in
    // another folder, one that anybody could make. Null when there is no audio output (no
    // PulseAudio or PipeWire server, no device), which one line on stderr says. Waits as long as Qt
    // does for a sound server that never answers (30 s), so not on the GUI thread.
    static std::unique_ptr<CueBank> bind(const std::vector<std::filesystem::path> &cueDirectories);

    ~CueBank() override;
    CueBank(const CueBank &) = delete;
    CueBank &operator=(const CueBank &) = delete;

    void PlaySoundCue(SoundCue cue) override;
    bool audible(SoundCue cue) const override;

private:
    explicit CueBank(const std::vector<std::filesystem::path> &cueDirectories);
    // On the thread that plays them: the cues are loaded at the first one played.
    void load();

    // First in, last out: it holds back what Qt says while the cues are made and destroyed too.
    QtAudioWarningFilter serverWarnings_;
    // Null when the server could not be asked: no output then counts as muted.
    std::unique_ptr<MutedOutputWatch> outputWatch_;
    // Each cue's bytes as checked, or null when its file is missing or unplayable. Before the
    // effects, which go first: Qt may read a copy until then.
    std::array<std::unique_ptr<SealedCopy>, std::size(kAllSoundCues)> copies_;
    bool loaded_ = false;
    // Each cue's samples, held in Qt's cache, or null when it has no file; never played themselves.
    std::array<std::unique_ptr<QSoundEffect>, std::size(kAllSoundCues)> effects_;
    std::unique_ptr<QSoundEffect> playing_;
    bool toldServerWarning_ = false;
};

} // namespace quorinth
