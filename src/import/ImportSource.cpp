// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportSource.h"

#include "content/ContentLimits.h"
#include "formats/AnkiNotes.h"
#include "formats/GiftQuestions.h"
#include "formats/KvtmlReader.h"
#include "formats/MoodleXmlQuestions.h"
#include "formats/SheetCells.h"
#include "formats/WorkbookSource.h"
#include "import/CellText.h"
#include "import/HeaderColumns.h"
#include "import/HeaderGuess.h"
#include "text/RegularFile.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace quorinth
{

namespace
{

// Far past a full quiz (two sets of 500 rows), so that a file picked by mistake is not read whole.
constexpr std::uintmax_t kLargestSource = 16 << 20;

constexpr const char *kNotText =
    "it is not text, nor a workbook or anything else this import reads";

bool isBlankRow(const SourceRecord &record)
{
    for (const std::string &field : record.fields) {
        if (!plainCellText(field).empty())
            return false;
    }
    return true;
}

// Where a problem in the row starting at line is: that line, or in a workbook its cell.
Finding rowFinding(const ImportSource &source, int line, std::size_t column, Severity severity,
                   const std::string &sentence)
{
    if (source.sheet.empty())
        return {source.file, line, severity, sentence};
    return {source.file, 0, severity,
            cellName(source.sheet, line, static_cast<int>(column) + 1) + ": " + sentence};
}

// The text of a record's column, empty past its last: a column chosen on the command line or
// remembered from before may lie far past any row, and is no size to make a row.
const std::string &fieldOf(const SourceRecord &record, std::size_t column)
{
    static const std::string none;
    return column < record.fields.size() ? record.fields[column] : none;
}

// Keeps the rows of a source, at most as many as two sets hold: any more and the import is refused
// anyway, so the rest of a huge file is not read. A sheet's first rows are held until it is known
// where its table starts and whether that has column titles.
class RowCollector
{
public:
    RowCollector(ImportSource &source, const ImportOptions &options)
        : source_(source)
        , options_(options)
    {
        if (options_.columns)
            source_.columns = *options_.columns;
        // Columns chosen by name leave the others out on purpose.
        extraColumnsSeen_ = options_.columns.has_value();
    }

    // False once the source holds too many rows. The source's format is known by the first row.
    bool add(SourceRecord &&record)
    {
        if (isBlankRow(record))
            return true;
        if (source_.firstRecords.size() < kPreviewRows)
            source_.firstRecords.push_back(record);
        if (started_)
            return addRow(std::move(record));
        pending_.push_back(std::move(record));
        return pending_.size() < kGuessRows || startTable();
    }

    // Passes on the rows held for the guess, if the source had fewer. False as add().
    bool finish() { return started_ || startTable(); }

private:
    static constexpr int kMostRows = 2 * kMaxPairs;
    static constexpr std::size_t kGuessRows = 12;
    static constexpr std::size_t kPreviewRows = 20;

    bool isSheet() const
    {
        return source_.format == SourceFormat::DelimitedText ||
               source_.format == SourceFormat::Workbook;
    }

    bool startTable()
    {
        started_ = true;
        std::size_t first = 0;
        if (isSheet() && !pending_.empty()) {
            const TableStart guess = guessTableStart(pending_);
            first = guess.firstRow;
            source_.titles = options_.skipHeader || (!options_.noHeader && guess.titles);
            source_.rowsAboveTable = static_cast<int>(first);
            if (source_.titles && !options_.columns) {
                source_.columns = {guess.firstColumn, guess.firstColumn + 1};
                // A numbering column is passed over on purpose.
                extraColumnsSeen_ = extraColumnsSeen_ || guess.firstColumn > 0;
            }
            if (source_.titles)
                takeHeader(pending_[first++]);
        }
        for (std::size_t row = first; row < pending_.size(); ++row)
            if (!addRow(std::move(pending_[row])))
                return false;
        pending_.clear();
        return true;
    }

    bool addRow(SourceRecord &&record)
    {
        if (++rowCount_ > kMostRows) {
            source_.findings.push_back(rowFinding(
                source_, record.line, 0, Severity::Error,
                "more than " + std::to_string(kMostRows) + " rows, more than two sets of " +
                    std::to_string(kMaxPairs) + " pairs hold; the rest is not read"));
            return false;
        }
        const std::size_t clueColumn = source_.columns.clue;
        const std::size_t answerColumn = source_.columns.answer;
        ImportRow row{plainCellText(fieldOf(record, clueColumn)),
                      plainCellText(pickOptions() ? header_->answerOf(record)
                                                  : fieldOf(record, answerColumn)),
                      record.line};
        if (options_.swapColumns)
            std::swap(row.clue, row.answer);
        if (row.clue.empty() || row.answer.empty()) {
            const bool inClueColumn = row.clue.empty() != options_.swapColumns;
            source_.findings.push_back(rowFinding(
                source_, row.line, inClueColumn ? clueColumn : answerColumn, Severity::Error,
                std::string("this row has no ") + (row.clue.empty() ? "clue" : "answer") +
                    (clueColumn == 0 && answerColumn == 1
                         ? " (the clue goes in the first column and the answer in the second)"
                         : " (in column " +
                               columnLetters(
                                   static_cast<int>(inClueColumn ? clueColumn : answerColumn) + 1) +
                               ")")));
            return true;
        }
        for (std::size_t extra = 0; extra < record.fields.size() && !extraColumnsSeen_; ++extra) {
            if (extra == clueColumn || extra == answerColumn ||
                plainCellText(record.fields[extra]).empty())
                continue;
            extraColumnsSeen_ = true;
            source_.findings.push_back(rowFinding(source_, row.line, extra, Severity::Warning,
                                                  "this row has more than two columns; only the "
                                                  "clue's and the answer's are read, here "
                                                  "and in every row"));
        }
        source_.rows.push_back(std::move(row));
        return true;
    }

    // Whether the answer column holds option numbers that the titles resolve.
    bool pickOptions() const
    {
        return header_ && header_->answerColumn() == source_.columns.answer;
    }

    void takeHeader(const SourceRecord &record)
    {
        source_.titleLine = record.line;
        header_ = HeaderColumns::namedBy(record);
        if (!header_)
            return;
        if (!options_.columns) {
            source_.columns = {header_->clueColumn(), header_->answerColumn()};
            source_.notes += (source_.notes.empty() ? "" : "; ") + header_->description();
        }
        // The columns a header does not name are left out on purpose.
        extraColumnsSeen_ = true;
    }

    ImportSource &source_;
    const ImportOptions &options_;
    std::optional<HeaderColumns> header_;
    std::vector<SourceRecord> pending_;
    bool started_ = false;
    bool extraColumnsSeen_ = false;
    int rowCount_ = 0;
};

void collectQuestions(ImportSource &source, SourceFormat format, QuestionBank bank,
                      const RecordSink &sink)
{
    source.format = format;
    source.findings.insert(source.findings.end(), bank.findings.begin(), bank.findings.end());
    for (SourceRecord &record : bank.records) {
        if (!sink(std::move(record)))
            return;
    }
}

void readRows(ImportSource &source, std::string_view bytes, const std::string &text,
              const ImportOptions &options)
{
    RowCollector collector(source, options);
    const RecordSink sink = [&collector](SourceRecord &&record) {
        return collector.add(std::move(record));
    };
    // The rows before an error are passed on, and so are those held for the header guess.
    struct FinishOnExit {
        RowCollector &collector;
        ~FinishOnExit() { collector.finish(); }
    } finishing{collector};
    if (looksLikeMoodleXml(text)) {
        collectQuestions(source, SourceFormat::MoodleXml, readMoodleXml(bytes, source.file), sink);
    } else if (looksLikeXml(text)) {
        source.format = SourceFormat::Kvtml;
        readKvtml(bytes, source.file, source.findings, sink);
    } else if (looksLikeAnkiNotes(text)) {
        source.format = SourceFormat::AnkiNotes;
        source.separator = readAnkiNotes(text, source.file, sink);
    } else if (looksLikeGift(text)) {
        source.format = SourceFormat::Gift;
        readGift(text, source.file, source.findings, sink);
    } else {
        source.separator = detectSeparator(text);
        splitDelimited(text, source.separator, source.file, sink);
    }
}

// A NUL byte near the start, where text never has one and binary formats' headers do. UTF-16 is
// left to the decoder, which has advice of its own: with its byte-order mark, or, without, NULs in
// half its bytes.
bool looksBinary(std::string_view bytes)
{
    const std::string_view head = bytes.substr(0, 512);
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF"))
        return false;
    return head.find('\0') != std::string_view::npos &&
           std::count(head.begin(), head.end(), '\0') * 4 < static_cast<long>(head.size());
}

// The sheet of a workbook's bytes, or none when a cell stops the reading: then source holds the
// finding that names the cell.
std::optional<WorkbookSheet> readSheet(ImportSource &source, std::string_view bytes)
{
    try {
        return readWorkbook(bytes, source.file);
    } catch (const RuntimeError &error) {
        // A cell the sheet cannot show (its sentence names it) is the content's fault.
        if (error.line() == 0)
            throw;
        source.format = SourceFormat::Workbook;
        source.workbookKind = "a workbook";
        source.findings.push_back({source.file, 0, Severity::Error, error.sentence()});
        return std::nullopt;
    }
}

void addWorkbookRows(ImportSource &source, WorkbookSheet sheet, const ImportOptions &options)
{
    source.format = SourceFormat::Workbook;
    source.workbookKind = sheet.kind;
    source.sheet = sheet.name;
    if (sheet.sheetsWithCells > 1)
        source.notes = "the rows of its sheet \"" + sheet.name + "\", the first of " +
                       std::to_string(sheet.sheetsWithCells) + " sheets with cells";
    RowCollector collector(source, options);
    for (SourceRecord &record : sheet.records) {
        if (!collector.add(std::move(record)))
            return;
    }
    collector.finish();
}

std::string sourceBytes(const std::filesystem::path &file)
{
    RegularFileRead read = readRegularFile(file, kLargestSource);
    switch (read.refusal) {
    case RegularFileRead::Refusal::None:
        break;
    case RegularFileRead::Refusal::CannotOpen:
        throw RuntimeError::unreadable(file, "cannot open", std::strerror(read.error));
    case RegularFileRead::Refusal::CannotRead:
        throw RuntimeError::unreadable(file, "cannot read", std::strerror(read.error));
    case RegularFileRead::Refusal::NotRegular:
        throw RuntimeError::unreadable(file, "cannot import", notRegularFile(read.mode));
    case RegularFileRead::Refusal::TooLarge:
        throw RuntimeError::unreadable(file, "cannot import",
                                       std::to_string(read.size) +
                                           " bytes is far more than a quiz of 1,000 rows");
    }
    return std::move(read.bytes);
}

} // namespace

ImportSource readImportSource(const std::filesystem::path &file, const ImportOptions &options)
{
    return parseImportSource(sourceBytes(file), file, options);
}

SourceFile::SourceFile(std::filesystem::path file)
    : file_(std::move(file))
{
}

ImportSource SourceFile::read(const ImportOptions &options)
{
    std::string bytes = sourceBytes(file_);
    if (!looksLikeWorkbook(bytes))
        return parseImportSource(bytes, file_, options);
    ImportSource source;
    source.file = file_;
    if (!sheet_ || bytes != workbookBytes_) {
        sheet_ = readSheet(source, bytes);
        workbookBytes_ = std::move(bytes);
    }
    if (sheet_)
        addWorkbookRows(source, *sheet_, options); // a copy: the sheet stays for the next choice
    return source;
}

ImportSource parseImportSource(std::string_view bytes, const std::filesystem::path &file,
                               const ImportOptions &options)
{
    ImportSource source;
    source.file = file;
    if (looksLikeWorkbook(bytes)) {
        if (std::optional<WorkbookSheet> sheet = readSheet(source, bytes))
            addWorkbookRows(source, std::move(*sheet), options);
        return source;
    }
    if (looksBinary(bytes))
        throw RuntimeError::unreadable(file, "cannot import", kNotText);
    DecodedText decoded;
    try {
        decoded = decodeContentText(bytes, file);
    } catch (const RuntimeError &error) {
        throw RuntimeError::unreadable(file, "cannot import",
                                       "line " + std::to_string(error.line()) + ": " +
                                           error.sentence());
    }
    if (decoded.utf8.find('\0') != std::string::npos)
        throw RuntimeError::unreadable(file, "cannot import", kNotText);
    source.encoding = decoded.encoding;
    // The XML reader reads the bytes, where a Ctrl-Z ends nothing.
    if (decoded.ctrlZLine > 0 && !looksLikeXml(decoded.utf8))
        source.findings.push_back({file, decoded.ctrlZLine, Severity::Warning,
                                   "a Ctrl-Z here ends the text, as old editors marked the end "
                                   "of a file; what follows it is left out"});
    try {
        readRows(source, bytes, decoded.utf8, options);
    } catch (const RuntimeError &error) {
        if (error.line() == 0)
            throw;
        source.findings.push_back({file, error.line(), Severity::Error, error.sentence()});
    }
    return source;
}

std::string describeSource(const ImportSource &source)
{
    const std::string notes = source.notes.empty() ? "" : "; " + source.notes;
    switch (source.format) {
    case SourceFormat::Kvtml:
        return "a KDE vocabulary file (kvtml)";
    case SourceFormat::Workbook:
        // No sheet when a cell stopped the reading: the finding names the cell.
        if (source.sheet.empty())
            return source.workbookKind;
        return source.workbookKind + ", sheet \"" + source.sheet + "\"" + notes;
    case SourceFormat::Gift:
        return "a Moodle question bank in GIFT format";
    case SourceFormat::MoodleXml:
        return "a Moodle question bank in Moodle XML format";
    case SourceFormat::DelimitedText:
    case SourceFormat::AnkiNotes:
        break;
    }
    const char *encoding = source.encoding == TextEncoding::Utf8          ? "UTF-8"
                           : source.encoding == TextEncoding::Windows1252 ? "Windows-1252"
                                                                          : "UTF-16";
    const std::string separator = source.separator == '\t' ? "tabs"
                                  : source.separator == ' '
                                      ? "blanks"
                                      : std::string("'") + source.separator + "'";
    return std::string(source.format == SourceFormat::AnkiNotes ? "Anki notes" : "text") + " in " +
           encoding + ", separated by " + separator + notes;
}

Finding tooLargeToImport(const std::filesystem::path &file)
{
    return {file, 0, Severity::Error,
            "cannot import it: it is too large to import (reading it took more memory than "
            "there is)"};
}

} // namespace quorinth
