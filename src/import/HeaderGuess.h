// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DelimitedText.h"

#include <cstddef>
#include <vector>

namespace quorinth
{

// Where the table of a sheet starts among its first rows, and whether its first row holds column
// titles rather than a first question.
struct TableStart {
    std::size_t firstRow = 0; // rows before it are a title above the table, left out
    bool titles = false;
    // Past a first column of numbers under a title ("No." over 1, 2, 3), which numbers the rows.
    std::size_t firstColumn = 0;
};

// Guesses from a sheet's first rows, blank rows left out (their line numbers show where blank
// rows were). Rows of a single cell with a blank row below them, before the first row of two
// cells, stand above the table. The table's first row holds titles when its header names the
// clue and answer columns; when some column below it holds only numbers or dates and it holds
// words there ("No." over 1, 2, 3); or when each of its cells is a word that names a kind of
// thing ("Country", "Capital", "Word", "Translation"), or two or three words with one such among
// them ("English word", "Country name"). A short first question such as "Sun,Star" names no kind
// and so stays a question. Under titles, leading columns of numbers alone are
// passed over when two columns remain.
TableStart guessTableStart(const std::vector<SourceRecord> &rows);

} // namespace quorinth
