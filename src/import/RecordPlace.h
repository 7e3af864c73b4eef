// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/ImportSource.h"
#include "text/Message.h"

#include <cstddef>
#include <optional>
#include <string>

namespace quorinth
{

// The record of a source that a finding is about, and in a workbook the column of its cell.
struct RecordPlace {
    std::size_t record = 0; // in source.records
    std::optional<std::size_t> column;
};

// Where in source.records a finding about its file is: the record starting at the finding's line,
// in a vocabulary the entry the line is inside, in a workbook the row of the cell its sentence
// names ("Sheet1!B7: ..."). Nothing for a finding about the whole file or at a place no record
// read holds.
std::optional<RecordPlace> placeOf(const ImportSource &source, const Finding &finding);

// The record's number as she counts them in the program she made the file with.
int recordNumber(const SourceRecord &record);
// "row 12", "entry 3", "question 5": the record by that number.
Message recordName(const ImportSource &source, const SourceRecord &record);

} // namespace quorinth
