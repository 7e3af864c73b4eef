// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/RuntimeError.h"

#include <new>

namespace quorinth
{

RuntimeError::RuntimeError(const std::string &sentence)
    : std::runtime_error(sentence)
    , sentence_(sentence)
{
}

RuntimeError::RuntimeError(const std::filesystem::path &file, int line, const std::string &sentence)
    : RuntimeError(file.string() + (line == kWholeFile ? "" : ':' + std::to_string(line)) + ": " +
                       sentence,
                   file, line, sentence)
{
}

RuntimeError RuntimeError::unreadable(const std::filesystem::path &file, const std::string &action,
                                      const std::string &reason)
{
    return RuntimeError(action + ' ' + file.string() + ": " + reason, file, kWholeFile,
                        action + " it: " + reason);
}

RuntimeError RuntimeError::from(const std::exception &failure)
{
    if (const auto *error = dynamic_cast<const RuntimeError *>(&failure))
        return *error;
    if (dynamic_cast<const std::bad_alloc *>(&failure))
        return RuntimeError("not enough memory");
    return RuntimeError(std::string("an unexpected failure: ") + failure.what());
}

RuntimeError::RuntimeError(const std::string &what, const std::filesystem::path &file, int line,
                           const std::string &sentence)
    : std::runtime_error(what)
    , file_(file)
    , line_(line)
    , sentence_(sentence)
{
}

} // namespace quorinth
