// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/DelimitedText.h"

#include "formats/FunctionReader.h"
#include "text/RuntimeError.h"

#include <array>

namespace quorinth
{

namespace
{

// Far more columns than a file of clues has, few enough that a row of nothing but separators
// costs no memory to speak of.
constexpr std::size_t kKeptFields = 256;
// The rows that tell the separator: more than a quiz has, few enough to look at in no time.
constexpr long kSampledRows = 2000;

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

class DelimitedScanner
{
public:
    DelimitedScanner(std::string_view text, char separator, const std::filesystem::path &file,
                     int firstLine)
        : text_(text)
        , separator_(separator)
        , file_(file)
        , line_(firstLine)
        , row_(firstLine)
    {
    }

    void scan(const RecordSink &sink)
    {
        bool wanted = true;
        while (wanted && pos_ < text_.size()) {
            if (isLineEnd(text_[pos_])) {
                consumeLineEnd();
                continue;
            }
            SourceRecord record{line_, {}, {}, row_};
            bool rowEnds = false;
            while (!rowEnds) {
                std::string text = field();
                if (record.fields.size() < kKeptFields)
                    record.fields.push_back(std::move(text));
                rowEnds = pos_ >= text_.size() || text_[pos_] != separator_;
                if (!rowEnds)
                    ++pos_;
            }
            consumeLineEnd();
            wanted = sink(std::move(record));
        }
    }

private:
    std::string field()
    {
        std::string text;
        if (pos_ < text_.size() && text_[pos_] == '"')
            text = quoted();
        while (pos_ < text_.size() && text_[pos_] != separator_ && !isLineEnd(text_[pos_]))
            text += text_[pos_++];
        return text;
    }

    std::string quoted()
    {
        const int openedOn = line_;
        std::string text;
        for (++pos_; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c == '"') {
                if (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '"') {
                    ++pos_;
                    return text;
                }
                ++pos_;
            } else if (c == '\n' ||
                       (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'))) {
                ++line_;
            }
            text += c;
        }
        throw RuntimeError(
            file_, openedOn,
            Message(QUORINTH_MESSAGE("quorinth::DelimitedText",
                                     "a double quote opens a field here but is never closed")));
    }

    void consumeLineEnd()
    {
        if (pos_ >= text_.size())
            return;
        if (text_[pos_++] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        ++line_;
        ++row_;
    }

    std::string_view text_;
    const char separator_;
    const std::filesystem::path &file_;
    std::size_t pos_ = 0;
    int line_;
    int row_; // as a spreadsheet shows it: line ends inside a quoted cell start no row
};

} // namespace

void splitDelimited(std::string_view text, char separator, const std::filesystem::path &file,
                    const RecordSink &sink, int firstLine)
{
    DelimitedScanner(text, separator, file, firstLine).scan(sink);
}

char detectSeparator(std::string_view text)
{
    constexpr std::array kCandidates{'\t', ';', ','};
    char best = ',';
    long bestSplit = -1;
    for (const char candidate : kCandidates) {
        long split = 0;
        long sampled = 0;
        try {
            splitDelimited(text, candidate, {}, [&](SourceRecord &&record) {
                split += record.fields.size() >= 2 ? 1 : 0;
                return ++sampled < kSampledRows;
            });
        } catch (const RuntimeError &) {
            // A quote never closed: the rows before it still tell the separator, so that the
            // quote, not the separator, is what gets reported.
        }
        if (split > bestSplit) {
            best = candidate;
            bestSplit = split;
        }
    }
    return best;
}

Message describeDelimited(const Message &what, TextEncoding encoding, char separator)
{
    const char *encodingName = encoding == TextEncoding::Utf8          ? "UTF-8"
                               : encoding == TextEncoding::Windows1252 ? "Windows-1252"
                                                                       : "UTF-16";
    const Message separatorName =
        separator == '\t'  ? Message(QUORINTH_MESSAGE("quorinth::DelimitedText", "tabs"))
        : separator == ' ' ? Message(QUORINTH_MESSAGE("quorinth::DelimitedText", "blanks"))
                           : Message(std::string("'") + separator + "'");
    return Message(QUORINTH_MESSAGE("quorinth::DelimitedText", "%1 in %2, separated by %3"),
                   {what, encodingName, separatorName});
}

const FormatReader &delimitedTextReader()
{
    // Any text is delimited text, of one column at least: it comes last in the table, and a .txt
    // file is no list by its name alone.
    static const FunctionReader reader(
        {QUORINTH_TEXT("quorinth::FormatTable", "spreadsheet text (CSV)"),
         {"csv", "tsv", "tab"},
         {},
         {"text/csv", "text/tab-separated-values"},
         FormatKind::Sheet,
         FormatInput::Text},
        [](const SourceInput &) { return true; },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            const char separator = detectSeparator(input.text);
            table.description =
                describeDelimited(Message(QUORINTH_MESSAGE("quorinth::DelimitedText", "text")),
                                  input.encoding, separator);
            splitDelimited(input.text, separator, input.file, sink);
        });
    return reader;
}

} // namespace quorinth
