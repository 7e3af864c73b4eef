// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/QuestionBank.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace quorinth
{

// Whether text (decoded) reads as a GIFT question bank, Moodle's text format: its first line of
// substance is a comment, a category or a question title, or some line holds an answer block
// ("{=", "{~", "{#", "{T}", "{FALSE}" ...).
bool looksLikeGift(std::string_view text);

// The questions of a GIFT file, separated by blank lines. Short-answer: its first fully correct
// answer; multiple choice: its correct option (the first of several, with a warning); true/false:
// "True" or "False"; matching: one record per pair; a missing-word question's clue shows the gap
// as "_____". Escapes (\: \= \~ \# \{ \} \\ \n) are decoded; comments, titles, feedback and
// categories dropped; [html] (the default), [moodle], [markdown] and [plain] text made plain.
// Other questions (essay, numerical, description) are counted in one warning. Passes each record
// to sink as it is read, and stops reading once sink wants no more; warnings go to findings.
// Throws RuntimeError at the line of a question whose answers' "{" is never closed, once the
// records before it are passed on.
void readGift(std::string_view text, const std::filesystem::path &file,
              std::vector<Finding> &findings, const RecordSink &sink);

// Reads a GIFT question bank.
const FormatReader &giftReader();

} // namespace quorinth
