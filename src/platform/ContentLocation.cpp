// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ContentLocation.h"

#include "content/ContentFileName.h"
#include "content/ContentSet.h"
#include "text/Message.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace quorinth
{
namespace
{

// An unset variable reads as an empty string, so callers treat unset and empty alike.
std::string environment(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

void addOnce(std::vector<std::filesystem::path> &places, const std::filesystem::path &place)
{
    // Relative places are dropped here, which covers relative XDG entries, empty list entries and
    // paths built from an unset HOME.
    if (!place.is_absolute())
        return;
    // Normalising before the comparison makes "/usr//share/./quorinth" and "/usr/share/quorinth"
    // count as one. The first occurrence keeps its place, so the search order is kept.
    const std::filesystem::path normal = place.lexically_normal();
    if (std::ranges::find(places, normal) == places.end())
        places.push_back(normal);
}

std::filesystem::path userDataHome()
{
    const std::filesystem::path dataHome = environment("XDG_DATA_HOME");
    // A relative or unset XDG_DATA_HOME falls through to the HOME default.
    if (dataHome.is_absolute())
        return dataHome;
    // With HOME unset this is ".local/share", a relative path that addOnce then drops.
    return std::filesystem::path(environment("HOME")) / ".local" / "share";
}

std::vector<std::filesystem::path> systemDataDirectories()
{
    std::string list = environment("XDG_DATA_DIRS");
    if (list.empty())
        list = "/usr/local/share:/usr/share";
    std::vector<std::filesystem::path> directories;
    std::string_view rest = list;
    while (!rest.empty()) {
        // Without a colon, npos is clamped to the size, so the last entry runs to the end.
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        directories.emplace_back(rest.substr(0, colon));
        // For example, "a::b" yields "a", "" and "b". A trailing colon ends the loop with no empty
        // entry after it.
        rest.remove_prefix(std::min(colon + 1, rest.size()));
    }
    return directories;
}

} // namespace

std::vector<std::filesystem::path>
contentSearchPath(const std::optional<std::filesystem::path> &programDirectory)
{
    std::vector<std::filesystem::path> places;
    if (programDirectory)
        addOnce(places, *programDirectory);
    addOnce(places, userDataHome() / "quorinth");
    // gameDataDirectories starts with the program folder again, which addOnce skips. This leaves
    // the user's folder second.
    for (const std::filesystem::path &place : gameDataDirectories(programDirectory))
        addOnce(places, place);
    return places;
}

std::vector<std::filesystem::path>
gameDataDirectories(const std::optional<std::filesystem::path> &programDirectory)
{
    std::vector<std::filesystem::path> places;
    if (programDirectory)
        addOnce(places, *programDirectory);
    for (const std::filesystem::path &directory : systemDataDirectories())
        addOnce(places, directory / "quorinth");
    if (programDirectory)
        addOnce(places, *programDirectory / ".." / "share" / "quorinth");
    return places;
}

std::optional<std::filesystem::path>
findContentDirectory(const std::vector<std::filesystem::path> &searchPath)
{
    for (const std::filesystem::path &place : searchPath) {
        // A failed check, such as one where a folder cannot be read, counts as absent, and the
        // search moves on to the next place.
        std::error_code ignored;
        if (std::filesystem::exists(contentFilePath(place, kFirstNamesFile), ignored))
            return place;
    }
    return std::nullopt;
}

std::string noContentMessage(const std::vector<std::filesystem::path> &searchPath)
{
    std::string folders;
    // With an empty searchPath the list of folders is empty.
    for (std::size_t i = 0; i < searchPath.size(); ++i)
        folders += (i == 0 ? "" : ", ") + searchPath[i].string();
    // Filled byte for byte: a folder's name that is not UTF-8 is escaped when it is printed.
    return fillPattern(
        QCoreApplication::translate("quorinth::ContentLocation",
                                    "no content to play: none of these folders holds %1: %2")
            .toStdString(),
        std::nullopt, {kFirstNamesFile, folders});
}

} // namespace quorinth
