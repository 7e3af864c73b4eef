// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/AnkiNotes.h"

#include "formats/FunctionReader.h"
#include "formats/HtmlText.h"
#include "text/Ascii.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace quorinth
{

namespace
{

// Turns a "#separator:" value into its character. A name is matched in ASCII lower case, so "Tab"
// gives '\t'. Any other single character is taken as it is, so ";" gives ';'. Anything else gives
// nothing, and the caller then detects the separator.
std::optional<char> separatorNamed(std::string_view value)
{
    static const std::map<std::string, char> kNamed{{"tab", '\t'},      {"comma", ','},
                                                    {"semicolon", ';'}, {"space", ' '},
                                                    {"pipe", '|'},      {"colon", ':'}};
    if (const auto named = kNamed.find(asciiLowered(value)); named != kNamed.end())
        return named->second;
    if (value.size() == 1)
        return value.front();
    return std::nullopt;
}

// text without its "[sound:...]" references, taken out in place.
std::string withoutSoundReferences(std::string text)
{
    // Compacts in place. kept is where writing ends and at is where reading goes on. Each pass
    // copies the text before the next "[sound:" down to kept, then jumps past that reference's
    // ']'.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size();) {
        // The min turns npos into the end, so the last stretch after the final reference is copied
        // too.
        const std::size_t start = std::min(text.find("[sound:", at), text.size());
        if (kept != at)
            std::char_traits<char>::move(text.data() + kept, text.data() + at, start - at);
        kept += start - at;
        const std::size_t end = text.find(']', start);
        // A "[sound:" with no ']' drops everything from it to the end. For example,
        // "a[sound:x.mp3]b" becomes "ab".
        at = end == std::string::npos ? text.size() : end + 1;
    }
    text.resize(kept);
    return text;
}

// The column a "#... column:N" setting names, from 0; nothing for a number no file reaches.
std::optional<std::size_t> settingColumn(std::string_view value)
{
    std::size_t column = 0;
    // Only a whole decimal number from 1 up is accepted, so "3" gives column 2. "0", "x", "3a" and
    // a number too big for size_t give nothing.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), column);
    if (error != std::errc() || end != value.data() + value.size() || column == 0)
        return std::nullopt;
    return column - 1;
}

} // namespace

bool looksLikeAnkiNotes(std::string_view text)
{
    // Only Anki's own keys: a first clue such as "#1: the lightest element" stays a row.
    static const std::set<std::string, std::less<>> kKeys{
        "separator",       "html",     "tags column", "deck column", "guid column", "columns",
        "notetype column", "notetype", "deck",        "tags",        "if matches"};
    // Only the first line counts, up to its first CR or LF.
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    const std::size_t colon = firstLine.find(':');
    // The key is the text between '#' and the first colon, in ASCII lower case, so
    // "#Separator:tab" is a setting.
    return firstLine.starts_with('#') && colon != std::string_view::npos &&
           kKeys.contains(asciiLowered(firstLine.substr(1, colon - 1)));
}

char readAnkiNotes(std::string_view text, const std::filesystem::path &file, const RecordSink &sink)
{
    std::optional<char> separator;
    bool html = false;
    std::set<std::size_t> settingColumns; // from 0
    int line = 1;
    // Each pass eats one settings line. The loop stops at the first line that is not a known
    // "#key:" line, where the notes begin. A colon is sure to exist, because looksLikeAnkiNotes
    // found one.
    while (looksLikeAnkiNotes(text)) {
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view setting = text.substr(1, lineEnd - 1);
        const std::size_t colon = setting.find(':');
        const std::string key = asciiLowered(setting.substr(0, colon));
        const std::string_view value = setting.substr(colon + 1);
        // A later "#separator:" line overrides an earlier one. Other keys, such as "deck", are
        // passed over, except that any key ending in " column" with a valid number leaves that
        // column out.
        if (key == "separator")
            separator = separatorNamed(value);
        else if (key == "html")
            html = asciiLowered(value) == "true";
        else if (const auto column = settingColumn(value); key.ends_with(" column") && column)
            settingColumns.insert(*column);
        // Steps over one line end: CR LF, a lone CR or a lone LF.
        std::size_t next = lineEnd;
        if (next < text.size() && text[next] == '\r')
            ++next;
        if (next < text.size() && text[next] == '\n')
            ++next;
        text.remove_prefix(next);
        // line ends as the file line where the notes begin, so that splitDelimited can count lines
        // from there.
        ++line;
    }
    // detectSeparator runs in either case, as an argument, but its result is used only when no
    // valid "#separator:" was given. It sees only the text after the settings.
    const char chosen = separator.value_or(detectSeparator(text));
    int notes = 0;
    splitDelimited(
        text, chosen, file,
        [&](SourceRecord &&record) {
            // Notes are numbered from 1 in the order they arrive and keep their source line. Their
            // fields are rebuilt without the setting columns, which are counted from 0.
            SourceRecord noteFields{record.line, {}, {}, ++notes};
            for (std::size_t column = 0; column < record.fields.size(); ++column) {
                if (settingColumns.contains(column))
                    continue;
                std::string field = withoutSoundReferences(std::move(record.fields[column]));
                // Sound references are taken out before any HTML is flattened.
                noteFields.fields.push_back(html ? plainTextOfHtml(field) : std::move(field));
            }
            return sink(std::move(noteFields));
        },
        line);
    return chosen;
}

const FormatReader &ankiNotesReader()
{
    // Anki exports its notes as .txt.
    static const FunctionReader reader(
        {QUORINTH_TEXT("quorinth::FormatTable", "Anki notes"),
         {},
         {"txt"},
         {"text/plain"},
         FormatKind::Vocabulary,
         FormatInput::Text},
        [](const SourceInput &input) { return looksLikeAnkiNotes(input.text); },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            // The description is set after reading, from the separator actually used.
            const char separator = readAnkiNotes(input.text, input.file, sink);
            table.description =
                describeDelimited(Message(QUORINTH_MESSAGE("quorinth::AnkiNotes", "Anki notes")),
                                  input.encoding, separator);
        });
    return reader;
}

} // namespace quorinth
