// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/ContentWriter.h"

#include "content/ContentFile.h"
#include "content/ContentSet.h"
#include "text/Ascii.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <array>

namespace quorinth
{

namespace
{

// Compares what the game reads with what was meant; reports the first text that differs.
class RoundTrip
{
public:
    RoundTrip(const std::filesystem::path &source, std::vector<Finding> &findings)
        : source_(source)
        , findings_(findings)
    {
    }

    bool names(const ContentFileText &file, const ImportedSet &set)
    {
        if (tooLargeToRead(file))
            return true;
        try {
            const std::vector<Field> read = namesOf(parse(file));
            for (std::size_t i = 0; i < set.names.size(); ++i) {
                if (i >= read.size() || read[i].text != set.names[i])
                    return refuse(
                        set.nameLines[i],
                        Message(QUORINTH_MESSAGE("quorinth::ContentWriter", "the name \"%1\""),
                                {set.names[i]}));
            }
            return read.size() == set.names.size() ||
                   refuse(set.nameLines.back(), Message(kTheNames));
        } catch (const RuntimeError &error) {
            return refuse(set.nameLines.front(), Message(kTheNames), error.sentenceMessage());
        }
    }

    bool pairs(const ContentFileText &file, const ImportedSet &set)
    {
        if (tooLargeToRead(file))
            return true;
        try {
            const std::vector<Pair> read = pairsOf(parse(file));
            for (std::size_t i = 0; i < set.pairs.size(); ++i) {
                const ImportRow &row = set.pairs[i];
                if (i >= read.size() || read[i].clue.text != row.clue ||
                    read[i].answer.text != row.answer)
                    return refuse(row.line,
                                  Message(QUORINTH_MESSAGE("quorinth::ContentWriter", "this row")));
            }
            return read.size() == set.pairs.size() ||
                   refuse(set.pairs.back().line, Message(kTheRows));
        } catch (const RuntimeError &error) {
            return refuse(set.pairs.front().line, Message(kTheRows), error.sentenceMessage());
        }
    }

private:
    // The game refuses such a file without reading it, and so does the check of the written
    // files, saying so: read back here, it would cost a few times its size for nothing.
    static bool tooLargeToRead(const ContentFileText &file)
    {
        return file.bytes.size() > kMaxContentFileBytes;
    }

    ContentFile parse(const ContentFileText &file) const
    {
        return parseContentFile(file.bytes, file.name);
    }

    bool refuse(int line, const Message &what, const Message &why = {})
    {
        findings_.push_back(findingOf(
            source_, line, Severity::Error,
            why.empty() ? Message(QUORINTH_MESSAGE("quorinth::ContentWriter",
                                                   "the game would not read %1 back exactly; "
                                                   "remove control characters such as Ctrl-Z"),
                                  {what})
                        : Message(QUORINTH_MESSAGE("quorinth::ContentWriter",
                                                   "the game would not read %1 back exactly (%2); "
                                                   "remove control characters such as Ctrl-Z"),
                                  {what, why})));
        return false;
    }

    static constexpr MessagePattern kTheNames =
        QUORINTH_MESSAGE("quorinth::ContentWriter", "the names");
    static constexpr MessagePattern kTheRows =
        QUORINTH_MESSAGE("quorinth::ContentWriter", "the rows");

    const std::filesystem::path &source_;
    std::vector<Finding> &findings_;
};

// Whether text is written in double quotes: when it holds a comma, a quote or a line end, or
// begins or ends with a blank.
bool needsQuotes(std::string_view text)
{
    // Not find_first_of, which looks for each of the four in turn at every character.
    return std::ranges::any_of(
               text, [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; }) ||
           (!text.empty() && (isBlank(text.front()) || isBlank(text.back())));
}

std::size_t fieldSize(std::string_view text)
{
    return text.size() +
           (needsQuotes(text) ? 2 + static_cast<std::size_t>(std::ranges::count(text, '"')) : 0);
}

// Appends text as one field of a content file, each quote inside quotes doubled.
void appendField(std::string &bytes, std::string_view text)
{
    if (!needsQuotes(text)) {
        bytes += text;
        return;
    }
    bytes += '"';
    for (std::size_t at = 0;;) {
        const std::size_t quote = text.find('"', at);
        bytes += text.substr(at, quote - at);
        if (quote == std::string_view::npos)
            break;
        bytes += "\"\"";
        at = quote + 1;
    }
    bytes += '"';
}

// A file's bytes are counted first and then written, so that a long text is not copied on the way.
std::string namesFileBytes(const ImportedSet &set)
{
    std::size_t size = 0;
    for (const std::string &name : set.names)
        size += fieldSize(name) + 1;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string &name : set.names) {
        appendField(bytes, name);
        bytes += '\n';
    }
    return bytes;
}

std::string pairsFileBytes(const ImportedSet &set)
{
    std::size_t size = 0;
    for (const ImportRow &row : set.pairs)
        size += fieldSize(row.clue) + 1 + fieldSize(row.answer) + 1;
    std::string bytes;
    bytes.reserve(size);
    for (const ImportRow &row : set.pairs) {
        appendField(bytes, row.clue);
        bytes += ',';
        appendField(bytes, row.answer);
        bytes += '\n';
    }
    return bytes;
}

} // namespace

std::vector<ContentFileText> contentFilesOf(const std::vector<ImportedSet> &sets,
                                            const std::filesystem::path &source,
                                            std::vector<Finding> &findings)
{
    std::vector<ContentFileText> files;
    RoundTrip roundTrip(source, findings);
    bool exact = true;
    for (std::size_t s = 0; s < sets.size() && s < kSetFiles.size(); ++s) {
        ContentFileText names{kSetFiles[s].names, namesFileBytes(sets[s])};
        ContentFileText pairs{kSetFiles[s].pairs, pairsFileBytes(sets[s])};
        exact = roundTrip.names(names, sets[s]) && roundTrip.pairs(pairs, sets[s]) && exact;
        files.push_back(std::move(names));
        files.push_back(std::move(pairs));
    }
    // Not a conditional expression, which would copy every file.
    if (!exact)
        return {};
    return files;
}

} // namespace quorinth
