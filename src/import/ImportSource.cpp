// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportSource.h"

#include "AnkiNotes.h"
#include "GiftQuestions.h"
#include "HeaderColumns.h"
#include "KvtmlReader.h"
#include "MoodleXmlQuestions.h"
#include "RegularFile.h"
#include "RuntimeError.h"
#include "WorkbookSource.h"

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

std::string trimmed(const std::string &text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

bool isBlankRow(const SourceRecord &record)
{
    for (const std::string &field : record.fields) {
        if (!trimmed(field).empty())
            return false;
    }
    return true;
}

std::vector<SourceRecord> questionsOf(ImportSource &source, SourceFormat format, QuestionBank bank)
{
    source.format = format;
    source.findings = std::move(bank.findings);
    return std::move(bank.records);
}

std::vector<SourceRecord> recordsOf(ImportSource &source, std::string_view bytes,
                                    const std::string &text)
{
    if (looksLikeMoodleXml(text))
        return questionsOf(source, SourceFormat::MoodleXml, readMoodleXml(bytes, source.file));
    if (looksLikeXml(text)) {
        source.format = SourceFormat::Kvtml;
        return readKvtml(bytes, source.file);
    }
    if (looksLikeAnkiNotes(text)) {
        source.format = SourceFormat::AnkiNotes;
        AnkiNotes notes = readAnkiNotes(text, source.file);
        source.separator = notes.separator;
        return std::move(notes.records);
    }
    if (looksLikeGift(text))
        return questionsOf(source, SourceFormat::Gift, readGift(text, source.file));
    source.separator = detectSeparator(text);
    return splitDelimited(text, source.separator, source.file);
}

// Where a row's problem is: its line, or in a workbook its cell.
Finding rowFinding(const ImportSource &source, const ImportRow &row, std::size_t column,
                   Severity severity, const std::string &sentence)
{
    if (source.sheet.empty())
        return {source.file, row.line, severity, sentence};
    return {source.file, 0, severity,
            cellName(source.sheet, row.line, static_cast<int>(column) + 1) + ": " + sentence};
}

void addRows(ImportSource &source, std::vector<SourceRecord> records, const ImportOptions &options)
{
    std::erase_if(records, isBlankRow);
    std::optional<HeaderColumns> header;
    if (!records.empty() &&
        (source.format == SourceFormat::DelimitedText || source.format == SourceFormat::Workbook))
        header = HeaderColumns::namedBy(records.front());
    if (header)
        source.notes += (source.notes.empty() ? "" : "; ") + header->description();
    std::size_t clueColumn = header ? header->clueColumn() : 0;
    std::size_t answerColumn = header ? header->answerColumn() : 1;
    // The columns a header does not name are left out on purpose.
    bool extraColumnsSeen = header.has_value();
    const bool skipFirst = options.skipHeader || header;
    for (std::size_t index = skipFirst ? 1 : 0; index < records.size(); ++index) {
        SourceRecord &record = records[index];
        record.fields.resize(std::max({record.fields.size(), clueColumn + 1, answerColumn + 1}));
        ImportRow row{trimmed(record.fields[clueColumn]),
                      trimmed(header ? header->answerOf(record) : record.fields[answerColumn]),
                      record.line};
        if (options.swapColumns)
            std::swap(row.clue, row.answer);
        if (row.clue.empty() || row.answer.empty()) {
            const bool inClueColumn = row.clue.empty() != options.swapColumns;
            source.findings.push_back(rowFinding(
                source, row, inClueColumn ? clueColumn : answerColumn, Severity::Error,
                std::string("this row has no ") + (row.clue.empty() ? "clue" : "answer") +
                    (header ? " (in the columns its header names)"
                            : " (the clue goes in the first column and the answer in the "
                              "second)")));
            continue;
        }
        for (std::size_t extra = 2; extra < record.fields.size() && !extraColumnsSeen; ++extra) {
            if (trimmed(record.fields[extra]).empty())
                continue;
            extraColumnsSeen = true;
            source.findings.push_back(rowFinding(source, row, extra, Severity::Warning,
                                                 "this row has more than two columns; the "
                                                 "columns after the second are left out, here "
                                                 "and in every row"));
        }
        source.rows.push_back(std::move(row));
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

void addWorkbookRows(ImportSource &source, std::string_view bytes, const ImportOptions &options)
{
    WorkbookSheet sheet;
    try {
        sheet = readWorkbook(bytes, source.file);
    } catch (const RuntimeError &error) {
        // A cell the sheet cannot show (its sentence names it) is the content's fault.
        if (error.line() == 0)
            throw;
        source.findings.push_back({source.file, 0, Severity::Error, error.sentence()});
        return;
    }
    source.format = SourceFormat::Workbook;
    source.workbookKind = sheet.kind;
    source.sheet = sheet.name;
    if (sheet.sheetsWithCells > 1)
        source.notes = "the rows of its sheet \"" + sheet.name + "\", the first of " +
                       std::to_string(sheet.sheetsWithCells) + " sheets with cells";
    addRows(source, std::move(sheet.records), options);
}

} // namespace

ImportSource readImportSource(const std::filesystem::path &file, const ImportOptions &options)
{
    const RegularFileRead read = readRegularFile(file, kLargestSource);
    switch (read.refusal) {
    case RegularFileRead::Refusal::None:
        break;
    case RegularFileRead::Refusal::CannotOpen:
        throw RuntimeError::unreadable(file, "cannot open", std::strerror(read.error));
    case RegularFileRead::Refusal::CannotRead:
        throw RuntimeError::unreadable(file, "cannot read", std::strerror(read.error));
    case RegularFileRead::Refusal::NotRegular:
        throw RuntimeError::unreadable(file, "cannot import", "it is not a regular file");
    case RegularFileRead::Refusal::TooLarge:
        throw RuntimeError::unreadable(file, "cannot import",
                                       std::to_string(read.size) +
                                           " bytes is far more than a quiz of 1,000 rows");
    }
    return parseImportSource(read.bytes, file, options);
}

ImportSource parseImportSource(std::string_view bytes, const std::filesystem::path &file,
                               const ImportOptions &options)
{
    ImportSource source;
    source.file = file;
    if (looksLikeWorkbook(bytes)) {
        addWorkbookRows(source, bytes, options);
        return source;
    }
    if (looksBinary(bytes))
        throw RuntimeError::unreadable(file, "cannot import",
                                       "it is not text, nor a workbook or anything else this "
                                       "import reads");
    DecodedText decoded;
    try {
        decoded = decodeContentText(bytes, file);
    } catch (const RuntimeError &error) {
        throw RuntimeError::unreadable(file, "cannot import",
                                       "line " + std::to_string(error.line()) + ": " +
                                           error.sentence());
    }
    source.encoding = decoded.encoding;
    try {
        addRows(source, recordsOf(source, bytes, decoded.utf8), options);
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

} // namespace quorinth
