// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace quorinth::fuzz
{

// Arbitrary bytes as a teacher's file (text, Anki notes, a KDE vocabulary file, a question bank
// or, as teachersFile makes them, a workbook) through the import: read, split into sets and
// written as content files with the wrong options on the boards, all in memory.
// Ends the run on an error that does not name the file, rows that are empty, not UTF-8 or more
// than two sets hold, sets past their bounds or missing rows, a wrong option that answers a clue,
// or content files the game would not
// read back exactly when no row asks for it (a Ctrl-Z or NUL that an Anki entity spelled out).
void importThrough(std::string_view bytes);

} // namespace quorinth::fuzz
