// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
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

} // namespace quorinth
