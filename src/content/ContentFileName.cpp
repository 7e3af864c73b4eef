// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentFileName.h"

#include <algorithm>
#include <optional>
#include <string>

namespace quorinth
{
namespace
{

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

} // namespace

std::filesystem::path contentFilePath(const std::filesystem::path &directory,
                                      std::string_view fileName)
{
    const std::filesystem::path exact = directory / fileName;
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, error)))
        return exact;
    std::optional<std::string> otherCase;
    std::filesystem::directory_iterator entries(directory, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (equalIgnoringAsciiCase(name, fileName) && (!otherCase || name < *otherCase))
            otherCase = name;
    }
    return otherCase ? directory / *otherCase : exact;
}

} // namespace quorinth
