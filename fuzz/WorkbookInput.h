// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorinth::fuzz
{

// The fuzzer's bytes as a teacher's file. Bytes whose first line names a part of a workbook
// ("xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/workbook.xml", "xl/styles.xml" or an
// OpenDocument spreadsheet's "content.xml") are the rest as that part of a small workbook of its
// kind, packed as a spreadsheet program packs it: mutating a packed file only breaks its checksums,
// and this lets the fuzzer reach the workbook readers' XML. A first line "Workbook" or "Book"
// makes the rest that stream of an .xls's Compound File, whose sectors the fuzzer would otherwise
// mostly break, so that it reaches the records. Any other bytes are the file itself.
std::string teachersFile(std::string_view bytes);

} // namespace quorinth::fuzz
