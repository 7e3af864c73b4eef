// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentFile.h"

#include "content/ContentLimits.h"
#include "text/RegularFile.h"
#include "text/RuntimeError.h"

#include <cstring>

namespace quorinth
{

namespace
{

// Two fields for each of the 500 pairs: no content file holds more.
constexpr std::size_t kMostFields = 2 * kMaxPairs;

constexpr std::uintmax_t kMebibyte = std::uintmax_t{1} << 20;

[[noreturn]] void cannot(const char *what, const std::filesystem::path &path, int error)
{
    throw RuntimeError::unreadable(path, what, std::strerror(error));
}

[[noreturn]] void tooLarge(const std::filesystem::path &path, std::uintmax_t size)
{
    // Rounded up, so that the size shown is always above the limit.
    const std::uintmax_t mebibytes = (size + kMebibyte - 1) / kMebibyte;
    throw RuntimeError(path, 0,
                       std::to_string(mebibytes) +
                           " MiB is too large for a content file (at most " +
                           std::to_string(kMaxContentFileBytes / kMebibyte) + " MiB)");
}

std::string readBytes(const std::filesystem::path &path)
{
    RegularFileRead read = readRegularFile(path, kMaxContentFileBytes);
    switch (read.refusal) {
    case RegularFileRead::Refusal::None:
        break;
    case RegularFileRead::Refusal::CannotOpen:
        cannot("cannot open", path, read.error);
    case RegularFileRead::Refusal::CannotRead:
        cannot("cannot read", path, read.error);
    case RegularFileRead::Refusal::NotRegular:
        throw RuntimeError(path, 0, notRegularFile(read.mode));
    case RegularFileRead::Refusal::TooLarge:
        tooLarge(path, read.size);
    }
    return std::move(read.bytes);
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
