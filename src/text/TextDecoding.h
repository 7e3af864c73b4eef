// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorinth
{

// How a content file's bytes were read.
enum class TextEncoding {
    Utf8,        // valid UTF-8, with or without a byte-order mark
    Windows1252, // not UTF-8: the single-byte text that old Windows editors write
    Utf16,       // UTF-16 with a byte-order mark, as Windows Notepad saves "Unicode"
};

struct DecodedText {
    std::string utf8;
    TextEncoding encoding;
    int ctrlZLine = 0; // the line of a Ctrl-Z that more text follows; 0 when none does
};

// Turns a content file's bytes into UTF-8. A UTF-8 byte-order mark is dropped; a UTF-16
// byte-order mark selects UTF-16; otherwise valid UTF-8 stays as it is and anything else is read as
// Windows-1252. Ctrl-Z (0x1A) ends the text, as old editors ended files with it. Throws
// RuntimeError naming file and the line of the first byte that fits none of these encodings, or
// of a NUL byte before Ctrl-Z; and naming only the file when its bytes look like UTF-16 without a
// byte-order mark (NUL bytes at every other position).
DecodedText decodeContentText(std::string_view bytes, const std::filesystem::path &file);

} // namespace quorinth
