// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DelimitedText.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QString;
class QStringView;
class QXmlStreamReader;

namespace quorinth
{

// The sheet a workbook's rows come from: its first sheet with any cells.
struct WorkbookSheet {
    std::string kind;        // "an Excel workbook (.xlsx)" and the like
    std::string name;        // as the sheet's tab shows it
    int sheetsWithCells = 0; // in the whole workbook, this one included
    // One record for each row with cells, line being the row's number (from 1) and field n the
    // text of column n (from 0); empty trailing columns are left out.
    std::vector<SourceRecord> records;
};

// "Sheet1!B7" (row and column from 1).
std::string cellName(const std::string &sheet, int row, int column);
// The column's letters: 1 is "A", 27 "AA".
std::string columnLetters(int column);

// A number as a sheet shows it in general format: its shortest decimal form that reads back as
// the same double, without a trailing ".0" (1990, 0.1, 1e+21).
std::string shortestNumber(double value);
// A spreadsheet date serial as YYYY-MM-DD: days since 1899-12-30, or since 1904-01-01 in a
// workbook of the old Mac date system; the time of day is dropped.
std::string dateOfSerial(double serial, bool mac1904);

// Collects a sheet's cells in reading order into records, refusing a sheet too large for any quiz
// (so that a crafted file cannot make the reader hold millions of cells).
class SheetBuilder
{
public:
    SheetBuilder(const std::filesystem::path &file, std::string sheet);

    // Cells of a row are put in order of column; rows in order of row. Empty text is skipped.
    // Throws RuntimeError (line 0) past the largest sheet a quiz can come from.
    void put(int row, int column, std::string text);
    // The records, with empty trailing columns left out.
    std::vector<SourceRecord> take();

private:
    std::filesystem::path file_;
    std::string sheet_;
    std::vector<SourceRecord> records_;
    std::size_t cells_ = 0;
};

// Advances xml to its document's top element. A document type declaration is refused before
// anything of it is used: no workbook or question bank needs one, and its entities are how an
// "XML bomb" expands a small file into gigabytes. Returns false with xml's error raised.
bool readToTopElement(QXmlStreamReader &xml);
// The value of the current element's attribute of that local name, whatever its prefix
// ("table:name" as "name"); empty when it has none.
QString attributeOf(const QXmlStreamReader &xml, QStringView localName);

} // namespace quorinth
