// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "content/ContentLimits.h"
#include "formats/FormatReader.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorinth
{

// What a learning platform's question bank gives a board: one clue and answer per usable
// question (one per pair of a matching question), at the question's line, and warnings.
struct QuestionBank {
    std::vector<SourceRecord> records;
    std::vector<Finding> findings;
};

enum class QuestionTextFormat { Plain, Html, Markdown };

// A question's text as plain text in one line: HTML made plain (images and other media dropped),
// Markdown's emphasis and heading marks removed, blanks collapsed.
std::string plainQuestionText(std::string_view text, QuestionTextFormat format);

// Counts the questions of types a board cannot ask, for one warning that names them by type.
class SkippedQuestions
{
public:
    void add(const Message &type);
    // Adds the warning to findings when any question was skipped.
    void report(const std::filesystem::path &file, std::vector<Finding> &findings) const;

private:
    // By the type's English, which orders them.
    std::map<std::string, std::pair<Message, int>> counts_;
};

// Passes the questions of bank to sink and its warnings to table.
void passQuestions(QuestionBank &&bank, SourceTable &table, const RecordSink &sink);

} // namespace quorinth
