// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "formats/SheetCells.h"
#include "formats/ZipArchive.h"

#include <filesystem>

namespace quorinth
{

// Whether archive is an OpenDocument spreadsheet (.ods), by its mimetype member.
bool isOds(ZipArchive &archive);

// The first sheet of an .ods workbook that has cells, as readXlsx reads an .xlsx: a number in its
// shortest form, a date as YYYY-MM-DD, a truth value as TRUE or FALSE, any other value (currency,
// percentage, time) as the sheet shows it, paragraphs of a cell joined by line ends. Repeated
// rows and columns are expanded only where they hold text, once the budget is sure to hold them.
// Throws RuntimeError as readXlsx does;
// an encrypted workbook (the manifest lists encryption data) is refused.
WorkbookSheet readOds(ZipArchive &archive, const std::filesystem::path &file);

// Reads an OpenDocument spreadsheet.
const FormatReader &odsReader();

} // namespace quorinth
