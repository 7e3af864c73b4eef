// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/ListsInFolder.h"

#include "formats/AnkiNotes.h"
#include "formats/GiftQuestions.h"
#include "formats/MoodleXmlQuestions.h"
#include "text/Ascii.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <string_view>

namespace quorinth
{

namespace
{

// Enough of a file to tell Anki's settings lines, a GIFT question or Moodle's <quiz> element.
constexpr std::size_t kHeadBytes = 4096;

std::string headOf(const std::filesystem::path &file)
{
    std::string head(kHeadBytes, '\0');
    std::ifstream in(file, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

bool isList(const std::filesystem::path &file)
{
    static constexpr std::array<std::string_view, 8> kListEndings{
        ".csv", ".tsv", ".tab", ".xlsx", ".ods", ".xls", ".kvtml", ".gift"};
    const std::string ending = asciiLowered(file.extension().string());
    if (std::ranges::find(kListEndings, ending) != kListEndings.end())
        return true;
    if (ending == ".txt") {
        const std::string head = headOf(file);
        return looksLikeAnkiNotes(head) || looksLikeGift(head);
    }
    return ending == ".xml" && looksLikeMoodleXml(headOf(file));
}

} // namespace

std::vector<std::filesystem::path> listsInFolder(const std::filesystem::path &directory)
{
    std::vector<std::filesystem::path> lists;
    std::error_code error;
    for (std::filesystem::directory_iterator entries(directory, error), end;
         !error && entries != end; entries.increment(error)) {
        std::error_code notAFile;
        if (entries->is_regular_file(notAFile) && isList(entries->path()))
            lists.push_back(entries->path());
    }
    std::ranges::sort(lists);
    return lists;
}

} // namespace quorinth
