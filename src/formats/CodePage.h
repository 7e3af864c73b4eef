// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Iconv.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace quorinth
{

// The 8-bit text of an Excel 5 or 95 workbook, in the Windows code page that its CODEPAGE record
// names by number (1252, 1251, 932 ...).
class CodePage
{
public:
    // Windows-1252, which a workbook that names none is in.
    CodePage();
    // Throws RuntimeError (line 0) about file for a code page that cannot be converted here.
    CodePage(std::uint16_t number, const std::filesystem::path &file);

    // bytes as UTF-8; a byte or sequence that the code page lacks becomes U+FFFD. Time stays
    // linear in the bytes, however many of them are wrong.
    std::string decoded(std::string_view bytes);

private:
    void open(const std::string &name);

    // A code page of single bytes is a table of its upper half, each as UTF-8; one of several
    // bytes a character (the East Asian ones) is converted string by string.
    std::array<std::string, 128> upperHalf_;
    std::unique_ptr<IconvConverter> multiByte_;
};

} // namespace quorinth
