// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentFile.h"

#include "content/ContentLimits.h"
#include "text/RegularFile.h"
#include "text/RuntimeError.h"

namespace quorinth
{

namespace
{

// Two fields for each of the 500 pairs: no content file holds more.
constexpr std::size_t kMostFields = 2 * kMaxPairs;

// Returns the bytes of a regular file of at most kMaxContentFileBytes, or throws a RuntimeError
// that describes the refusal.
std::string readBytes(const std::filesystem::path &path)
{
    RegularFileRead read = readRegularFile(path, kMaxContentFileBytes);
    if (read.refusal == RegularFileRead::Refusal::None)
        return std::move(read.bytes);
    const ReadRefusal refusal =
        describeRefusal(read, kMaxContentFileBytes,
                        Message(QUORINTH_MESSAGE("quorinth::ContentFile", "a content file")));
    // A refusal without an action becomes a plain whole-file error; one with an action goes
    // through RuntimeError::unreadable.
    if (refusal.action.empty())
        throw RuntimeError(path, kWholeFile, refusal.reason);
    throw RuntimeError::unreadable(path, refusal.action, refusal.reason);
}

} // namespace

ContentFile parseContentFile(std::string_view bytes, const std::filesystem::path &path)
{
    DecodedText decoded = decodeContentText(bytes, path);
    // The text is decoded before splitting, and the number of fields is capped at two per pair.
    return {path, decoded.encoding, splitFields(decoded.utf8, path, kMostFields)};
}

ContentFile readContentFile(const std::filesystem::path &path)
{
    // Reading and parsing are separate so that parseContentFile also serves bytes already in
    // memory.
    return parseContentFile(readBytes(path), path);
}

} // namespace quorinth
