// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentFile.h"

#include "QuizState.h"
#include "RuntimeError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace quorinth
{

namespace
{

// Two fields for each of the 500 pairs: no content file holds more.
constexpr std::size_t kMostFields = 2 * kMaxPairs;

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

[[noreturn]] void cannot(const char *what, const std::filesystem::path &path, int error)
{
    throw RuntimeError::unreadable(path, what, std::strerror(error));
}

std::string readBytes(const std::filesystem::path &path)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        cannot("cannot open", path, errno);
    std::string bytes;
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, got);
    // A directory opens but cannot be read (EISDIR); so can a file on a failing disk.
    if (std::ferror(file.get()))
        cannot("cannot read", path, errno);
    return bytes;
}

} // namespace

ContentFile parseContentFile(std::string_view bytes, const std::filesystem::path &path)
{
    DecodedText decoded = decodeContentText(bytes, path);
    return {path, decoded.encoding, splitFields(decoded.utf8, path, kMostFields)};
}

ContentFile readContentFile(const std::filesystem::path &path)
{
    return parseContentFile(readBytes(path), path);
}

} // namespace quorinth
