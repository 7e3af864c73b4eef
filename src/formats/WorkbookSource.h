// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "formats/SheetCells.h"
#include "formats/ZipArchive.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace quorinth
{

// The parts a workbook's sheet is read from come to well under a megabyte for a quiz of 1,000
// rows; this leaves room for large styles and pictures' metadata, and none for a ZIP bomb.
inline constexpr std::uint64_t kLargestUnpacked = 32 << 20;

// Whether bytes are in one of the binary containers a workbook comes in (ZIP, Compound File), or
// are an old Excel workbook's stream of records.
bool looksLikeWorkbook(std::string_view bytes);

// Whether bytes are a ZIP archive that isWorkbook says holds the reader's workbook. A damaged
// archive is none: refuseContainer says what is wrong with it.
bool zipHolds(std::string_view bytes, const std::function<bool(ZipArchive &)> &isWorkbook);

// Throws RuntimeError (about the whole file) saying what bytes in a workbook's container are,
// when no workbook's reader took them: a Word document, an Anki package, any other ZIP archive,
// an encrypted or damaged one.
[[noreturn]] void refuseContainer(std::string_view bytes, const std::filesystem::path &file);

// Passes the records of sheet to sink, and says what it is in table.
void passSheet(WorkbookSheet &&sheet, SourceTable &table, const RecordSink &sink);

} // namespace quorinth
