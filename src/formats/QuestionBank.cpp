// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/QuestionBank.h"

#include "formats/ImportRefusal.h"

#include "formats/HtmlText.h"

namespace quorinth
{

namespace
{

// Runs of blanks, a non-breaking space among them, made one blank as HTML shows them; none at
// either end. Done here, not by plainTextOfHtml, which would need '<' and '&' escaped: a text of
// ampersands five times its size.
std::string collapsedBlanks(std::string_view text)
{
    constexpr std::string_view kNonBreakingSpace = "\xC2\xA0";
    std::string collapsed;
    collapsed.reserve(text.size());
    bool blankBefore = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool nonBreaking = text.substr(i).starts_with(kNonBreakingSpace);
        if (nonBreaking || text[i] == ' ' || text[i] == '\t' || text[i] == '\r' ||
            text[i] == '\n') {
            blankBefore = !collapsed.empty();
            i += nonBreaking ? kNonBreakingSpace.size() - 1 : 0;
            continue;
        }
        if (blankBefore)
            collapsed += ' ';
        blankBefore = false;
        collapsed += text[i];
    }
    return collapsed;
}

} // namespace

std::string plainQuestionText(std::string_view text, QuestionTextFormat format)
{
    if (format == QuestionTextFormat::Html)
        return plainTextOfHtml(text);
    std::string plain;
    plain.reserve(text.size());
    bool lineStart = true;
    for (const char c : text) {
        // Emphasis (*, _, `) and headings (# at a line's start) are marks, not text.
        const bool mark = format == QuestionTextFormat::Markdown &&
                          (c == '*' || c == '_' || c == '`' || (c == '#' && lineStart));
        lineStart = c == '\n' || (lineStart && (c == '#' || c == ' '));
        if (!mark)
            plain += c;
    }
    return collapsedBlanks(plain);
}

void SkippedQuestions::add(const Message &type)
{
    ++counts_.try_emplace(type.english(), type, 0).first->second.second;
}

void SkippedQuestions::report(const std::filesystem::path &file,
                              std::vector<Finding> &findings) const
{
    // "2 essay, 1 numerical": a count before each type, the same in every language.
    static constexpr MessagePattern kCountedType{nullptr, "%1 %2"};
    static constexpr MessagePattern kListed{nullptr, "%1, %2"};
    int total = 0;
    Message types;
    for (const auto &[english, counted] : counts_) {
        const auto &[type, count] = counted;
        total += count;
        const Message entry(kCountedType, {std::to_string(count), type});
        types = types.empty() ? entry : Message(kListed, {types, entry});
    }
    if (total == 0)
        return;
    findings.push_back(findingOf(
        file, kWholeFile, Severity::Warning,
        Message(QUORINTH_COUNTED_MESSAGE("quorinth::QuestionBank",
                                         "%n questions are left out, of types a board of names "
                                         "cannot ask: %1",
                                         "%n question is left out, of types a board of names "
                                         "cannot ask: %1"),
                total, {types})));
}

void passQuestions(QuestionBank &&bank, SourceTable &table, const RecordSink &sink)
{
    table.findings.insert(table.findings.end(), bank.findings.begin(), bank.findings.end());
    for (SourceRecord &record : bank.records) {
        if (!sink(std::move(record)))
            return;
    }
}

} // namespace quorinth
