// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContentDirectory.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quorinth::test
{

ContentDirectory::ContentDirectory()
{
    // mkdtemp rewrites the trailing six X's in place with a unique suffix and creates the
    // directory. That is why it needs the writable buffer that std::string::data() gives.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quorinth-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
}

ContentDirectory::~ContentDirectory()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ContentDirectory::write(std::string_view name, std::string_view bytes) const
{
    const std::filesystem::path file = path_ / name;
    // Binary mode writes the bytes unchanged, and trunc drops any older content.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A single check after the write catches a failed open as well as a failed write.
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

} // namespace quorinth::test
