// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldReader.h"
#include "TextDecoding.h"

#include <filesystem>
#include <vector>

namespace quorinth
{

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
// or read ("cannot open PATH: No such file or directory"), when its bytes fit no encoding, or when
// a quote is never closed.
ContentFile readContentFile(const std::filesystem::path &path);

// The same for a file's bytes that are already in memory; path only names it in errors.
ContentFile parseContentFile(std::string_view bytes, const std::filesystem::path &path);

} // namespace quorinth
