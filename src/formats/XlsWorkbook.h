// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "formats/SheetCells.h"

#include <filesystem>
#include <string_view>

namespace quorinth
{

// The first sheet of an .xls workbook (read from bytes, the file read whole) that has cells, as
// readXlsx reads an .xlsx: texts, numbers in their shortest form, dates as YYYY-MM-DD, a
// formula's cached value. Throws RuntimeError about the whole file for a workbook that is encrypted
// or protected by a password (an .xlsx saved with one too), damaged, or without a sheet with cells.
WorkbookSheet readXls(std::string_view bytes, const std::filesystem::path &file);

// Reads a binary Excel 97-2003 workbook.
const FormatReader &xlsReader();

} // namespace quorinth
