// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentLimits.h"

#include <cstdint>
#include <string>

namespace quorinth
{

// The toggle's caption while the first content set is loaded; the window opens with it, as the
// first set is the one loaded at start-up.
inline constexpr const char *kFirstSetCaption = "New";
// The score box's text when the window opens; start-up replaces it before the window is shown.
inline constexpr const char *kInitialScoreText = "Score = 0/0";

// The seven operations through which the engine reads and writes the main window; it touches the
// window in no other way. Each takes effect at once and never calls back into the engine. Texts are
// UTF-8. Name buttons are numbered 1 to 36.
class WindowOps
{
public:
    virtual ~WindowOps() = default;

    virtual void setNameCaption(std::int16_t index, const std::string &caption) = 0;
    // Exactly the text last written by setNameCaption (empty before the first write): the answer
    // check compares it byte for byte.
    virtual std::string nameCaption(std::int16_t index) const = 0;
    virtual void setNameEnabled(std::int16_t index, bool enabled) = 0;

    // Exactly the text last written by setToggleCaption (kFirstSetCaption before the first write):
    // the toggle's caption is the only record of which content set is loaded.
    virtual std::string toggleCaption() const = 0;
    virtual void setToggleCaption(const std::string &caption) = 0;

    virtual void setClueText(const std::string &text) = 0;
    virtual void setScoreText(const std::string &text) = 0;
};

} // namespace quorinth
