// SPDX-License-Identifier: GPL-3.0-or-later
#include "RuntimeError.h"

namespace quorinth
{

namespace
{

// Builds the text that what() returns: "file:line: sentence", e.g. "notes.txt:4: ...". A line of 0
// or less names no place, so the sentence stands alone.
std::string located(const std::filesystem::path &file, int line, const std::string &sentence)
{
    if (line <= 0)
        return sentence;
    return file.string() + ':' + std::to_string(line) + ": " + sentence;
}

} // namespace

RuntimeError::RuntimeError(const std::string &sentence)
    : std::runtime_error(sentence)
    , sentence_(sentence)
{
}

// Keeps file, line and the bare sentence apart as well, so callers can use the sentence without
// the place that what() carries.
RuntimeError::RuntimeError(const std::filesystem::path &file, int line, const std::string &sentence)
    : std::runtime_error(located(file, line, sentence))
    , file_(file)
    , line_(line)
    , sentence_(sentence)
{
}

} // namespace quorinth
