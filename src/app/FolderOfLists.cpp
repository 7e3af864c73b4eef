// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FolderOfLists.h"

#include "app/OpenedFile.h"
#include "cli/ExitStatus.h"
#include "content/ContentFileName.h"
#include "content/ContentLimits.h"
#include "language/SaidMessage.h"
#include "lists/ListsInFolder.h"
#include "window/ErrorReport.h"

#include <QCoreApplication>

#include <cstdlib>

namespace quorinth
{

std::optional<int> openListInFolder(const std::filesystem::path &directory, bool check,
                                    const std::optional<std::filesystem::path> &programDirectory,
                                    VisualCues visualCues,
                                    const std::optional<ImportOptions> &choices)
{
    std::error_code unused;
    if (std::filesystem::exists(contentFilePath(directory, kFirstNamesFile), unused))
        return std::nullopt;
    const std::vector<std::filesystem::path> lists = listsInFolder(directory);
    if (lists.empty())
        return std::nullopt;
    if (lists.size() == 1)
        return check ? exitCode(checkOpenedFile(lists.front(), choices))
                     : playOpenedFile(lists.front(), programDirectory, visualCues, choices);
    std::string names;
    for (const std::filesystem::path &list : lists)
        names += (names.empty() ? "" : ", ") + list.filename().string();
    reportError(nullptr,
                filled(QCoreApplication::translate(
                           "quorinth::FolderOfLists",
                           "%1 holds no %2 to play, but %3 lists: %4. Open one of them: in the "
                           "file manager, right-click it and choose Open With Quorinth, or type "
                           "quorinth followed by its name, as in quorinth \"%5\""),
                       {directory.string(), kFirstNamesFile, std::to_string(lists.size()), names,
                        lists.front().string()}));
    return check ? exitCode(ExitStatus::Unreadable) : EXIT_FAILURE;
}

} // namespace quorinth
