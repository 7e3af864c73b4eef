// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RoundSummary.h"
#include "engine/SoundCues.h"
#include "engine/WindowOps.h"
#include "support/PlayerView.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace quorinth::test
{

// The cue's name in logs and failure messages.
inline const char *nameOf(SoundCue cue)
{
    switch (cue) {
    case SoundCue::Right:
        return "Right";
    case SoundCue::Wrong:
        return "Wrong";
    case SoundCue::Reset:
        return "Reset";
    case SoundCue::Toggle:
        return "Toggle";
    }
    return "?";
}

// One ordered record of everything the engine did to the window and the sound, so a test can
// check what came first ("cue Right", "score Score =  1 / 3", ...).
using CallLog = std::vector<std::string>;

// A window that keeps what the engine wrote and logs every write.
class FakeWindow : public WindowOps
{
public:
    explicit FakeWindow(CallLog &log)
        : log_(log)
    {
        enabled.fill(true);
    }

    void setNameCaption(std::int16_t index, const std::string &caption) override
    {
        captions.at(index) = caption;
        log_.push_back("caption " + std::to_string(index) + " " + caption);
    }
    std::string nameCaption(std::int16_t index) const override { return captions.at(index); }
    void setNameEnabled(std::int16_t index, bool on) override
    {
        enabled.at(index) = on;
        log_.push_back("enable " + std::to_string(index) + (on ? " on" : " off"));
    }
    std::string toggleCaption() const override { return toggle; }
    void setToggleCaption(const std::string &caption) override
    {
        toggle = caption;
        log_.push_back("toggle " + caption);
    }
    void setClueText(const std::string &text) override
    {
        clue = text;
        log_.push_back("clue " + text);
    }
    void setScoreText(const std::string &text) override
    {
        score = text;
        log_.push_back("score " + text);
    }

    PlayerView view() const
    {
        return {clue, score, toggle, std::vector<std::string>(captions.begin() + 1, captions.end()),
                std::vector<bool>(enabled.begin() + 1, enabled.end())};
    }

    bool boardEnabled() const
    {
        for (int i = 1; i <= 36; ++i) {
            if (!enabled[i])
                return false;
        }
        return true;
    }
    bool boardDisabled() const
    {
        for (int i = 1; i <= 36; ++i) {
            if (enabled[i])
                return false;
        }
        return true;
    }

    // Index 0 is unused: buttons are numbered 1 to 36.
    std::array<std::string, 37> captions;
    std::array<bool, 37> enabled;
    std::string toggle = kFirstSetCaption;
    std::string clue;
    std::string score = kInitialScoreText;

private:
    CallLog &log_;
};

class FakeSound : public SoundCues
{
public:
    explicit FakeSound(CallLog &log)
        : log_(log)
    {
    }
    void PlaySoundCue(SoundCue cue) override
    {
        cues.push_back(cue);
        log_.push_back(std::string("cue ") + nameOf(cue));
    }

    std::vector<SoundCue> cues;

private:
    CallLog &log_;
};

// Keeps every summary the engine showed, and logs each as "summary".
class FakeSummary : public SummaryOps
{
public:
    explicit FakeSummary(CallLog &log)
        : log_(log)
    {
    }
    void showSummary(const RoundSummary &summary) override
    {
        shown.push_back(summary);
        log_.push_back("summary");
    }

    std::vector<RoundSummary> shown;

private:
    CallLog &log_;
};

} // namespace quorinth::test

namespace quorinth
{

// Lets GoogleTest print a cue by its name.
inline void PrintTo(SoundCue cue, std::ostream *out)
{
    *out << test::nameOf(cue);
}

} // namespace quorinth
