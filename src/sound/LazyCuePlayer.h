// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundCues.h"

#include <QLibrary>

#include <filesystem>
#include <memory>
#include <vector>

namespace quorinth
{

// The game's cue player, bound at the first cue: only then does it load the sound module (and
// with it Qt Multimedia and the sound server's libraries) and make the real player, to which it
// hands every cue. Starting the game thus costs nothing for sound, and a run without a click never
// loads any of it. A module that cannot be loaded leaves the game silent, with one line on stderr
// under the logging category "quorinth.sound"; nothing ever reaches the caller.
class LazyCuePlayer : public SoundCues
{
public:
    // The module is looked for in each of moduleDirectories in turn.
    LazyCuePlayer(std::filesystem::path contentDirectory,
                  std::vector<std::filesystem::path> moduleDirectories);
    ~LazyCuePlayer() override;

    void PlaySoundCue(const std::string &fileName) override;

private:
    void bind();

    std::filesystem::path contentDirectory_;
    std::vector<std::filesystem::path> moduleDirectories_;
    bool bound_ = false;
    QLibrary module_;
    std::unique_ptr<SoundCues> player_;
};

} // namespace quorinth
