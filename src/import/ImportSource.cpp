// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportSource.h"

#include "AnkiNotes.h"
#include "KvtmlReader.h"
#include "RegularFile.h"
#include "RuntimeError.h"

#include <cstring>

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

std::vector<SourceRecord> recordsOf(ImportSource &source, std::string_view bytes,
                                    const std::string &text)
{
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
    source.separator = detectSeparator(text);
    return splitDelimited(text, source.separator, source.file);
}

void addRows(ImportSource &source, std::vector<SourceRecord> records, const ImportOptions &options)
{
    bool headerSkipped = !options.skipHeader;
    bool extraColumnsSeen = false;
    for (SourceRecord &record : records) {
        if (isBlankRow(record))
            continue;
        if (!std::exchange(headerSkipped, true))
            continue;
        record.fields.resize(std::max<std::size_t>(record.fields.size(), 2));
        ImportRow row{trimmed(record.fields[0]), trimmed(record.fields[1]), record.line};
        if (options.swapColumns)
            std::swap(row.clue, row.answer);
        if (row.clue.empty() || row.answer.empty()) {
            source.findings.push_back(
                {source.file, row.line, Severity::Error,
                 std::string("this row has no ") + (row.clue.empty() ? "clue" : "answer") +
                     " (the clue goes in the first column and the answer in the second)"});
            continue;
        }
        for (std::size_t extra = 2; extra < record.fields.size() && !extraColumnsSeen; ++extra) {
            if (trimmed(record.fields[extra]).empty())
                continue;
            extraColumnsSeen = true;
            source.findings.push_back({source.file, row.line, Severity::Warning,
                                       "this row has more than two columns; the columns after "
                                       "the second are left out, here and in every row"});
        }
        source.rows.push_back(std::move(row));
    }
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
        throw RuntimeError::unreadable(file, "cannot import", notRegularFile(read.mode));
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
    DecodedText decoded;
    try {
        decoded = decodeContentText(bytes, file);
    } catch (const RuntimeError &error) {
        throw RuntimeError::unreadable(file, "cannot import",
                                       "line " + std::to_string(error.line()) + ": " +
                                           error.sentence());
    }
    if (decoded.utf8.find('\0') != std::string::npos)
        throw RuntimeError::unreadable(file, "cannot import",
                                       "it is not text (a spreadsheet must be saved as CSV or "
                                       "text first)");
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
    if (source.format == SourceFormat::Kvtml)
        return "a KDE vocabulary file (kvtml)";
    const char *encoding = source.encoding == TextEncoding::Utf8          ? "UTF-8"
                           : source.encoding == TextEncoding::Windows1252 ? "Windows-1252"
                                                                          : "UTF-16";
    const std::string separator = source.separator == '\t' ? "tabs"
                                  : source.separator == ' '
                                      ? "blanks"
                                      : std::string("'") + source.separator + "'";
    return std::string(source.format == SourceFormat::AnkiNotes ? "Anki notes" : "text") + " in " +
           encoding + ", separated by " + separator;
}

} // namespace quorinth
