// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ContentWriter.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorinth
{

// The content files (data1.txt to data4.txt) that directory holds, in that order, each under the
// name the game reads it by, whatever its capitals.
std::vector<std::string> contentFilesIn(const std::filesystem::path &directory);

// Content files written completely beside a folder's own before any of them replaces one, so that
// a failed import leaves the folder as it was.
class StagedContent
{
public:
    // Creates directory if it is missing, waits until no other import holds it and writes files
    // into a new hidden folder inside it. Throws RuntimeError::unreadable, naming the path, when
    // that fails, having removed what it made and what is still empty of the folders it made.
    StagedContent(const std::filesystem::path &directory,
                  const std::vector<ContentFileText> &files);
    // Removes the hidden folder and, if nothing was committed, those of the folders this made that
    // are still empty; then lets the next import in.
    ~StagedContent();
    StagedContent(const StagedContent &) = delete;
    StagedContent &operator=(const StagedContent &) = delete;

    // Where the files wait, each under its own name, to be checked before they are committed.
    const std::filesystem::path &stagingDirectory() const { return staging_; }

    // Renames the staged files into the directory and removes the directory's other content
    // files, which belonged to the content being replaced (a second set, when only a first is
    // written); returns the names of those removed. Throws RuntimeError::unreadable, naming the
    // path, when a rename fails, having put back every file it had moved.
    std::vector<std::string> commit();

private:
    std::filesystem::path directory_;
    std::vector<std::filesystem::path> madeFolders_; // by this import, outermost first
    std::filesystem::path staging_;
    std::vector<std::string> names_;
    bool committed_ = false;
    int lock_ = -1; // the directory, open and locked
};

} // namespace quorinth
