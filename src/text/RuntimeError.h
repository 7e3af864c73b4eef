// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorinth
{

// The one error the engine raises: a content file it cannot use, an index past an array's bounds,
// a 16-bit overflow. what() is a whole sentence meant for the player or the content's author;
// about a line of a content file it starts with "FILE:LINE: ".
class RuntimeError : public std::runtime_error
{
public:
    explicit RuntimeError(const std::string &sentence);
    // About line (from 1) of a content file: what() is "FILE:LINE: SENTENCE". Line 0 is about
    // the file as a whole: "FILE: SENTENCE".
    RuntimeError(const std::filesystem::path &file, int line, const std::string &sentence);
    // A file that cannot be read at all: what() is "ACTION FILE: REASON" ("cannot open
    // /x/data3.txt: No such file or directory"), line() is 0.
    static RuntimeError unreadable(const std::filesystem::path &file, const std::string &action,
                                   const std::string &reason);
    // Any exception as an error for the player: a RuntimeError as it is, a failure of the standard
    // library (no memory left, a length past its limit) as "not enough memory" or "an unexpected
    // failure: WHAT", so that it is reported like any other instead of ending the program.
    static RuntimeError from(const std::exception &failure);

    // The file and line the error is about; empty and 0 when it is not about a content file.
    const std::filesystem::path &file() const { return file_; }
    int line() const { return line_; }
    // The sentence without the file and line ("cannot open it: No such file or directory").
    const std::string &sentence() const { return sentence_; }

private:
    RuntimeError(const std::string &what, const std::filesystem::path &file, int line,
                 const std::string &sentence);

    std::filesystem::path file_;
    int line_ = 0;
    std::string sentence_;
};

} // namespace quorinth
