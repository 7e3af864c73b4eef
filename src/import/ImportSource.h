// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "formats/FormatReader.h"
#include "text/Message.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// Column "ZZZ": three letters name columns far past any list's.
constexpr std::size_t kMostColumns = 18'278;

// The columns of a sheet that hold the clue and the answer, counted from 0; each below
// kMostColumns.
struct ColumnChoice {
    std::size_t clue = 0;
    std::size_t answer = 1;
    bool operator==(const ColumnChoice &) const = default;
};

// Without skipHeader or noHeader, whether a sheet's first row holds column titles is guessed.
struct ImportOptions {
    bool skipHeader = false;      // the first row names the columns
    bool swapColumns = false;     // the answer comes first
    bool replaceExisting = false; // the folder's content files may be replaced
    bool noHeader = false;        // the first row is a question like the others
    std::optional<ColumnChoice> columns = std::nullopt; // over those the titles name
    bool noWrongOptions = false; // a multiple-choice question's wrong options stay off the board
};

// A wrong option of a multiple-choice question as plainCellText makes it, and in a sheet the
// column of its cell.
struct WrongOption {
    std::string text;
    std::size_t column = 0;
};

// A clue and its answer as plainCellText makes them, and the line of the source where its row
// starts; for a multiple-choice question, its wrong options, each once, none empty or the answer.
struct ImportRow {
    std::string clue;
    std::string answer;
    int line = 0;
    std::vector<WrongOption> wrongOptions;
};

struct ImportSource {
    std::filesystem::path file;
    FormatKind kind = FormatKind::Sheet; // of the format it was read in
    Message description; // what its reader says it is: "an Excel workbook (.xlsx)" ...
    std::string sheet;   // the sheet of a workbook the rows come from
    Message notes;       // which sheet and which columns were taken, when it was a choice
    std::vector<ImportRow> rows;
    // What a preview shows: the records as read (as KeptRecords says), those without text without
    // fields; on which line the sheet's table starts, whether with column titles, on which line,
    // after how many rows above it; the columns taken, and whether the clue was taken from the
    // answer's (options.swapColumns).
    std::vector<SourceRecord> records;
    int tableLine = 0;
    bool titles = false;
    int titleLine = 0;
    int rowsAboveTable = 0;
    ColumnChoice columns;
    bool swapped = false;
    // Rows with text but no clue or no answer (errors), extra columns (one warning).
    std::vector<Finding> findings;
};

// The first records with text of a source, which tell the shape of its table: its titles and its
// width.
constexpr std::size_t kFirstRecords = 20;

// The records a reading keeps for a preview: up to the kFirstRecords-th with text, or every one
// read, to be shown whole (a copy of the file's text, the size of the file).
enum class KeptRecords { First, All };

// Reads a teacher's file, recognising its format and encoding by its content, not its name, and
// returns its rows: the first column the clue, the second the answer (options.swapColumns
// reverses; options.columns picks others), blank rows skipped. A sheet's first row is skipped as
// column titles with options.skipHeader, kept with options.noHeader, and otherwise as
// guessTableStart guesses; rows of one cell above a blank row and the table are left out. Titles
// that name a clue and an answer column ("Question", "Correct answer" ...) pick those columns. A
// workbook's rows come from its first sheet with cells, and a problem in a row is named by its cell
// ("Sheet1!B7") instead of a line; a question bank's rows are its usable questions. Throws
// RuntimeError about the whole file when the file cannot be read or is nothing this import knows
// (bytes of no known encoding, XML that is not well formed, a damaged, encrypted or oversized
// workbook, any other binary file, over 16 MiB).
ImportSource readImportSource(const std::filesystem::path &file, const ImportOptions &options);
// The same of a file's bytes.
ImportSource parseImportSource(std::string_view bytes, const std::filesystem::path &file,
                               const ImportOptions &options, KeptRecords kept = KeptRecords::First);

// A teacher's file read again and again with other options, as the preview's choices do: the file
// is read each time, so that her edits show, but a workbook's sheet is parsed again only when the
// workbook changed. Each reading keeps the records kept says.
class SourceFile
{
public:
    explicit SourceFile(std::filesystem::path file, KeptRecords kept = KeptRecords::First);

    // As readImportSource(file, options).
    ImportSource read(const ImportOptions &options);
    const std::filesystem::path &path() const { return file_; }

private:
    // What a reader of a container's bytes made of them, all of its records.
    struct ReadWhole {
        const FormatReader *reader = nullptr;
        SourceTable table;
        std::vector<SourceRecord> records;
    };

    std::filesystem::path file_;
    KeptRecords kept_;
    std::string bytes_; // those read_ was read from
    std::optional<ReadWhole> read_;
};

// The columns the clue and the answer are played from: the columns taken, exchanged when swapped.
ColumnChoice playedColumns(const ImportSource &source);

// "a KDE vocabulary file (kvtml)", "text in UTF-8, separated by ';'", a workbook's sheet and the
// like, with the notes.
std::string describeSource(const ImportSource &source);
// The same, for the player's language.
Message sourceDescription(const ImportSource &source);

// What an import or a preview of file says when reading it took more memory than there was: a
// file whose few bytes declare far more than any quiz.
Finding tooLargeToImport(const std::filesystem::path &file);

} // namespace quorinth
