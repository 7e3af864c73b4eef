// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportSource.h"

#include "AnkiNotes.h"
#include "KvtmlReader.h"
#include "QuizState.h"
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

// Keeps the rows of a source, at most as many as two sets hold: any more and the import is refused
// anyway, so the rest of a huge file is not read.
class RowCollector
{
public:
    RowCollector(ImportSource &source, const ImportOptions &options)
        : source_(source)
        , options_(options)
    {
    }

    // False once the source holds too many rows.
    bool add(SourceRecord &&record)
    {
        if (isBlankRow(record) || !std::exchange(headerSkipped_, true))
            return true;
        if (++rowCount_ > kMostRows) {
            source_.findings.push_back(
                {source_.file, record.line, Severity::Error,
                 "more than " + std::to_string(kMostRows) + " rows, more than two sets of " +
                     std::to_string(kMaxPairs) + " pairs hold; the rest is not read"});
            return false;
        }
        record.fields.resize(std::max<std::size_t>(record.fields.size(), 2));
        ImportRow row{trimmed(record.fields[0]), trimmed(record.fields[1]), record.line};
        if (options_.swapColumns)
            std::swap(row.clue, row.answer);
        if (row.clue.empty() || row.answer.empty()) {
            source_.findings.push_back(
                {source_.file, row.line, Severity::Error,
                 std::string("this row has no ") + (row.clue.empty() ? "clue" : "answer") +
                     " (the clue goes in the first column and the answer in the second)"});
            return true;
        }
        for (std::size_t extra = 2; extra < record.fields.size() && !extraColumnsSeen_; ++extra) {
            if (trimmed(record.fields[extra]).empty())
                continue;
            extraColumnsSeen_ = true;
            source_.findings.push_back({source_.file, row.line, Severity::Warning,
                                        "this row has more than two columns; the columns after "
                                        "the second are left out, here and in every row"});
        }
        source_.rows.push_back(std::move(row));
        return true;
    }

private:
    static constexpr int kMostRows = 2 * kMaxPairs;

    ImportSource &source_;
    const ImportOptions &options_;
    bool headerSkipped_ = !options_.skipHeader;
    bool extraColumnsSeen_ = false;
    int rowCount_ = 0;
};

void readRows(ImportSource &source, std::string_view bytes, const std::string &text,
              const ImportOptions &options)
{
    RowCollector collector(source, options);
    const RecordSink sink = [&collector](SourceRecord &&record) {
        return collector.add(std::move(record));
    };
    if (looksLikeXml(text)) {
        source.format = SourceFormat::Kvtml;
        readKvtml(bytes, source.file, source.findings, sink);
    } else if (looksLikeAnkiNotes(text)) {
        source.format = SourceFormat::AnkiNotes;
        source.separator = readAnkiNotes(text, source.file, sink);
    } else {
        source.separator = detectSeparator(text);
        splitDelimited(text, source.separator, source.file, sink);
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
