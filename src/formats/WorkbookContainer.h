// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

namespace quorinth
{

// Whether bytes begin as a ZIP archive does (a local file header, or the end record of an empty
// archive): the container of .xlsx and .ods.
bool looksLikeZip(std::string_view bytes);

// Whether bytes begin as a Compound File does: the container of the older binary Excel format
// (.xls), and of a password-protected .xlsx.
bool looksLikeCompoundFile(std::string_view bytes);

// Whether bytes begin with the BOF record of a workbook's stream outside any container, as Excel
// 2 to 4 saved their workbooks.
bool looksLikeBiffStream(std::string_view bytes);

// Whether bytes are in one of the binary containers a workbook comes in (ZIP, Compound File), or
// are an old Excel workbook's stream of records.
// Told by their first bytes alone, so that the readers need not be loaded to tell it.
bool looksLikeWorkbook(std::string_view bytes);

// Throws RuntimeError (about the whole file) saying what bytes in a workbook's container are,
// when no workbook's reader took them: a Word document, an Anki package, any other ZIP archive,
// an encrypted or damaged one. It opens the archive, so it lives with the readers.
[[noreturn]] void refuseContainer(std::string_view bytes, const std::filesystem::path &file);

} // namespace quorinth
