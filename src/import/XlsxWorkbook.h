// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SheetCells.h"
#include "ZipArchive.h"

#include <filesystem>

namespace quorinth
{

// Whether archive is an Office Open XML workbook (.xlsx, as Excel, LibreOffice, Google Sheets and
// Numbers write it).
bool isXlsx(const ZipArchive &archive);

// The first sheet of an .xlsx workbook that has cells, each cell's text as the sheet shows it:
// shared, inline and rich text joined, a number in its shortest form, a number in a date format
// as YYYY-MM-DD, a formula's cached value. Throws RuntimeError: line 0 for a workbook that is
// damaged, has no sheet with cells or brings a DTD; at the row of a formula cell with no cached
// value (its sentence names the sheet and cell).
WorkbookSheet readXlsx(ZipArchive &archive, const std::filesystem::path &file);

} // namespace quorinth
