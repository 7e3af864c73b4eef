// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace quorinth
{

// A ZIP archive's members: each name with its bytes.
using ZipMembers = std::vector<std::pair<std::string, std::string>>;

// A ZIP archive of the given members, written by libzip as any archiver would; encrypted with
// password when there is one.
std::string zipOf(const ZipMembers &members, const char *password = nullptr);

// The parts of the smallest .xlsx of one sheet "Sheet1", by name: sheetData inside <sheetData>,
// the shared strings part and the styles part (left out when empty) as given.
ZipMembers xlsxParts(const std::string &sheetData, const std::string &sharedStrings = "<sst/>",
                     const std::string &styles = "");
// Those parts in a ZIP archive.
std::string xlsxWith(const std::string &sheetData, const std::string &sharedStrings = "<sst/>",
                     const std::string &styles = "");

// The smallest .ods: spreadsheet inside <office:spreadsheet>, where its tables go.
std::string odsWith(const std::string &spreadsheet);

// A Compound File holding the given streams at its top, written by libgsf as Office writes one.
std::string compoundFileOf(const std::vector<std::pair<std::string, std::string>> &streams);

// Numbers as the binary Excel format stores them: little-endian.
std::string littleEndian16(std::uint16_t value);
std::string littleEndian32(std::uint32_t value);
std::string littleEndianDouble(double value);

// A record of the binary Excel format: its type, its length and data.
std::string biffRecord(std::uint16_t type, const std::string &data);
// A BIFF8 string: a count of characters of 8 bits (shortCount) or 16, flags, and text's bytes:
// 8-bit characters, or UTF-16 when wide.
std::string biffString(const std::string &text, bool shortCount = false, bool wide = false);

// A sheet of a binary Excel workbook: its name, its kind in the list of sheets (0 a worksheet, 1
// a macro sheet, 2 a chart) and the records between its BOF and EOF records.
struct BiffSheet {
    std::string name;
    std::uint8_t kind = 0;
    std::string records;
};

// A workbook's stream of records in BIFF8 (version 8, Excel 97 to 2003) or BIFF5 (5, Excel 5
// and 95): BOF, the globals given, a BOUNDSHEET for each sheet saying where it begins, EOF, then
// each sheet's BOF, records and EOF. Names are 8-bit text.
std::string biffWorkbook(int version, const std::string &globals,
                         const std::vector<BiffSheet> &sheets);

// An Excel 97-2003 workbook (.xls) of one sheet "Quiz" holding rows of 8-bit (Latin-1) texts, as
// Excel saves one: each text once in a table of shared strings (an SST record and as many
// CONTINUE records as it needs), a LABELSST record for each cell.
std::string xlsOfRows(const std::vector<std::vector<std::string>> &rows);

} // namespace quorinth
