// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "formats/SheetCells.h"

#include <filesystem>
#include <string_view>

namespace quorinth
{

// The first worksheet of an .xls workbook (Excel 5 to 2003, read from bytes, the file read whole)
// that has cells, as readXlsx reads an .xlsx: texts, numbers in their shortest form, dates and
// times as their formats show them (numberAsShown), a formula's cached value, TRUE and FALSE,
// errors as Excel names them ("#DIV/0!"). Charts, macro sheets and charts drawn on a worksheet
// are passed over. Memory is bounded by the file's bytes and its cells' text (TextBudget), never
// by the sizes the file declares. Throws RuntimeError: line 0 for a workbook that is encrypted
// or protected by a password (an .xlsx saved with one too), from Excel 4 or older, damaged (a
// record or stream that claims more than it has), in a code page that cannot be read, with more
// sheets than any quiz or without a sheet with cells, and for a compound file of no workbook (a
// Word document); at the row of a cell that refers to a shared string the workbook does not have
// (its sentence names the sheet and cell).
WorkbookSheet readXls(std::string_view bytes, const std::filesystem::path &file);

// Reads a binary Excel workbook (Excel 5 to 2003).
const FormatReader &xlsReader();

} // namespace quorinth
