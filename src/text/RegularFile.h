// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Message.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace quorinth
{

// A file read whole, or why it was not.
struct RegularFileRead {
    enum class Refusal {
        None,       // bytes holds the whole file
        CannotOpen, // error says why
        CannotRead, // error says why
        NotRegular, // a folder, named pipe, socket or device: mode says which
        TooLarge,   // size is above the limit (at least one byte past it)
    };
    Refusal refusal = Refusal::None;
    std::string bytes;
    int error = 0;
    mode_t mode = 0;
    std::uintmax_t size = 0;
};

// Whether a link at the path read is followed: a file the program keeps for itself is never a
// link, and one put in its place could point anywhere.
enum class LastLink { Follow, Refuse };

// Reads the file at path if it is a regular file (or a link to one, unless refused) of at most
// maxBytes. Opening never waits, not even for a named pipe without a writer, and what is checked
// is the open file, so it is what is read. A file larger than maxBytes is refused by its size
// before it is read; one that grows past it meanwhile, by what was read. A link refused is
// CannotOpen.
RegularFileRead readRegularFile(const std::filesystem::path &path, std::uintmax_t maxBytes,
                                LastLink lastLink = LastLink::Follow);

// Why a file refused as NotRegular was, in the words of every such refusal: "not a regular file
// (a named pipe)", or a folder, a socket or a device.
Message notRegularFile(mode_t mode);

// A refused read in the words of every message about one.
struct ReadRefusal {
    // "cannot open" or "cannot read" when the file could not be; empty when it was refused for
    // what it is, which the caller's own action says ("cannot import"), or its name alone.
    Message action;
    // What follows the file's name: the system's words ("No such file or directory"), "not a
    // regular file (a named pipe)", or for a file of more than maxBytes "17 MiB is too large for
    // THAT (at most 16 MiB)", its size rounded up so that it is always shown above the limit.
    Message reason;
};

// Why read, refused by readRegularFile(path, maxBytes), was; that names what the file was to be
// ("a content file").
ReadRefusal describeRefusal(const RegularFileRead &read, std::uintmax_t maxBytes,
                            const Message &that);

} // namespace quorinth
