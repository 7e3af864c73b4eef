// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Message.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quorinth
{

// The line of an error or a finding about its file as a whole rather than one of its lines.
inline constexpr int kWholeFile = 0;

// The error the game raises for the player or the author of what it reads: a content file or a
// teacher's list it cannot use, and in the engine an index past an array's bounds or a 16-bit
// overflow. what() is a whole sentence meant for them, in English; about a line of a file it
// starts with "FILE:LINE: ". It keeps what it says as a Message too (whole(), sentenceMessage()),
// which the Qt layers say in the player's language; raised with an English sentence, that is a
// plain text.
class RuntimeError : public std::runtime_error
{
public:
    explicit RuntimeError(const std::string &sentence);
    explicit RuntimeError(const char *sentence);
    explicit RuntimeError(const Message &sentence);
    // About line (from 1) of file: what() is "FILE:LINE: SENTENCE"; about the file as a whole
    // (kWholeFile), "FILE: SENTENCE".
    RuntimeError(const std::filesystem::path &file, int line, const std::string &sentence);
    RuntimeError(const std::filesystem::path &file, int line, const char *sentence);
    RuntimeError(const std::filesystem::path &file, int line, const Message &sentence);
    // A file that cannot be read at all: what() is "ACTION FILE: REASON" ("cannot open
    // /x/data3.txt: No such file or directory"), about the file as a whole.
    static RuntimeError unreadable(const std::filesystem::path &file, const std::string &action,
                                   const std::string &reason);
    static RuntimeError unreadable(const std::filesystem::path &file, const Message &action,
                                   const Message &reason);
    // Any exception as an error for the player: a RuntimeError as it is, a failure of the standard
    // library (no memory left, a length past its limit) as "not enough memory" or "an unexpected
    // failure: WHAT", so that it is reported like any other instead of ending the program.
    static RuntimeError from(const std::exception &failure);

    // The file and line the error is about; empty and kWholeFile when it is about no file.
    const std::filesystem::path &file() const { return file_; }
    int line() const { return line_; }
    bool aboutWholeFile() const { return line_ == kWholeFile; }
    // The sentence without the file and line ("cannot open it: No such file or directory").
    const std::string &sentence() const { return sentence_; }
    // what() and sentence() as messages.
    const Message &whole() const { return whole_; }
    const Message &sentenceMessage() const { return sentenceMessage_; }

private:
    RuntimeError(const Message &whole, const std::filesystem::path &file, int line,
                 const Message &sentence);

    std::filesystem::path file_;
    int line_ = kWholeFile;
    std::string sentence_;
    Message whole_;
    Message sentenceMessage_;
};

} // namespace quorinth
