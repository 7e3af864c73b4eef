// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "lists/RememberedChoices.h"

#include "lists/CachedImport.h"
#include "text/RegularFile.h"

#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include <unistd.h>

namespace quorinth
{

namespace
{

// Far more than the titles of the widest sheet take; a larger file was not written here.
constexpr std::uintmax_t kLargestChoicesFile = 16 << 10;

// The choices sit beside the cache folder, as "NAME-HASH.choices", and not inside it, so
// putInPlace replacing the folder leaves them as they are.
std::filesystem::path choicesPath(const std::filesystem::path &file,
                                  const std::filesystem::path &root)
{
    return cacheFolderOf(file, root).string() + ".choices";
}

// A title cell on one line: backslashes and line ends escaped.
std::string escaped(const std::string &cell)
{
    // Each cell must fit on one "title=" line. A title "a\b", with a line break after it, is
    // written as "a\\b\n", and the backslash is doubled so that unescaped can tell it from an
    // escape.
    std::string text;
    for (const char c : cell)
        text += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    return text;
}

std::optional<std::string> unescaped(std::string_view text)
{
    std::string cell;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\\') {
            cell += text[at];
            continue;
        }
        // A lone backslash at the end is not something escaped writes, so the whole file is
        // refused.
        if (++at == text.size())
            return std::nullopt;
        switch (text[at]) {
        case '\\':
            cell += '\\';
            break;
        case 'n':
            cell += '\n';
            break;
        case 'r':
            cell += '\r';
            break;
        // Any escape other than the three that escaped writes also refuses the file.
        default:
            return std::nullopt;
        }
    }
    return cell;
}

std::optional<std::size_t> number(std::string_view text)
{
    std::size_t value = 0;
    // from_chars accepts only digits, with no sign or spaces, and it fails on an empty value and
    // on one too large for size_t. The end check refuses trailing text such as "3x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool isFindingKey(std::string_view text)
{
    // The form findingKey gives: exactly 16 lowercase hex digits.
    return text.size() == 16 && std::ranges::all_of(text, [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string textOf(const RememberedChoices &choices)
{
    // Without chosen columns, the default ColumnChoice is written.
    const ColumnChoice columns = choices.options.columns.value_or(ColumnChoice{});
    // wrongoptions is written inverted: 1 when noWrongOptions is false.
    std::string text = "titles=" + std::string(choices.options.skipHeader ? "1" : "0") +
                       "\nclue=" + std::to_string(columns.clue) +
                       "\nanswer=" + std::to_string(columns.answer) +
                       "\nswap=" + std::string(choices.options.swapColumns ? "1" : "0") +
                       "\nwidth=" + std::to_string(choices.width) +
                       "\nwrongoptions=" + (choices.options.noWrongOptions ? "0" : "1") + '\n';
    for (const std::string &cell : choices.titleCells)
        text += "title=" + escaped(cell) + '\n';
    for (const std::string &key : choices.seenFindings)
        text += "seen=" + key + '\n';
    return text;
}

// The choices text holds, if it is whole and every number fits the table it was made for.
std::optional<RememberedChoices> choicesOfText(std::string_view text)
{
    // titles, clue, answer and width must each appear in the file. A missing key, or a value
    // number refused, leaves them empty, and the check below then refuses the file.
    std::optional<std::size_t> titles, clue, answer, width;
    // A file written before wrong options filled boards has none: they fill it, as for any file.
    std::optional<std::size_t> wrongOptions = 1;
    // Absent from the choices of earlier versions, which had none.
    std::optional<std::size_t> swap = 0;
    RememberedChoices choices;
    // Every line must end in '\n'; a last line without one means the file was cut short, and it is
    // refused.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        // A repeated key keeps its last value, title and seen lines add up in order, and unknown
        // keys are skipped.
        if (key == "title") {
            std::optional<std::string> cell = unescaped(value);
            if (!cell)
                return std::nullopt;
            choices.titleCells.push_back(std::move(*cell));
        } else if (key == "titles") {
            titles = number(value);
        } else if (key == "clue") {
            clue = number(value);
        } else if (key == "answer") {
            answer = number(value);
        } else if (key == "width") {
            width = number(value);
        } else if (key == "wrongoptions") {
            wrongOptions = number(value);
        } else if (key == "swap") {
            swap = number(value);
        } else if (key == "seen") {
            // choicesOf never writes more than kMostSeenFindings keys, so a file with more of them
            // is refused.
            if (!isFindingKey(value) || choices.seenFindings.size() == kMostSeenFindings)
                return std::nullopt;
            choices.seenFindings.emplace_back(value);
        }
    }
    // Example: width=2 with clue=0 and answer=1 passes. clue=2 fails, since it is not below the
    // width, and clue=answer=0 fails, since the two are equal.
    if (!titles || *titles > 1 || !clue || !answer || !swap || *swap > 1 || !width ||
        *width > kMostColumns || *clue >= *width || *answer >= *width || *clue == *answer ||
        choices.titleCells.size() > *width || !wrongOptions || *wrongOptions > 1)
        return std::nullopt;
    choices.options.noWrongOptions = *wrongOptions == 0;
    choices.options.skipHeader = *titles == 1;
    // Both flags come from one value, so exactly one of them is true.
    choices.options.noHeader = *titles == 0;
    choices.options.swapColumns = *swap == 1;
    choices.options.columns = ColumnChoice{*clue, *answer};
    choices.width = *width;
    return choices;
}

} // namespace

RememberedChoices choicesOf(const ImportPreview &preview, const ImportOptions &options)
{
    // The width starts at 0 and becomes the widest of the records measured.
    RememberedChoices choices{options, {}, 0, {}};
    const ImportSource &source = preview.source;
    std::size_t seen = 0;
    for (const SourceRecord &record : source.records) {
        // Empty records are skipped without being counted, and only the first kFirstRecords
        // non-empty ones are measured.
        if (record.fields.empty())
            continue;
        if (++seen > kFirstRecords)
            break;
        choices.width = std::max(choices.width, record.fields.size());
        // The title cells are those of the record on the preview's title line, and only when the
        // source has titles.
        if (source.titles && record.line == source.titleLine)
            choices.titleCells = record.fields;
    }
    // Past kMostSeenFindings, later findings are not remembered, so they count as new in
    // changeSinceMessage.
    for (const Finding &finding : preview.findings)
        if (choices.seenFindings.size() < kMostSeenFindings)
            choices.seenFindings.push_back(findingKey(finding));
    return choices;
}

std::string findingKey(const Finding &finding)
{
    // The file is left out of the key, so a finding keeps its key whether it names the incoming
    // folder, the cache folder or the source.
    const std::string text = std::to_string(static_cast<int>(finding.severity)) + ' ' +
                             std::to_string(finding.line) + ' ' + finding.sentence;
    // Only the first 16 hex digits of the hash are kept, the form isFindingKey accepts.
    return QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
        .toHex()
        .left(16)
        .toStdString();
}

std::optional<RememberedChoices> rememberedChoices(const std::filesystem::path &file,
                                                   const std::filesystem::path &root)
{
    // Without a cache root nothing was ever remembered.
    if (root.empty())
        return std::nullopt;
    // Anything else in its place, a link, a named pipe or a huge file, is not what was written.
    const RegularFileRead read =
        readRegularFile(choicesPath(file, root), kLargestChoicesFile, LastLink::Refuse);
    // Any refusal, a missing file included, means there are no remembered choices.
    if (read.refusal != RegularFileRead::Refusal::None)
        return std::nullopt;
    return choicesOfText(read.bytes);
}

void rememberChoices(const std::filesystem::path &file, const std::filesystem::path &root,
                     const RememberedChoices &choices)
{
    if (root.empty())
        return;
    const std::filesystem::path path = choicesPath(file, root);
    const std::string text = textOf(choices);
    std::error_code ignored;
    // A text too large would be refused when read back, so the earlier file is removed instead,
    // and no choices out of date are used.
    if (text.size() > kLargestChoicesFile) {
        std::filesystem::remove(path, ignored);
        return;
    }
    // Written beside it and renamed over it: a link in its place is replaced, never followed.
    std::filesystem::create_directories(root, ignored);
    std::string temporary = path.string() + ".XXXXXX";
    // mkstemp makes a file of its own name, opened, so two writers never share the temporary.
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0)
        return;
    // A short write counts as a failure.
    const bool written =
        write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // On any failure the temporary is removed and the earlier choices file stays as it was.
    if (close(descriptor) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0)
        std::filesystem::remove(temporary, ignored);
}

} // namespace quorinth
