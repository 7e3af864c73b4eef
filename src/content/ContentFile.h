// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/FieldReader.h"
#include "text/TextDecoding.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace quorinth
{

// The largest content file the game reads: 4 MiB. 500 pairs of clues as long as the clue box can
// show take about 50 KB (twice that in UTF-16), so no real content file comes near it, while a
// file that does (a disk image, a log, a link to a device) is refused before it is read, at a cost
// of a few times its size in memory while it is decoded and split.
inline constexpr std::uintmax_t kMaxContentFileBytes = std::uintmax_t{4} << 20;

// A content file read whole into memory and split into fields; nothing stays open.
struct ContentFile {
    std::filesystem::path path;
    TextEncoding encoding = TextEncoding::Utf8;
    // At most 1001: splitting stops at the first field past the 1000 of the largest pairs file,
    // so a file far too long is refused (by namesOf or pairsOf, at that field's line) at the cost
    // of a full one. Its bytes are still decoded whole: the encoding is chosen for the file.
    std::vector<Field> fields;
};

// Reads, decodes and splits the file at path. Throws RuntimeError when the file cannot be opened
// or read ("cannot open PATH: No such file or directory"), when it is no regular file (a folder,
// a named pipe, a device, a socket: "PATH: not a regular file"), when it is larger than
// kMaxContentFileBytes ("PATH: 5 MiB is too large for a content file (at most 4 MiB)"), when its
// bytes fit no encoding, or when a quote is never closed. Opening never waits, not even for a
// named pipe without a writer.
ContentFile readContentFile(const std::filesystem::path &path);

// The same for a file's bytes that are already in memory; path only names it in errors.
ContentFile parseContentFile(std::string_view bytes, const std::filesystem::path &path);

} // namespace quorinth
