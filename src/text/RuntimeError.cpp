// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/RuntimeError.h"

#include <new>

namespace quorinth
{
namespace
{

// Where an error is, in front of what it says: the same in every language.
inline constexpr MessagePattern kLocated{nullptr, "%1: %2"};

std::string location(const std::filesystem::path &file, int line)
{
    return file.string() + (line == kWholeFile ? "" : ':' + std::to_string(line));
}

} // namespace

RuntimeError::RuntimeError(const std::string &sentence)
    : RuntimeError(Message(sentence))
{
}

RuntimeError::RuntimeError(const char *sentence)
    : RuntimeError(std::string(sentence))
{
}

// Without a file, whole and sentence are the same message, so what() equals sentence().
RuntimeError::RuntimeError(const Message &sentence)
    : RuntimeError(sentence, {}, kWholeFile, sentence)
{
}

RuntimeError::RuntimeError(const std::filesystem::path &file, int line, const std::string &sentence)
    : RuntimeError(file, line, Message(sentence))
{
}

RuntimeError::RuntimeError(const std::filesystem::path &file, int line, const char *sentence)
    : RuntimeError(file, line, std::string(sentence))
{
}

// kLocated has no context, so only the sentence inside it is translated. The location is plain
// text, so whole reads "data3.txt:12: SENTENCE" in any language.
RuntimeError::RuntimeError(const std::filesystem::path &file, int line, const Message &sentence)
    : RuntimeError(Message(kLocated, {location(file, line), sentence}), file, line, sentence)
{
}

RuntimeError RuntimeError::unreadable(const std::filesystem::path &file, const std::string &action,
                                      const std::string &reason)
{
    return unreadable(file, Message(action), Message(reason));
}

RuntimeError RuntimeError::unreadable(const std::filesystem::path &file, const Message &action,
                                      const Message &reason)
{
    // whole names the file, while sentence says "it". With action "cannot open" and reason "No
    // such file or directory", what() is "cannot open /x/data3.txt: No such file or directory" and
    // sentence() is "cannot open it: No such file or directory".
    return RuntimeError(
        Message(QUORINTH_MESSAGE("quorinth::RuntimeError", "%1 %2: %3"),
                {action, file.string(), reason}),
        file, kWholeFile,
        Message(QUORINTH_MESSAGE("quorinth::RuntimeError", "%1 it: %2"), {action, reason}));
}

RuntimeError RuntimeError::from(const std::exception &failure)
{
    // A RuntimeError is copied whole, keeping its file, line and both messages.
    if (const auto *error = dynamic_cast<const RuntimeError *>(&failure))
        return *error;
    // For bad_alloc, the fixed sentence replaces the library's own what() text.
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return RuntimeError(
            Message(QUORINTH_MESSAGE("quorinth::RuntimeError", "not enough memory")));
    // what() fills the pattern as a plain text, so it stays untranslated.
    return RuntimeError(Message(
        QUORINTH_MESSAGE("quorinth::RuntimeError", "an unexpected failure: %1"), {failure.what()}));
}

// what() and sentence_ are fixed in English here. whole_ and sentenceMessage_ keep the patterns so
// they can be said in another language later.
RuntimeError::RuntimeError(const Message &whole, const std::filesystem::path &file, int line,
                           const Message &sentence)
    : std::runtime_error(whole.english())
    , file_(file)
    , line_(line)
    , sentence_(sentence.english())
    , whole_(whole)
    , sentenceMessage_(sentence)
{
}

} // namespace quorinth
