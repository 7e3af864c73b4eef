// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorinth
{

// A Compound File, the container of an .xls workbook (and of a .doc, or a password-protected
// .xlsx): streams in a file system of sectors, read from bytes in memory with libgsf. The bytes
// must outlive it.
class CompoundFile
{
public:
    // Throws RuntimeError (line 0) about file when bytes are no compound file that can be read.
    CompoundFile(std::string_view bytes, const std::filesystem::path &file);
    ~CompoundFile();
    CompoundFile(const CompoundFile &) = delete;
    CompoundFile &operator=(const CompoundFile &) = delete;

    // Whether it holds a stream of that name at its top, in any case.
    bool has(std::string_view name) const;
    // The bytes of the stream of that name at its top, in any case; none when there is none.
    // Throws RuntimeError (line 0) when the stream claims more bytes than the whole file has,
    // which only a damaged or crafted file does, or cannot be read to its end: so that memory is
    // bounded by the file's size, whatever sizes its directory declares.
    std::optional<std::string> read(std::string_view name) const;

private:
    struct Handles;

    int childNamed(std::string_view name) const;

    std::filesystem::path file_;
    std::size_t size_;
    std::unique_ptr<Handles> handles_;
};

} // namespace quorinth
