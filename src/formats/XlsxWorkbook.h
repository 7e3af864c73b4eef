// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "formats/SheetCells.h"
#include "formats/ZipArchive.h"

#include <filesystem>

namespace quorinth
{

// Whether archive is an Office Open XML workbook (.xlsx, as Excel, LibreOffice, Google Sheets and
// Numbers write it).
bool isXlsx(const ZipArchive &archive);

// The first sheet of an .xlsx workbook that has cells, each cell's text as the sheet shows it:
// shared, inline and rich text joined, a number in its shortest form, a number in a date format
// as YYYY-MM-DD (or the number, when it is no date), a formula's cached value. Throws
// RuntimeError: about the whole file for a workbook that is damaged, has no sheet with cells,
// passes SafeXmlReader's limits, holds more text than TextBudget allows, has more sheets than any
// quiz or a row past the last; at the row of a formula cell with no cached value or of a cell that
// refers to a shared string the workbook does not have (its sentence names the sheet and cell).
WorkbookSheet readXlsx(ZipArchive &archive, const std::filesystem::path &file);

// Reads an Office Open XML workbook.
const FormatReader &xlsxReader();

} // namespace quorinth
