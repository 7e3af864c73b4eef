// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RoundSummary.h"

#include <filesystem>
#include <string>

namespace quorinth
{

// The counts, one a line: "Clues: 4", "Right at the first try: 3", "Wrong tries: 2".
std::string countsText(const RoundSummary &summary);
// "1 wrong try", "2 wrong tries".
std::string wrongTriesText(int tries);

// The summary as plain text, for a message or a report: the counts, then each missed clue as
// "CLUE: ANSWER, N wrong tries" in the order played. Lines end in "\n".
std::string summaryText(const RoundSummary &summary);
// The same in sentences for a screen reader, after "Game over.", as one line.
std::string spokenSummary(const RoundSummary &summary);

// The missed clues as CSV (RFC 4180): the title row "Clue,Answer,Wrong tries", then a row for
// each, in the order played. A field holding a comma, a quote or a line end is quoted, its
// quotes doubled; lines end in CR LF. UTF-8, without a byte-order mark. The game can play the
// file: its first two columns are a clue and its answer.
std::string summaryCsv(const RoundSummary &summary);

// Writes summaryCsv to file, replacing it whole or not at all. Throws RuntimeError naming the
// file when it cannot be written.
void writeSummaryCsv(const std::filesystem::path &file, const RoundSummary &summary);

} // namespace quorinth
