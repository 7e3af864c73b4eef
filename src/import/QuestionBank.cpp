// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionBank.h"

#include "AnkiNotes.h"

namespace quorinth
{

std::string plainQuestionText(std::string_view text, QuestionTextFormat format)
{
    // HTML text goes straight to plainTextOfHtml; plain text and Markdown are first rid of
    // Markdown marks, then escaped and passed through the same function for its blank collapsing.
    if (format == QuestionTextFormat::Html)
        return plainTextOfHtml(text);
    std::string plain;
    bool lineStart = true;
    for (const char c : text) {
        // Emphasis (*, _, `) and headings (# at a line's start) are marks, not text.
        const bool mark = format == QuestionTextFormat::Markdown &&
                          (c == '*' || c == '_' || c == '`' || (c == '#' && lineStart));
        // lineStart stays true across leading '#' and spaces, so "## Title" loses both hashes but
        // keeps its space; a '#' later in a line, as in "C#", is kept.
        lineStart = c == '\n' || (lineStart && (c == '#' || c == ' '));
        if (!mark)
            plain += c;
    }
    // The same blank collapsing as HTML's, with no tag or entity in the way.
    std::string escaped;
    // A '<' or '&' in the text is escaped so that plainTextOfHtml, which reads tags and entities,
    // keeps it as text.
    for (const char c : plain)
        escaped += c == '<'   ? std::string("&lt;")
                   : c == '&' ? std::string("&amp;")
                              : std::string(1, c);
    return plainTextOfHtml(escaped);
}

void SkippedQuestions::report(const std::filesystem::path &file,
                              std::vector<Finding> &findings) const
{
    int total = 0;
    std::string types;
    // Sums every type's count and lists each as "count type", comma separated, in counts_'s order:
    // two essays and one ordering give "3 questions are left out, ... 2 essay, 1 ordering".
    for (const auto &[type, count] : counts_) {
        total += count;
        types += (types.empty() ? "" : ", ") + std::to_string(count) + ' ' + type;
    }
    if (total == 0)
        return;
    findings.push_back({file, 0, Severity::Warning,
                        std::to_string(total) + (total == 1 ? " question is" : " questions are") +
                            " left out, of types a board of names cannot ask: " + types});
}

Finding firstOfSeveralCorrect(const std::filesystem::path &file, int line)
{
    return {file, line, Severity::Warning,
            "this question has more than one correct option; the first is the answer"};
}

} // namespace quorinth
