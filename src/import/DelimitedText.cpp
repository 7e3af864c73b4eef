// SPDX-License-Identifier: GPL-3.0-or-later
#include "DelimitedText.h"

#include "RuntimeError.h"

#include <algorithm>
#include <array>

namespace quorinth
{

namespace
{

// Only CR and LF end a row here, so a CR LF pair is two line-end characters that consumeLineEnd
// takes together as one break.
bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Walks text once, with pos_ as the cursor and line_ as the source line it has reached, so each
// record carries the line its row starts on even when a quoted field spans several lines.
class DelimitedScanner
{
public:
    DelimitedScanner(std::string_view text, char separator, const std::filesystem::path &file,
                     int firstLine)
        : text_(text)
        , separator_(separator)
        , file_(file)
        , line_(firstLine)
    {
    }

    std::vector<SourceRecord> scan()
    {
        std::vector<SourceRecord> records;
        while (pos_ < text_.size()) {
            SourceRecord record{line_, {}};
            bool rowEnds = false;
            while (!rowEnds) {
                record.fields.push_back(field());
                // The separator is skipped only when another field follows it, so "a,b," ends with
                // an empty third field.
                rowEnds = pos_ >= text_.size() || text_[pos_] != separator_;
                if (!rowEnds)
                    ++pos_;
            }
            consumeLineEnd();
            records.push_back(std::move(record));
        }
        return records;
    }

private:
    // Any text after a closing quote is appended as it stands, up to the next separator or line
    // end: "\"a\"b" reads as "ab".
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
        // The loop starts by stepping past the opening quote, and line_ advances inside the quotes
        // so later records keep their true lines.
        for (++pos_; pos_ < text_.size(); ++pos_) {
            const char c = text_[pos_];
            if (c == '"') {
                // A quote not followed by another closes the field, and the cursor is left just
                // past it; a doubled quote skips the first and keeps the second as one literal
                // quote.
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
        // The error names the line where the quote opened, not the end of the text where the scan
        // ran out.
        throw RuntimeError(file_, openedOn,
                           "a double quote opens a field here but is never closed");
    }

    void consumeLineEnd()
    {
        if (pos_ >= text_.size())
            return;
        // Takes one CR, one LF or one CR LF pair, and counts it as a single line.
        if (text_[pos_++] == '\r' && pos_ < text_.size() && text_[pos_] == '\n')
            ++pos_;
        ++line_;
    }

    std::string_view text_;
    const char separator_;
    // Held by reference and read only for the error message, so the path must outlive the scanner;
    // splitDelimited builds and uses the scanner within one expression.
    const std::filesystem::path &file_;
    std::size_t pos_ = 0;
    int line_;
};

} // namespace

std::vector<SourceRecord> splitDelimited(std::string_view text, char separator,
                                         const std::filesystem::path &file, int firstLine)
{
    return DelimitedScanner(text, separator, file, firstLine).scan();
}

char detectSeparator(std::string_view text)
{
    // Candidates are tried in this order, and only a strictly higher count replaces the best, so
    // ties go to the earlier one. Because tab's count of at least 0 always beats -1, tab is
    // returned when no candidate splits any row. For "a;b,c\nd;e": tab 0, ';' 2, ',' 1, so ';'
    // wins.
    constexpr std::array kCandidates{'\t', ';', ','};
    char best = ',';
    long bestSplit = -1;
    for (const char candidate : kCandidates) {
        long split = 0;
        try {
            const std::vector<SourceRecord> records = splitDelimited(text, candidate, {});
            split = std::count_if(records.begin(), records.end(),
                                  [](const SourceRecord &r) { return r.fields.size() >= 2; });
        } catch (const RuntimeError &) {
            // Quotes that do not pair up under this separator: not the file's separator.
        }
        if (split > bestSplit) {
            best = candidate;
            bestSplit = split;
        }
    }
    return best;
}

} // namespace quorinth
