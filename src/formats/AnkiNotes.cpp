// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/AnkiNotes.h"

#include "formats/FunctionReader.h"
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

std::string utf8Of(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1).toStdString();
}

// The text of an entity such as "amp" or "#233", or nothing for one this reader does not know.
std::optional<std::string> entityText(std::string_view name)
{
    static const std::map<std::string, std::string, std::less<>> kNamed{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    if (const auto named = kNamed.find(name); named != kNamed.end())
        return named->second;
    if (name.size() < 2 || name.front() != '#')
        return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits(name.substr(hex ? 2 : 1));
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
            std::string::npos)
        return std::nullopt;
    const auto codePoint = static_cast<char32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
    return codePoint == 0 || codePoint > 0x10FFFF ? std::nullopt : std::optional(utf8Of(codePoint));
}

bool breaksLine(std::string_view tag)
{
    static const std::set<std::string, std::less<>> kBreaking{"br", "div", "p", "li", "tr", "td"};
    const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/>"));
    // None is longer than "div": a long name is not copied to be lowered.
    return name.size() <= 3 && kBreaking.contains(asciiLowered(name));
}

// The text plainTextOfHtml shows, written a character at a time as the HTML is read: each
// non-breaking space a blank, runs of blanks one blank, none at either end.
class ShownText
{
public:
    explicit ShownText(std::size_t longest) { text_.reserve(longest); }

    void put(std::string_view characters)
    {
        for (const char c : characters)
            put(c);
    }

    void put(char c)
    {
        // The first byte of a non-breaking space waits for the second, which may follow a tag.
        if (std::exchange(afterC2_, false)) {
            if (c == '\xA0') {
                putCollapsed(' ');
                return;
            }
            putCollapsed('\xC2');
        }
        if (c == '\xC2')
            afterC2_ = true;
        else
            putCollapsed(c);
    }

    std::string finish() &&
    {
        if (afterC2_)
            putCollapsed('\xC2');
        if (!text_.empty() && text_.back() == ' ')
            text_.pop_back();
        return std::move(text_);
    }

private:
    void putCollapsed(char c)
    {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            text_ += c;
        else if (!text_.empty() && text_.back() != ' ')
            text_ += ' ';
    }

    std::string text_;
    bool afterC2_ = false;
};

// text without its "[sound:...]" references, taken out in place.
std::string withoutSoundReferences(std::string text)
{
    std::size_t kept = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = std::min(text.find("[sound:", at), text.size());
        if (kept != at)
            std::char_traits<char>::move(text.data() + kept, text.data() + at, start - at);
        kept += start - at;
        const std::size_t end = text.find(']', start);
        at = end == std::string::npos ? text.size() : end + 1;
    }
    text.resize(kept);
    return text;
}

// The column a "#... column:N" setting names, from 0; nothing for a number no file reaches.
std::optional<std::size_t> settingColumn(std::string_view value)
{
    std::size_t column = 0;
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
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    const std::size_t colon = firstLine.find(':');
    return firstLine.starts_with('#') && colon != std::string_view::npos &&
           kKeys.contains(asciiLowered(firstLine.substr(1, colon - 1)));
}

std::string plainTextOfHtml(std::string_view html)
{
    // No tag or entity shows more than it takes.
    ShownText text(html.size());
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos)
                break;
            const std::string_view tag = html.substr(i + 1, end - i - 1);
            if (breaksLine(tag.starts_with('/') ? tag.substr(1) : tag))
                text.put(' ');
            i = end;
            continue;
        }
        if (html[i] == '&') {
            // Only as far as the longest entity: a search to the end for each '&' is quadratic.
            const std::size_t end = html.substr(i, 11).find(';');
            if (end != std::string_view::npos) {
                if (const auto entity = entityText(html.substr(i + 1, end - 1))) {
                    text.put(*entity);
                    i += end;
                    continue;
                }
            }
        }
        text.put(html[i]);
    }
    return std::move(text).finish();
}

char readAnkiNotes(std::string_view text, const std::filesystem::path &file, const RecordSink &sink)
{
    std::optional<char> separator;
    bool html = false;
    std::set<std::size_t> settingColumns; // from 0
    int line = 1;
    while (looksLikeAnkiNotes(text)) {
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view setting = text.substr(1, lineEnd - 1);
        const std::size_t colon = setting.find(':');
        const std::string key = asciiLowered(setting.substr(0, colon));
        const std::string_view value = setting.substr(colon + 1);
        if (key == "separator")
            separator = separatorNamed(value);
        else if (key == "html")
            html = asciiLowered(value) == "true";
        else if (const auto column = settingColumn(value); key.ends_with(" column") && column)
            settingColumns.insert(*column);
        std::size_t next = lineEnd;
        if (next < text.size() && text[next] == '\r')
            ++next;
        if (next < text.size() && text[next] == '\n')
            ++next;
        text.remove_prefix(next);
        ++line;
    }
    const char chosen = separator.value_or(detectSeparator(text));
    splitDelimited(
        text, chosen, file,
        [&](SourceRecord &&record) {
            SourceRecord noteFields{record.line, {}};
            for (std::size_t column = 0; column < record.fields.size(); ++column) {
                if (settingColumns.contains(column))
                    continue;
                std::string field = withoutSoundReferences(std::move(record.fields[column]));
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
        {"Anki notes", {}, {"txt"}, {"text/plain"}, FormatKind::Vocabulary, FormatInput::Text},
        [](const SourceInput &input) { return looksLikeAnkiNotes(input.text); },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            const char separator = readAnkiNotes(input.text, input.file, sink);
            table.description = describeDelimited("Anki notes", input.encoding, separator);
        });
    return reader;
}

} // namespace quorinth
