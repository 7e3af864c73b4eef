// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"

#include <cstddef>
#include <vector>

namespace quorinth
{

// Where the table of a sheet starts among its first rows, and whether its first row holds column
// titles rather than a first question.
struct TableStart {
    std::size_t firstRow = 0; // rows before it are a title above the table, left out
    bool titles = false;
    // The first column with text of the table's first row: columns left empty before it are no
    // part of the table.
    std::size_t firstColumn = 0;
    // Under titles, the columns of numbers from the first ("No." over 1, 2, 3), which number the
    // rows: the clue's column follows them.
    std::size_t numberingColumns = 0;
};

// Guesses from a sheet's first rows, blank rows left out (their line numbers show where blank
// rows were). Rows of a single cell with a blank row below them, before the first row of two
// cells, stand above the table. The table's first row holds titles when its header names the
// clue and answer columns; when some column below it holds only numbers or dates and it holds
// words there ("No." over 1, 2, 3); or when each of its cells is a word that names a kind of
// thing ("Country", "Capital", "Word", "Translation"), or two or three words with one such among
// them ("English word", "Country name"). A short first question such as "Sun,Star" names no kind
// and so stays a question. The table starts where its first row does, wherever that lies on the
// sheet; under titles, leading columns of numbers alone are passed over when two columns remain.
TableStart guessTableStart(const std::vector<SourceRecord> &rows);

} // namespace quorinth
