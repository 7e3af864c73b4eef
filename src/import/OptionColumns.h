// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "import/ImportSource.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorinth
{

// What a correct-answer cell of a multiple-choice row names among its options.
struct OptionChoice {
    std::string answer; // the option's text, or the cell as it stands when it names none
    std::vector<WrongOption> wrongOptions;
    bool severalNamed = false; // "2,4": the first is the answer
    int missingOption = 0;     // the number of an option the row leaves empty or lacks
    // The cell is the number of one option and the text of another ("3" over options "2", "3",
    // "4"): it is taken as the number.
    bool numberReadsAsText = false;
};

// The option columns of a quiz template, as its titles name them: "Answer 1" to "Answer 4",
// "Option A", "Choice 2", "Réponse 3", a number alone, or letters alone ("A" to "D", two or more:
// "A" alone is the answer of "Q,A"). The first column of each number counts.
class OptionColumns
{
public:
    static OptionColumns namedBy(const SourceRecord &titles);

    bool empty() const { return columns_.empty(); }
    bool holds(std::size_t column) const;
    // The first and last option columns, in the sheet's order; only when not empty.
    std::pair<std::size_t, std::size_t> span() const;

    // The answer that row's cell in answerColumn names: by an option's number ("2", "Answer 2",
    // the first of "2,4"), letter ("B") or text ("Paris", in any capitals), and the options it
    // does not name. A cell that is a letter and some option's text names that option; a number
    // names an option by its number when the row fills that option in.
    OptionChoice choose(const SourceRecord &row, std::size_t answerColumn) const;

private:
    std::vector<std::pair<int, std::size_t>> columns_; // an option's number, its column
};

// Watches the answers of a sheet without option titles for the numbers of options, which are
// never played as they stand: a button named "2" is no answer.
class OptionNumbersWatch
{
public:
    // Takes a row's answer and how many cells the row fills in besides its clue and answer.
    void take(const std::string &answer, std::size_t otherCells);
    // Why the rows taken cannot be played, when every answer was from 1 to as many as the other
    // cells of its row, two or more ("2" in a row of four options).
    std::optional<Message> refusal(std::size_t answerColumn) const;

private:
    bool allNumbers_ = true;
    bool any_ = false;
    int lowest_ = 99;
    int highest_ = 0;
};

} // namespace quorinth
