// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FolderOfLists.h"

#include "app/OpenedFile.h"
#include "cli/ExitStatus.h"
#include "content/ContentFileName.h"
#include "content/ContentLimits.h"
#include "language/SaidMessage.h"
#include "lists/ListsInFolder.h"
#include "preview/ListChooser.h"
#include "window/ErrorReport.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

namespace quorinth
{

namespace
{

// Converts the native path through Qt's file-name decoding, for the names shown in the chooser and
// its title.
QString shownName(const std::filesystem::path &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// The folder's own name, also for "." or a name that ends in a slash.
std::filesystem::path folderName(const std::filesystem::path &directory)
{
    std::error_code unknown;
    // If absolute fails it yields an empty path, whose filename is empty too. For "." in
    // /games/maths, normalizing gives /games/maths/, which has no filename, so its parent gives
    // "maths".
    std::filesystem::path normal = std::filesystem::absolute(directory, unknown).lexically_normal();
    if (!normal.has_filename())
        normal = normal.parent_path();
    return normal.filename();
}

} // namespace

std::vector<std::filesystem::path> listsToOpen(const std::filesystem::path &directory)
{
    std::error_code unused;
    // A folder that holds the first names file is content and opens as such, even if lists also
    // lie in it.
    if (std::filesystem::exists(contentFilePath(directory, kFirstNamesFile), unused))
        return {};
    return listsInFolder(directory);
}

std::optional<std::filesystem::path> chooseList(const std::filesystem::path &directory,
                                                const std::vector<std::filesystem::path> &lists,
                                                QWidget *parent)
{
    // Choices keep the order of lists, so the index the chooser returns maps straight back to a
    // path; each choice shows the format's name, translated in the FormatTable context.
    std::vector<ListChoice> choices;
    for (const std::filesystem::path &list : lists)
        choices.push_back(
            {shownName(list.filename()),
             QCoreApplication::translate("quorinth::FormatTable", listFormatName(list).c_str())});
    ListChooser chooser(shownName(folderName(directory)), choices, parent);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    // at throws rather than reading past the end if chosen() falls outside lists.
    return lists.at(static_cast<std::size_t>(chooser.chosen()));
}

std::optional<int> openListInFolder(const std::filesystem::path &directory, bool check,
                                    const std::optional<std::filesystem::path> &programDirectory,
                                    const PlayOptions &play,
                                    const std::optional<ImportOptions> &choices)
{
    const std::vector<std::filesystem::path> lists = listsToOpen(directory);
    if (lists.empty())
        return std::nullopt;
    // A single list needs no choice: it is checked or played as if it had been named on the
    // command line.
    if (lists.size() == 1)
        return check ? exitCode(checkOpenedFile(lists.front(), choices))
                     : playOpenedFile(lists.front(), programDirectory, play, choices);
    // The chooser appears only when playing where a window can be seen; a check, or a run with no
    // visible window, falls through to the message below.
    if (!check && windowsCanBeSeen()) {
        const auto chosen = chooseList(directory, lists, nullptr);
        // A cancelled choice ends the run with status 0, and nothing is played.
        return chosen ? playOpenedFile(*chosen, programDirectory, play, choices) : 0;
    }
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
    // A check returns the unreadable status, as for a folder without content; play returns
    // EXIT_FAILURE.
    return check ? exitCode(ExitStatus::Unreadable) : EXIT_FAILURE;
}

} // namespace quorinth
