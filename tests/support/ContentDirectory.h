// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace quorinth::test
{

// A fresh directory under the system's temporary directory, removed with everything in it when
// the object goes.
class ContentDirectory
{
public:
    ContentDirectory();
    ~ContentDirectory();
    ContentDirectory(const ContentDirectory &) = delete;
    ContentDirectory &operator=(const ContentDirectory &) = delete;

    const std::filesystem::path &path() const { return path_; }
    // Writes bytes, exactly as given, to the file name in the directory; returns its path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

} // namespace quorinth::test
