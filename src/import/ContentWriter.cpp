// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentWriter.h"

#include "ContentSet.h"
#include "RuntimeError.h"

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
        try {
            const std::vector<Field> read = namesOf(parse(file));
            for (std::size_t i = 0; i < set.names.size(); ++i) {
                if (i >= read.size() || read[i].text != set.names[i])
                    return refuse(set.nameLines[i], "the name \"" + set.names[i] + '"');
            }
            return read.size() == set.names.size() || refuse(set.nameLines.back(), "the names");
        } catch (const RuntimeError &error) {
            return refuse(set.nameLines.front(), "the names", error.sentence());
        }
    }

    bool pairs(const ContentFileText &file, const ImportedSet &set)
    {
        try {
            const std::vector<Pair> read = pairsOf(parse(file));
            for (std::size_t i = 0; i < set.pairs.size(); ++i) {
                const ImportRow &row = set.pairs[i];
                if (i >= read.size() || read[i].clue.text != row.clue ||
                    read[i].answer.text != row.answer)
                    return refuse(row.line, "this row");
            }
            return read.size() == set.pairs.size() || refuse(set.pairs.back().line, "the rows");
        } catch (const RuntimeError &error) {
            return refuse(set.pairs.front().line, "the rows", error.sentence());
        }
    }

private:
    ContentFile parse(const ContentFileText &file) const
    {
        return parseContentFile(file.bytes, file.name);
    }

    bool refuse(int line, const std::string &what, const std::string &why = {})
    {
        findings_.push_back({source_, line, Severity::Error,
                             "the game would not read " + what + " back exactly" +
                                 (why.empty() ? "" : " (" + why + ")") +
                                 "; remove control characters such as Ctrl-Z"});
        return false;
    }

    const std::filesystem::path &source_;
    std::vector<Finding> &findings_;
};

} // namespace

std::string contentField(std::string_view text)
{
    const bool needsQuotes = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                             (!text.empty() && (isBlank(text.front()) || isBlank(text.back())));
    if (!needsQuotes)
        return std::string(text);
    std::string field = "\"";
    for (const char c : text)
        field += c == '"' ? std::string("\"\"") : std::string(1, c);
    return field + '"';
}

std::vector<ContentFileText> contentFilesOf(const std::vector<ImportedSet> &sets,
                                            const std::filesystem::path &source,
                                            std::vector<Finding> &findings)
{
    std::vector<ContentFileText> files;
    RoundTrip roundTrip(source, findings);
    bool exact = true;
    for (std::size_t s = 0; s < sets.size() && s < kSetFiles.size(); ++s) {
        ContentFileText names{kSetFiles[s].names, {}};
        for (const std::string &name : sets[s].names)
            names.bytes += contentField(name) + '\n';
        ContentFileText pairs{kSetFiles[s].pairs, {}};
        for (const ImportRow &row : sets[s].pairs)
            pairs.bytes += contentField(row.clue) + ',' + contentField(row.answer) + '\n';
        exact = roundTrip.names(names, sets[s]) && roundTrip.pairs(pairs, sets[s]) && exact;
        files.push_back(std::move(names));
        files.push_back(std::move(pairs));
    }
    return exact ? files : std::vector<ContentFileText>{};
}

} // namespace quorinth
