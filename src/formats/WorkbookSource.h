// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/SheetCells.h"

#include <filesystem>
#include <string_view>

namespace quorinth
{

// Whether bytes are in one of the binary containers a workbook comes in (ZIP, Compound File).
bool looksLikeWorkbook(std::string_view bytes);

// The sheet of the workbook in bytes (.xlsx, .ods or .xls, told by content) that its rows come
// from. Throws RuntimeError (line 0) naming what the file is when it is no workbook (a Word
// document, an Anki package, any other ZIP archive), or what is wrong with it (encrypted,
// damaged, cut short, unpacking to or holding far more than any quiz, a DTD); at the row of a
// cell it cannot show.
WorkbookSheet readWorkbook(std::string_view bytes, const std::filesystem::path &file);

} // namespace quorinth
