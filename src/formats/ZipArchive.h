// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Message.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace quorinth
{

// A ZIP archive held in memory (a workbook read whole beforehand), read member by member. Member
// names are only ever looked up, never turned into paths. A name is found whatever the case of
// its ASCII letters and whichever of "/" and "\" separates its folders, as spreadsheet programs
// find it: some writers save "xl/SharedStrings.xml" or "xl\workbook.xml". The sum of the
// uncompressed sizes of the members read is capped, checked from the archive's directory before
// a member is unpacked and again on what unpacking yields, so a small archive that unpacks to
// gigabytes is refused with little memory spent.
class ZipArchive
{
public:
    // Throws RuntimeError about the whole file when bytes are no readable archive (damaged or cut
    // short). bytes must outlive the archive.
    ZipArchive(std::string_view bytes, const std::filesystem::path &file,
               std::uint64_t maxUnpackedBytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    bool contains(std::string_view name) const;
    // Whether any member is encrypted (a password-protected archive).
    bool anyEncrypted() const;
    // The member's bytes, or nothing when there is no such member. Throws RuntimeError when it is
    // encrypted, would pass the cap, or does not unpack to what the directory says.
    std::optional<std::string> read(std::string_view name);

private:
    [[noreturn]] void fail(const Message &why) const;
    // The member's index, or -1.
    std::int64_t locate(std::string_view name) const;

    std::filesystem::path file_;
    zip *archive_ = nullptr;
    std::uint64_t budget_;
};

} // namespace quorinth
