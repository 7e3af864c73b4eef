// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>

namespace quorinth
{

// The result of a conversion with glibc's iconv: the converted text, and where the input went
// wrong (the byte offset of the first sequence that is invalid in the source encoding, or that
// ends the input unfinished), if it did. On failure, text holds what was converted before it.
struct Conversion {
    std::string text;
    std::optional<std::size_t> failedAt;
};

// Converts input between two encodings named as iconv names them ("UTF-8", "WINDOWS-1252", ...).
// Throws RuntimeError only when iconv does not know one of the encodings.
Conversion convertWithIconv(std::string_view input, const char *from, const char *to);

// The same conversion opened once for many texts, each converted from a fresh start: opening
// costs more than converting a short text.
class IconvConverter
{
public:
    // Throws RuntimeError when iconv does not know one of the encodings.
    IconvConverter(const char *from, const char *to);
    ~IconvConverter();
    IconvConverter(const IconvConverter &) = delete;
    IconvConverter &operator=(const IconvConverter &) = delete;

    Conversion convert(std::string_view input);

private:
    iconv_t handle_;
};

} // namespace quorinth
