// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundCues.h"
#include "engine/WindowOps.h"

#include <array>
#include <string>

namespace quorinth::bench
{

// A window that keeps only what the engine reads back (the captions) and records nothing else, so
// a benchmark measures the engine and its memory stays flat over millions of calls.
class SilentWindow final : public WindowOps
{
public:
    void setNameCaption(std::int16_t index, const std::string &caption) override
    {
        captions[static_cast<std::size_t>(index)] = caption;
    }
    std::string nameCaption(std::int16_t index) const override
    {
        return captions[static_cast<std::size_t>(index)];
    }
    void setNameEnabled(std::int16_t, bool) override {}
    std::string toggleCaption() const override { return toggle; }
    void setToggleCaption(const std::string &caption) override { toggle = caption; }
    void setClueText(const std::string &) override {}
    void setScoreText(const std::string &) override {}

    // Index 0 is unused: buttons are numbered 1 to 36.
    std::array<std::string, 37> captions;
    std::string toggle = kFirstSetCaption;
};

class SilentSound final : public SoundCues
{
public:
    void PlaySoundCue(SoundCue) override {}
};

} // namespace quorinth::bench
