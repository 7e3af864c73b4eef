// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "content/ContentLimits.h"
#include "text/Message.h"
#include "text/TextDecoding.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorinth
{

// The wrong options kept of one question: with its answer, as many as a board has buttons. A
// question may list millions.
constexpr std::size_t kMostWrongOptions = kNameCount - 1;

// One row of a teacher's file and the line (from 1) on which it starts; in a workbook, the row's
// number. A question bank's record is its clue and answer, and the options of a multiple-choice
// question that are wrong: kept apart from the fields, which are columns she may choose among.
struct SourceRecord {
    SourceRecord() = default;
    SourceRecord(int line, std::vector<std::string> fields,
                 std::vector<std::string> wrongOptions = {}, int number = 0)
        : line(line)
        , fields(std::move(fields))
        , wrongOptions(std::move(wrongOptions))
        , number(number)
    {
    }

    int line = 0;
    std::vector<std::string> fields;
    std::vector<std::string> wrongOptions;
    // The record as the program she made the file with numbers it, where that is not by lines:
    // the row of delimited text (a quoted cell may span lines), the entry of a vocabulary, the
    // question of a bank (a matching question's pairs share it). 0 where the line is that number.
    int number = 0;
};

// Takes each record in turn; returns false to have no more.
using RecordSink = std::function<bool(SourceRecord &&record)>;

// What a file of the format holds for a board: a table whose columns she chooses (a sheet), a
// learning platform's questions, or a vocabulary's words with their translations.
enum class FormatKind { Sheet, QuestionBank, Vocabulary };

// What a reader is given of the file: a workbook's container is recognised and read as bytes; an
// XML format is recognised by its text but read as bytes, as its parser decodes them itself; the
// others are recognised and read as text.
enum class FormatInput { Bytes, Xml, Text };

// A format as everything that lists formats names it: --help, the folder scan, the desktop entry.
struct FormatInfo {
    std::string name;                    // "Excel workbook", as she knows it
    std::vector<std::string> extensions; // lower case, no dot: a file so named is of the format
    // Extensions that other files have too ("txt", "xml"): a file so named is of the format only
    // when its reader recognises its first bytes.
    std::vector<std::string> sharedExtensions;
    std::vector<std::string> mimeTypes;
    FormatKind kind = FormatKind::Sheet;
    FormatInput input = FormatInput::Text;
};

// A teacher's file as a reader meets it.
struct SourceInput {
    const std::filesystem::path &file;
    std::string_view bytes; // as on disk
    std::string_view text;  // decoded to UTF-8; empty for a format read as bytes
    TextEncoding encoding = TextEncoding::Utf8;
};

// What a reader says of a file besides its records.
struct SourceTable {
    Message description;           // "an Excel workbook (.xlsx)", "text in UTF-8, separated by ';'"
    std::string sheet;             // the sheet of a workbook the records come from; none elsewhere
    int sheetsWithCells = 0;       // in the whole workbook, that sheet included
    std::vector<Finding> findings; // warnings, and errors at a line that stop nothing
};

// The contract of every format's reader: a file is recognised by its content, never its name, and
// read into records, passed to a sink one at a time so that a huge file stops being read once the
// sink wants no more.
class FormatReader
{
public:
    virtual ~FormatReader() = default;

    virtual const FormatInfo &info() const = 0;
    // Whether input is of this format. A reader later in the formats table is asked only when
    // every earlier one said no.
    virtual bool recognises(const SourceInput &input) const = 0;
    // Reads input's records into sink and the rest into table. Throws RuntimeError about the whole
    // file when it cannot be read at all, or at the line (or a workbook's row, its sentence naming
    // the cell) that stops the reading, once the records before it are passed on.
    virtual void read(const SourceInput &input, SourceTable &table,
                      const RecordSink &sink) const = 0;
};

} // namespace quorinth
