// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/AnyCaseFileName.h"

#include "text/Ascii.h"

#include <algorithm>
#include <string>

namespace quorinth
{
namespace
{

// std::ranges::equal gives false when the lengths differ, and only A to Z are folded, so bytes of
// UTF-8 characters must match exactly.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace

std::optional<std::filesystem::path> findAnyCase(const std::filesystem::path &directory,
                                                 std::string_view fileName,
                                                 const EntryFilter &accepts)
{
    // The exact name needs no listing of the directory.
    const std::filesystem::path exact = directory / fileName;
    // The exact name passes when accepts lets it through, with no listing. A rejected exact entry
    // comes up again in the listing below and is asked again.
    if (accepts(exact))
        return exact;
    std::optional<std::string> otherCase;
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    // increment(error) stops the loop at the first error. A directory that cannot be opened gives
    // nullopt.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        // Keeping the smallest name makes the result independent of listing order: of "Data1.txt"
        // and "DATA1.TXT", 'A' (0x41) sorts before 'a' (0x61), so "DATA1.TXT" wins. accepts is
        // asked only for a name that would win.
        if (equalIgnoringAsciiCase(name, fileName) && (!otherCase || name < *otherCase) &&
            accepts(entries->path()))
            otherCase = name;
    }
    if (!otherCase)
        return std::nullopt;
    return directory / *otherCase;
}

bool isAnyEntry(const std::filesystem::path &entry)
{
    std::error_code error;
    // symlink_status does not follow a link, so a dangling link still exists. On an error the
    // status is not known, which counts as no entry.
    return std::filesystem::exists(std::filesystem::symlink_status(entry, error));
}

} // namespace quorinth
