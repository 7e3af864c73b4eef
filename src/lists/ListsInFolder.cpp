// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/ListsInFolder.h"

#include "formats/FormatTable.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <string_view>

namespace quorinth
{

namespace
{

// Enough of a file for a reader to tell its own (Anki's settings lines, a GIFT question, Moodle's
// <quiz> element).
constexpr std::size_t kHeadBytes = 4096;

std::string headOf(const std::filesystem::path &file)
{
    std::string head(kHeadBytes, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

} // namespace

std::vector<std::filesystem::path> listsInFolder(const std::filesystem::path &directory)
{
    std::vector<std::filesystem::path> lists;
    std::error_code error;
    for (std::filesystem::directory_iterator entries(directory, error), end;
         !error && entries != end; entries.increment(error)) {
        std::error_code notAFile;
        if (entries->is_regular_file(notAFile) &&
            namesAList(entries->path(), [&entries] { return headOf(entries->path()); }))
            lists.push_back(entries->path());
    }
    std::ranges::sort(lists);
    return lists;
}

std::string listFormatName(const std::filesystem::path &file)
{
    const FormatReader *format = listFormatOf(file, [&file] { return headOf(file); });
    return format ? format->info().name : std::string();
}

} // namespace quorinth
