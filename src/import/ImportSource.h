// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ContentCheck.h"
#include "TextDecoding.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

enum class SourceFormat { DelimitedText, AnkiNotes, Kvtml, Workbook, Gift, MoodleXml };

struct ImportOptions {
    bool skipHeader = false;      // the first row names the columns
    bool swapColumns = false;     // the answer comes first
    bool replaceExisting = false; // the folder's content files may be replaced
};

// A clue and its answer as plainCellText makes them, and the line of the source where its row
// starts.
struct ImportRow {
    std::string clue;
    std::string answer;
    int line = 0;
};

struct ImportSource {
    std::filesystem::path file;
    SourceFormat format = SourceFormat::DelimitedText;
    TextEncoding encoding = TextEncoding::Utf8;
    char separator = ',';     // of delimited text and Anki notes
    std::string workbookKind; // "an Excel workbook (.xlsx)" and the like, for a workbook
    std::string sheet;        // the sheet of a workbook the rows come from
    std::string notes;        // which sheet and which columns were taken, when it was a choice
    std::vector<ImportRow> rows;
    // Rows with text but no clue or no answer (errors), extra columns (one warning).
    std::vector<Finding> findings;
};

// Reads a teacher's file, recognising its format and encoding by its content, not its name, and
// returns its rows: the first column the clue, the second the answer (options.swapColumns
// reverses), blank rows skipped, the first row skipped with options.skipHeader. A first row that
// names a clue and an answer column ("Question", "Correct answer" ...) picks those columns
// instead, and is skipped. A workbook's rows come from its first sheet with cells, and a problem
// in a row is named by its cell ("Sheet1!B7") instead of a line; a question bank's rows are its
// usable questions. Throws RuntimeError with line 0 when the file cannot be read or is nothing
// this import knows (bytes of no known encoding, XML that is not well formed, a damaged, encrypted
// or oversized workbook, any other binary file, over 16 MiB).
ImportSource readImportSource(const std::filesystem::path &file, const ImportOptions &options);
ImportSource parseImportSource(std::string_view bytes, const std::filesystem::path &file,
                               const ImportOptions &options);

// "KDE vocabulary (kvtml)", "UTF-8 text separated by ';'" and the like.
std::string describeSource(const ImportSource &source);

} // namespace quorinth
