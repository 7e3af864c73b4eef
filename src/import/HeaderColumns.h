// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "text/Message.h"

#include <optional>
#include <string>
#include <vector>

namespace quorinth
{

// The columns a header row names for the clue and the answer, as quiz tools' spreadsheet
// templates name them ("Question", "Term", "Definition", "Answer", "Correct answer",
// "Answer 1" ...). Names are matched without regard to case, blanks or punctuation.
class HeaderColumns
{
public:
    // The columns that header names, or nothing when it names no clue column and no answer
    // column (then the first two columns hold them, as without a header).
    static std::optional<HeaderColumns> namedBy(const SourceRecord &header);

    std::size_t clueColumn() const { return clue_; }
    std::size_t answerColumn() const { return answer_; }
    // The row's answer: the answer column's text, or, when that column holds the number of an
    // option column ("2", "Answer 2"; the first of "1,3"), that option's text.
    const std::string &answerOf(const SourceRecord &row) const;
    // "clues from column A "Question", answers from column F "Correct answer" (an option's
    // number, picking its text from "Answer 1" to "Answer 4")".
    const Message &description() const { return description_; }

private:
    std::size_t clue_ = 0;
    std::size_t answer_ = 0;
    std::vector<std::pair<int, std::size_t>> options_; // option number, its column
    Message description_;
};

} // namespace quorinth
