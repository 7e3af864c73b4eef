// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ImportSource.h"

#include "content/ContentLimits.h"
#include "formats/CellNames.h"
#include "formats/FormatTable.h"
#include "formats/ImportRefusal.h"
#include "formats/WorkbookContainer.h"
#include "import/CellText.h"
#include "import/HeaderColumns.h"
#include "import/HeaderGuess.h"
#include "text/RegularFile.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace quorinth
{

namespace
{

// Far past a full quiz (two sets of 500 rows), so that a file picked by mistake is not read whole.
constexpr std::uintmax_t kLargestSource = 16 << 20;

constexpr MessagePattern kNotText = QUORINTH_MESSAGE(
    "quorinth::ImportSource", "it is not text, nor a workbook or anything else this import reads");

// A cell's name in front of what is wrong with it, the same in every language.
constexpr MessagePattern kAtCell{nullptr, "%1: %2"};
// Notes on how a source was read, one after the other.
constexpr MessagePattern kJoinedNotes{nullptr, "%1; %2"};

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
                   const Message &sentence)
{
    if (source.sheet.empty())
        return findingOf(source.file, line, severity, sentence);
    return findingOf(
        source.file, kWholeFile, severity,
        Message(kAtCell, {cellName(source.sheet, line, static_cast<int>(column) + 1), sentence}));
}

// "this row has no answer (in column C)": the clue or the answer missing, and where it belongs.
Message missingHalf(bool clueMissing, bool firstTwoColumns, std::size_t column)
{
    if (firstTwoColumns)
        return Message(clueMissing ? QUORINTH_MESSAGE("quorinth::ImportSource",
                                                      "this row has no clue (the clue goes in the "
                                                      "first column and the answer in the second)")
                                   : QUORINTH_MESSAGE("quorinth::ImportSource",
                                                      "this row has no answer (the clue goes in "
                                                      "the first column and the answer in the "
                                                      "second)"));
    return Message(
        clueMissing
            ? QUORINTH_MESSAGE("quorinth::ImportSource", "this row has no clue (in column %1)")
            : QUORINTH_MESSAGE("quorinth::ImportSource", "this row has no answer (in column %1)"),
        {columnLetters(static_cast<int>(column) + 1)});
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

    bool isSheet() const { return source_.kind == FormatKind::Sheet; }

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
                Message(QUORINTH_MESSAGE("quorinth::ImportSource",
                                         "more than %1 rows, more than two sets of %2 pairs hold; "
                                         "the rest is not read"),
                        {std::to_string(kMostRows), std::to_string(kMaxPairs)})));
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
                missingHalf(row.clue.empty(), clueColumn == 0 && answerColumn == 1,
                            inClueColumn ? clueColumn : answerColumn)));
            return true;
        }
        for (std::size_t extra = 0; extra < record.fields.size() && !extraColumnsSeen_; ++extra) {
            if (extra == clueColumn || extra == answerColumn ||
                plainCellText(record.fields[extra]).empty())
                continue;
            extraColumnsSeen_ = true;
            source_.findings.push_back(
                rowFinding(source_, row.line, extra, Severity::Warning,
                           Message(QUORINTH_MESSAGE("quorinth::ImportSource",
                                                    "this row has more than two columns; only "
                                                    "the clue's and the answer's are read, here "
                                                    "and in every row"))));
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
            source_.notes = source_.notes.empty()
                                ? header_->description()
                                : Message(kJoinedNotes, {source_.notes, header_->description()});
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

// What a reader said of the file besides its records, and the warnings it found before the rows'.
void takeTable(ImportSource &source, const FormatReader &reader, SourceTable &&table)
{
    source.kind = reader.info().kind;
    source.description = std::move(table.description);
    source.sheet = std::move(table.sheet);
    if (table.sheetsWithCells > 1)
        source.notes = Message(QUORINTH_MESSAGE("quorinth::ImportSource",
                                                "the rows of its sheet \"%1\", the first of %2 "
                                                "sheets with cells"),
                               {source.sheet, std::to_string(table.sheetsWithCells)});
    source.findings.insert(source.findings.begin(), table.findings.begin(), table.findings.end());
}

// An error at a line or a workbook's row stops the reading there: the content's fault, found at
// that place. An error about the whole file goes on up.
void keepErrorAtItsPlace(ImportSource &source, const FormatReader &reader,
                         const RuntimeError &error)
{
    if (error.aboutWholeFile())
        throw error;
    if (reader.info().input != FormatInput::Bytes) {
        source.findings.push_back(
            findingOf(source.file, error.line(), Severity::Error, error.sentenceMessage()));
        return;
    }
    // A workbook's error names its cell.
    if (source.description.empty())
        source.description = Message(QUORINTH_MESSAGE("quorinth::ImportSource", "a workbook"));
    source.findings.push_back(
        findingOf(source.file, kWholeFile, Severity::Error, error.sentenceMessage()));
}

// Reads source's file with reader: its records become rows as options say; the rows before an
// error are kept, and so are those held for the header guess.
void readWith(ImportSource &source, const FormatReader &reader, const SourceInput &input,
              const ImportOptions &options)
{
    source.kind = reader.info().kind;
    SourceTable table;
    try {
        RowCollector collector(source, options);
        struct FinishOnExit {
            RowCollector &collector;
            ~FinishOnExit() { collector.finish(); }
        } finishing{collector};
        reader.read(input, table, [&](SourceRecord &&record) {
            // A workbook's rows are named by their cells.
            source.sheet = table.sheet;
            return collector.add(std::move(record));
        });
    } catch (const RuntimeError &error) {
        keepErrorAtItsPlace(source, reader, error);
    }
    takeTable(source, reader, std::move(table));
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

std::string sourceBytes(const std::filesystem::path &file)
{
    RegularFileRead read = readRegularFile(file, kLargestSource);
    if (read.refusal == RegularFileRead::Refusal::None)
        return std::move(read.bytes);
    const ReadRefusal refusal =
        describeRefusal(read, kLargestSource,
                        Message(QUORINTH_MESSAGE("quorinth::ImportSource", "a list to import")));
    if (refusal.action.empty())
        throw cannotImport(file, refusal.reason);
    throw RuntimeError::unreadable(file, refusal.action, refusal.reason);
}

// A workbook read before, its records passed again for other choices.
class ReplayedReader final : public FormatReader
{
public:
    ReplayedReader(const FormatReader &reader, const SourceTable &table,
                   const std::vector<SourceRecord> &records)
        : reader_(reader)
        , table_(table)
        , records_(records)
    {
    }

    const FormatInfo &info() const override { return reader_.info(); }
    bool recognises(const SourceInput &) const override { return true; }

    void read(const SourceInput &, SourceTable &table, const RecordSink &sink) const override
    {
        table = table_;
        for (const SourceRecord &record : records_) {
            if (!sink(SourceRecord(record)))
                return;
        }
    }

private:
    const FormatReader &reader_;
    const SourceTable &table_;
    const std::vector<SourceRecord> &records_;
};

// The reader of a workbook's container, or, when the bytes are in one that no reader takes, the
// error that says what they are.
const FormatReader *containerReader(const SourceInput &input)
{
    if (!looksLikeWorkbook(input.bytes))
        return nullptr;
    if (const FormatReader *reader = recognisingReader(input, true))
        return reader;
    refuseContainer(input.bytes, input.file);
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
    const FormatReader *reader = containerReader({file_, bytes, {}});
    if (!reader)
        return parseImportSource(bytes, file_, options);
    if (!read_ || read_->reader != reader || bytes != bytes_) {
        read_.reset();
        ReadWhole whole{reader, {}, {}};
        try {
            reader->read({file_, bytes, {}}, whole.table, [&whole](SourceRecord &&record) {
                whole.records.push_back(std::move(record));
                return true;
            });
        } catch (const RuntimeError &) {
            // Nothing is kept of a workbook a cell stops: read again, the cell is named.
            return parseImportSource(bytes, file_, options);
        }
        read_ = std::move(whole);
        bytes_ = std::move(bytes);
    }
    ImportSource source;
    source.file = file_;
    const ReplayedReader replay(*read_->reader, read_->table, read_->records);
    readWith(source, replay, {file_, bytes_, {}}, options);
    return source;
}

ImportSource parseImportSource(std::string_view bytes, const std::filesystem::path &file,
                               const ImportOptions &options)
{
    ImportSource source;
    source.file = file;
    if (const FormatReader *reader = containerReader({file, bytes, {}})) {
        readWith(source, *reader, {file, bytes, {}}, options);
        return source;
    }
    if (looksBinary(bytes))
        throw cannotImport(file, kNotText);
    DecodedText decoded;
    try {
        decoded = decodeContentText(bytes, file);
    } catch (const RuntimeError &error) {
        throw cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::ImportSource", "line %1: %2"),
                                         {std::to_string(error.line()), error.sentenceMessage()}));
    }
    if (decoded.utf8.find('\0') != std::string::npos)
        throw cannotImport(file, kNotText);
    const SourceInput input{file, bytes, decoded.utf8, decoded.encoding};
    const FormatReader *reader = recognisingReader(input, false);
    if (!reader)
        throw cannotImport(file, kNotText);
    // An XML parser reads the bytes, where a Ctrl-Z ends nothing.
    if (decoded.ctrlZLine > 0 && reader->info().input == FormatInput::Text)
        source.findings.push_back(
            findingOf(file, decoded.ctrlZLine, Severity::Warning,
                      Message(QUORINTH_MESSAGE("quorinth::ImportSource",
                                               "a Ctrl-Z here ends the text, as old editors marked "
                                               "the end of a file; what follows it is left out"))));
    readWith(source, *reader, input, options);
    return source;
}

std::string describeSource(const ImportSource &source)
{
    return sourceDescription(source).english();
}

Message sourceDescription(const ImportSource &source)
{
    // No sheet when a cell stopped the reading: the finding names the cell.
    const Message read =
        source.sheet.empty()
            ? source.description
            : Message(QUORINTH_MESSAGE("quorinth::ImportSource", "%1, sheet \"%2\""),
                      {source.description, source.sheet});
    return source.notes.empty() ? read : Message(kJoinedNotes, {read, source.notes});
}

Finding tooLargeToImport(const std::filesystem::path &file)
{
    return findingOf(file, kWholeFile, Severity::Error,
                     Message(QUORINTH_MESSAGE("quorinth::ImportSource",
                                              "cannot import it: it is too large to import "
                                              "(reading it took more memory than there is)")));
}

} // namespace quorinth
