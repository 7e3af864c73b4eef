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
#include "import/OptionColumns.h"
#include "text/Ascii.h"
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
    RowCollector(ImportSource &source, const ImportOptions &options, KeptRecords kept)
        : source_(source)
        , options_(options)
        , kept_(kept)
    {
        if (options_.columns)
            source_.columns = *options_.columns;
        source_.swapped = options_.swapColumns;
        // Columns chosen by name leave the others out on purpose.
        extraColumnsSeen_ = options_.columns.has_value();
    }

    // False once the source holds too many rows. The source's format is known by the first row.
    bool add(SourceRecord &&record)
    {
        const bool kept = kept_ == KeptRecords::All || recordsWithText_ < kFirstRecords;
        if (isBlankRow(record)) {
            // Shown empty, as her program shows it, and no more than a list has rows: a file of
            // nothing but separators is no size to hold.
            if (kept && blankRowsKept_++ < kMostRows)
                source_.records.push_back({record.line, {}, {}, record.number});
            return true;
        }
        if (kept) {
            source_.records.push_back(record);
            ++recordsWithText_;
        }
        if (started_)
            return addRow(std::move(record));
        pending_.push_back(std::move(record));
        return pending_.size() < kGuessRows || startTable();
    }

    // Passes on the rows held for the guess, if the source had fewer, and says what the answers
    // as a whole turned out to be. False as add().
    bool finish()
    {
        const bool wanted = started_ || startTable();
        if (const auto refusal = optionNumbers_.refusal(source_.columns.answer))
            source_.findings.push_back(
                findingOf(source_.file, kWholeFile, Severity::Error, *refusal));
        return wanted;
    }

private:
    static constexpr int kMostRows = 2 * kMaxPairs;
    static constexpr std::size_t kGuessRows = 12;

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
            if (first < pending_.size())
                source_.tableLine = pending_[first].line;
            const std::size_t numbering = source_.titles ? guess.numberingColumns : 0;
            if (!options_.columns) {
                const std::size_t clue = guess.firstColumn + numbering;
                source_.columns = {clue, clue + 1};
            }
            // A numbering column is passed over on purpose.
            extraColumnsSeen_ = extraColumnsSeen_ || numbering > 0;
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
        OptionChoice choice = answerOf(record);
        ImportRow row{plainCellText(fieldOf(record, clueColumn)), std::move(choice.answer),
                      record.line, std::move(choice.wrongOptions)};
        if (options_.swapColumns) {
            std::swap(row.clue, row.answer);
            // They would be wrong clues, which nothing shows.
            row.wrongOptions.clear();
        }
        if (row.clue.empty() && row.answer.empty()) {
            leaveOutRowBeside(record);
            return true;
        }
        if (row.clue.empty() || row.answer.empty()) {
            const bool inClueColumn = row.clue.empty() != options_.swapColumns;
            source_.findings.push_back(rowFinding(
                source_, row.line, inClueColumn ? clueColumn : answerColumn, Severity::Error,
                missingHalf(row.clue.empty(), clueColumn == 0 && answerColumn == 1,
                            inClueColumn ? clueColumn : answerColumn)));
            return true;
        }
        if (!noteOptionChoice(choice, row.line))
            return true;
        if (isSheet() && !pickOptions())
            optionNumbers_.take(row.answer, otherCells(record));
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

    // A row with text only beside the clue's and the answer's columns (a note, a total) holds no
    // question: it is left out, with one warning for all such rows, at the first.
    void leaveOutRowBeside(const SourceRecord &record)
    {
        if (std::exchange(rowBesideSeen_, true))
            return;
        const auto text = std::ranges::find_if(
            record.fields, [](const std::string &field) { return !plainCellText(field).empty(); });
        source_.findings.push_back(
            rowFinding(source_, record.line, static_cast<std::size_t>(text - record.fields.begin()),
                       Severity::Warning,
                       Message(QUORINTH_MESSAGE("quorinth::ImportSource",
                                                "this row has text only beside the clue's and the "
                                                "answer's columns (%1 and %2); it is left out, and "
                                                "so is every other such row"),
                               {columnLetters(static_cast<int>(source_.columns.clue) + 1),
                                columnLetters(static_cast<int>(source_.columns.answer) + 1)})));
    }

    // Whether the answer column names one of the options that the titles name.
    bool pickOptions() const
    {
        return !optionColumns_.empty() && !optionColumns_.holds(source_.columns.answer) &&
               !options_.swapColumns;
    }

    // The row's answer: the option its correct-answer cell names, or its answer column's text. A
    // question bank gives the wrong options with the record.
    OptionChoice answerOf(const SourceRecord &record) const
    {
        if (pickOptions())
            return optionColumns_.choose(record, source_.columns.answer);
        OptionChoice choice;
        choice.answer = plainCellText(fieldOf(record, source_.columns.answer));
        for (const std::string &option : record.wrongOptions) {
            std::string text = plainCellText(option);
            if (!text.empty() && text != choice.answer &&
                std::ranges::find(choice.wrongOptions, text, &WrongOption::text) ==
                    choice.wrongOptions.end())
                choice.wrongOptions.push_back({std::move(text), 0});
        }
        return choice;
    }

    // Adds what choice's correct-answer cell says to the findings; false when it names no option
    // and so gives no answer.
    bool noteOptionChoice(const OptionChoice &choice, int line)
    {
        const std::size_t column = source_.columns.answer;
        if (choice.missingOption > 0) {
            source_.findings.push_back(
                rowFinding(source_, line, column, Severity::Error,
                           Message(QUORINTH_MESSAGE("quorinth::ImportSource",
                                                    "the correct answer names option %1, which "
                                                    "this row does not fill in"),
                                   {std::to_string(choice.missingOption)})));
            return false;
        }
        if (choice.severalNamed)
            source_.findings.push_back(
                rowFinding(source_, line, column, Severity::Warning,
                           messageOf(firstOfSeveralCorrect(source_.file, line))));
        if (choice.numberReadsAsText && !numberReadAsTextSaid_) {
            numberReadAsTextSaid_ = true;
            source_.findings.push_back(
                rowFinding(source_, line, column, Severity::Warning,
                           Message(QUORINTH_MESSAGE("quorinth::ImportSource",
                                                    "the correct answer is a number, taken as the "
                                                    "number of an option, though another option "
                                                    "reads the same; here and in every such "
                                                    "row"))));
        }
        return true;
    }

    // How many cells record fills in besides its clue and answer.
    std::size_t otherCells(const SourceRecord &record) const
    {
        std::size_t others = 0;
        for (std::size_t column = 0; column < record.fields.size(); ++column)
            others += column != source_.columns.clue && column != source_.columns.answer &&
                      !trimmed(record.fields[column]).empty();
        return others;
    }

    void takeHeader(const SourceRecord &record)
    {
        source_.titleLine = record.line;
        optionColumns_ = OptionColumns::namedBy(record);
        const std::optional<HeaderColumns> header = HeaderColumns::namedBy(record);
        if (!header)
            return;
        if (!options_.columns) {
            source_.columns = {header->clueColumn(), header->answerColumn()};
            source_.notes = source_.notes.empty()
                                ? header->description()
                                : Message(kJoinedNotes, {source_.notes, header->description()});
        }
        // The columns a header does not name are left out on purpose.
        extraColumnsSeen_ = true;
    }

    ImportSource &source_;
    const ImportOptions &options_;
    const KeptRecords kept_;
    OptionColumns optionColumns_;
    std::vector<SourceRecord> pending_;
    bool started_ = false;
    bool extraColumnsSeen_ = false;
    bool numberReadAsTextSaid_ = false;
    OptionNumbersWatch optionNumbers_;
    int rowCount_ = 0;
    bool rowBesideSeen_ = false;
    int blankRowsKept_ = 0;
    std::size_t recordsWithText_ = 0;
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
              const ImportOptions &options, KeptRecords kept)
{
    source.kind = reader.info().kind;
    SourceTable table;
    try {
        RowCollector collector(source, options, kept);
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

SourceFile::SourceFile(std::filesystem::path file, KeptRecords kept)
    : file_(std::move(file))
    , kept_(kept)
{
}

ImportSource SourceFile::read(const ImportOptions &options)
{
    std::string bytes = sourceBytes(file_);
    const FormatReader *reader = containerReader({file_, bytes, {}});
    if (!reader)
        return parseImportSource(bytes, file_, options, kept_);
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
            return parseImportSource(bytes, file_, options, kept_);
        }
        read_ = std::move(whole);
        bytes_ = std::move(bytes);
    }
    ImportSource source;
    source.file = file_;
    const ReplayedReader replay(*read_->reader, read_->table, read_->records);
    readWith(source, replay, {file_, bytes_, {}}, options, kept_);
    return source;
}

ImportSource parseImportSource(std::string_view bytes, const std::filesystem::path &file,
                               const ImportOptions &options, KeptRecords kept)
{
    ImportSource source;
    source.file = file;
    if (const FormatReader *reader = containerReader({file, bytes, {}})) {
        readWith(source, *reader, {file, bytes, {}}, options, kept);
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
    readWith(source, *reader, input, options, kept);
    return source;
}

ColumnChoice playedColumns(const ImportSource &source)
{
    if (source.swapped)
        return {source.columns.answer, source.columns.clue};
    return source.columns;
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
