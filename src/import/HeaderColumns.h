// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "text/Message.h"

#include <optional>
#include <string>

namespace quorinth
{

// The columns a header row names for the clue and the answer, as quiz tools' spreadsheet
// templates name them ("Question", "Question Text", "Term", "Definition", "Answer", "Correct
// answer(s)", "Right answer", "Q" and "A" ...). A title counts by its first words: its capitals,
// accents and punctuation, its line breaks, what brackets hold and a " - max 75 characters" after
// a dash are passed over, and up to three more words may follow ("Question text here"). A title
// that numbers the rows ("Question #") and the option columns ("Answer 1") are neither. Of two
// titles of a kind, one that is nothing more wins, then the one earlier in the lists of titles.
class HeaderColumns
{
public:
    // The columns that header names, or nothing when it names no clue column and no answer
    // column (then the first two columns hold them, as without a header).
    static std::optional<HeaderColumns> namedBy(const SourceRecord &header);

    std::size_t clueColumn() const { return clue_; }
    std::size_t answerColumn() const { return answer_; }
    // "clues from column A "Question", answers from column F "Correct answer" (by the number,
    // letter or text of an option in columns B "Answer 1" to E "Answer 4")".
    const Message &description() const { return description_; }

private:
    std::size_t clue_ = 0;
    std::size_t answer_ = 0;
    Message description_;
};

} // namespace quorinth
