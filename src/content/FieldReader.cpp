// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/FieldReader.h"

#include "text/Ascii.h"
#include "text/RuntimeError.h"

namespace quorinth
{

namespace
{

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Walks text once, never going back: pos_ is the read position and line_ the 1-based line at pos_,
// which only consumeLineEnd advances.
class FieldScanner
{
public:
    // file_ is a reference, so the path must outlive the scanner, as it does within splitFields.
    FieldScanner(std::string_view text, const std::filesystem::path &file, std::size_t fieldLimit)
        : text_(text)
        , file_(file)
        , fieldLimit_(fieldLimit)
    {
    }

    std::vector<Field> scan()
    {
        std::vector<Field> fields;
        bool fieldOwed = false; // a comma was just consumed, so a field follows it, if only empty
        while (true) {
            skipBlanks();
            if (atEnd()) {
                // Only a comma owes a field: "a," gives "a" and an empty field, while "a" followed
                // by a line end gives "a" alone.
                if (fieldOwed)
                    fields.push_back({"", line_});
                return fields;
            }
            // The line is taken before reading, so a quoted field over several lines reports the
            // line it starts on.
            const int line = line_;
            std::string fieldText;
            FieldForm form = FieldForm::Plain;
            if (peek() == '"') {
                fieldText = quoted();
                skipBlanks();
                // Blanks after the closing quote are skipped first: with only blanks before a
                // comma, the field is Quoted; with "x" next, it is QuotedThenText and x starts the
                // next field.
                form = atEnd() || peek() == ',' || isLineEnd(peek()) ? FieldForm::Quoted
                                                                     : FieldForm::QuotedThenText;
            } else {
                fieldText = unquoted();
            }
            // When no comma or line end comes next, which happens only after a closing quote,
            // nothing is consumed and the next pass of the loop reads from there.
            fieldOwed = consumeDelimiter() == ',';
            fields.push_back({std::move(fieldText), line, form});
            // With fieldLimit 1000 the scan stops holding 1001 fields, so text after them, an
            // unclosed quote there included, is never read.
            if (fields.size() > fieldLimit_)
                return fields;
        }
    }

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }

    void skipBlanks()
    {
        while (!atEnd() && isBlank(peek()))
            ++pos_;
    }

    // Consumes a comma or one line end, if one comes next, and says which it was (0 for none).
    char consumeDelimiter()
    {
        if (atEnd())
            return 0;
        const char c = peek();
        if (c == ',') {
            ++pos_;
            return ',';
        }
        if (isLineEnd(c)) {
            consumeLineEnd();
            return '\n';
        }
        return 0;
    }

    void consumeLineEnd()
    {
        // CR LF is one line end; a lone CR or a lone LF also counts once.
        if (text_[pos_++] == '\r' && !atEnd() && peek() == '\n')
            ++pos_;
        ++line_;
    }

    std::string unquoted()
    {
        const std::size_t start = pos_;
        while (!atEnd() && peek() != ',' && !isLineEnd(peek()))
            ++pos_;
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1]))
            --end;
        return std::string(text_.substr(start, end - start));
    }

    std::string quoted()
    {
        const int openedOn = line_;
        ++pos_;
        std::string field;
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                ++pos_;
                // Two quotes in a row stand for one and reading goes on; a single quote closes the
                // field with pos_ just past it.
                if (atEnd() || peek() != '"')
                    return field;
                field += '"';
                ++pos_;
            } else if (isLineEnd(c)) {
                const std::size_t start = pos_;
                consumeLineEnd();
                // Line ends inside quotes are kept byte for byte and still counted, so fields
                // after them report the right line.
                field += text_.substr(start, pos_ - start);
            } else {
                field += c;
                ++pos_;
            }
        }
        throw RuntimeError(
            file_, openedOn,
            Message(QUORINTH_MESSAGE("quorinth::FieldReader",
                                     "a double quote opens a field here but is never closed")));
    }

    std::string_view text_;
    const std::filesystem::path &file_;
    const std::size_t fieldLimit_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

} // namespace

std::vector<Field> splitFields(std::string_view text, const std::filesystem::path &file,
                               std::size_t fieldLimit)
{
    return FieldScanner(text, file, fieldLimit).scan();
}

} // namespace quorinth
