// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/RuntimeError.h"

#include <array>
#include <cstddef>
#include <string>

namespace quorinth
{

// A fixed array of strings indexed from 1 to Upper, every element starting empty. Every access is
// bounds-checked: an index outside 1..Upper throws RuntimeError naming the array, so a content
// file that is too long can never write past the end.
template <std::size_t Upper>
class FixedArray
{
public:
    explicit FixedArray(const char *name)
        : name_(name)
    {
    }

    std::string &operator()(int index) { return elements_[offset(index)]; }
    const std::string &operator()(int index) const { return elements_[offset(index)]; }

    static constexpr int upper() { return static_cast<int>(Upper); }

private:
    std::size_t offset(int index) const
    {
        if (index < 1 || index > upper())
            throw RuntimeError(Message(
                QUORINTH_MESSAGE("quorinth::FixedArray", "subscript out of range: %1(%2) is "
                                                         "outside 1 to %3"),
                {std::string(name_), std::to_string(index), std::to_string(upper())}));
        return static_cast<std::size_t>(index - 1);
    }

    const char *name_;
    std::array<std::string, Upper> elements_;
};

} // namespace quorinth
