// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/RecordPlace.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace quorinth
{

namespace
{

// The first record at line (a matching question's pairs share theirs) or, in a vocabulary, the
// entry whose element the line is inside.
std::optional<std::size_t> recordAtLine(const ImportSource &source, int line)
{
    const auto records = source.records.begin();
    // lower_bound needs source.records sorted by line; it finds the first record whose line is not
    // below the one sought, so of records sharing a line it returns the first.
    auto record = std::ranges::lower_bound(source.records, line, {}, &SourceRecord::line);
    if (record != source.records.end() && record->line == line)
        return static_cast<std::size_t>(record - records);
    if (record == records || source.kind != FormatKind::Vocabulary)
        return std::nullopt;
    return static_cast<std::size_t>(std::prev(record) - records);
}

// The number text starts with.
std::optional<int> leadingNumber(std::string_view text)
{
    int number = 0;
    // from_chars stops at the first character that is not a digit, so "7: cannot read" gives 7;
    // text that starts with no number, or one too large for int, gives nothing.
    const auto [past, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return std::nullopt;
    return number;
}

} // namespace

std::optional<RecordPlace> placeOf(const ImportSource &source, const Finding &finding)
{
    if (finding.file != source.file)
        return std::nullopt;
    // Without a sheet, the finding's line is matched against the records' lines directly.
    if (source.sheet.empty()) {
        if (finding.aboutWholeFile())
            return std::nullopt;
        if (const auto record = recordAtLine(source, finding.line))
            return RecordPlace{*record, std::nullopt};
        return std::nullopt;
    }
    // A workbook's findings name their cell ("Sheet1!B7: ") or their row ("Sheet1 row 7: ").
    const std::string_view sentence = finding.sentence;
    if (!sentence.starts_with(source.sheet))
        return std::nullopt;
    // The sheet name is matched only as a prefix: "Sheet10!B7" against sheet "Sheet1" leaves
    // "0!B7", which fits neither form below and gives nothing.
    std::string_view rest = sentence.substr(source.sheet.size());
    std::optional<std::size_t> column;
    if (rest.starts_with('!')) {
        rest.remove_prefix(1);
        std::size_t letters = 0;
        std::size_t counted = 0;
        // Up to three capital letters are read in base 26 with A as 1: "B" counts 2 and gives
        // column 1 (from 0), "AA" counts 27 and gives column 26.
        for (; letters < rest.size() && letters < 3 && rest[letters] >= 'A' && rest[letters] <= 'Z';
             ++letters)
            counted = counted * 26 + static_cast<std::size_t>(rest[letters] - 'A' + 1);
        if (letters == 0)
            return std::nullopt;
        column = counted - 1;
        rest.remove_prefix(letters);
    } else if (constexpr std::string_view kRow = " row "; rest.starts_with(kRow)) {
        rest.remove_prefix(kRow.size());
    } else {
        return std::nullopt;
    }
    // In a workbook a record's line is its row number, so the number after the letters or after "
    // row " is looked up as a line.
    const std::optional<int> row = leadingNumber(rest);
    const std::optional<std::size_t> record = row ? recordAtLine(source, *row) : std::nullopt;
    if (!record)
        return std::nullopt;
    return RecordPlace{*record, column};
}

int recordNumber(const SourceRecord &record)
{
    // A positive number of the record's own wins; otherwise its line stands for it.
    return record.number > 0 ? record.number : record.line;
}

Message recordName(const ImportSource &source, const SourceRecord &record)
{
    return Message(source.kind == FormatKind::Vocabulary
                       ? QUORINTH_MESSAGE("quorinth::RecordPlace", "entry %1")
                   : source.kind == FormatKind::QuestionBank
                       ? QUORINTH_MESSAGE("quorinth::RecordPlace", "question %1")
                       : QUORINTH_MESSAGE("quorinth::RecordPlace", "row %1"),
                   {std::to_string(recordNumber(record))});
}

} // namespace quorinth
