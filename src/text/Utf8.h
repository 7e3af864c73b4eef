// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace quorinth
{

// Well-formed UTF-8 as RFC 3629 defines it: no overlong forms, no surrogates, nothing past
// U+10FFFF. glibc's iconv is no judge of that: its UTF-8 decoder takes five- and six-byte forms
// and code points up to 0x7FFFFFFF, which Qt then shows as replacement characters.

// The length of the well-formed sequence that text starts with, from 1 to 4; 0 when text is empty
// or does not start with one.
std::size_t utf8SequenceLength(std::string_view text);

// The code point of one well-formed sequence, as utf8SequenceLength measured it.
char32_t utf8CodePoint(std::string_view sequence);

// The offset of the first byte of text that is not part of a well-formed sequence, if any.
std::optional<std::size_t> firstInvalidUtf8(std::string_view text);

} // namespace quorinth
