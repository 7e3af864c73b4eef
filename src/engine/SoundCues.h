// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorinth
{

inline constexpr const char *kRightCue = "CHIMES.WAV";
inline constexpr const char *kWrongCue = "EXPLODE.WAV";
inline constexpr const char *kResetCue = "HORN1.WAV";
inline constexpr const char *kToggleCue = "LASER.WAV";

// Starts one of the four cues by its bare file name and returns at once, before the sound ends.
// A new cue cuts off the one still playing. Nothing about playback, failures included, ever
// reaches the caller.
class SoundCues
{
public:
    virtual ~SoundCues() = default;
    virtual void PlaySoundCue(const std::string &fileName) = 0;
};

} // namespace quorinth
