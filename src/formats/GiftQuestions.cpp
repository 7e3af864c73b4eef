// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/GiftQuestions.h"

#include "formats/FunctionReader.h"
#include "formats/ImportRefusal.h"
#include "text/Ascii.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <optional>

namespace quorinth
{

namespace
{

// Blanks and line ends, which GIFT allows anywhere between its marks.
constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string_view trimmedView(std::string_view text)
{
    return trimmed(text, kWhiteSpace);
}

// "True" or "False" for the answer of a true/false question ("T", "true", "F", "FALSE"), nothing
// for any other word. A word longer than "false" is not looked at, however long it is.
std::optional<std::string> truthNamed(std::string_view word)
{
    if (word.size() > 5)
        return std::nullopt;
    const std::string lower = asciiLowered(word);
    if (lower == "t" || lower == "true")
        return "True";
    if (lower == "f" || lower == "false")
        return "False";
    return std::nullopt;
}

// The first of characters in text at or after from that no backslash escapes.
std::size_t findUnescaped(std::string_view text, std::string_view characters, std::size_t from = 0)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (characters.find(text[i]) != std::string_view::npos)
            return i;
    }
    return std::string_view::npos;
}

std::string unescaped(std::string_view text)
{
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            plain += text[i] == 'n' ? '\n' : text[i];
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The format that a part's leading "[html]", "[moodle]", "[markdown]" or "[plain]" names, taken off
// the part; nothing, and the part as it is, without one. Moodle's export writes one before any part
// whose format differs from its question's.
std::optional<QuestionTextFormat> takeFormatPrefix(std::string_view &text)
{
    for (const auto &[prefix, format] : {std::pair{"[html]", QuestionTextFormat::Html},
                                         {"[moodle]", QuestionTextFormat::Html},
                                         {"[markdown]", QuestionTextFormat::Markdown},
                                         {"[plain]", QuestionTextFormat::Plain}})
        if (text.starts_with(prefix)) {
            text.remove_prefix(std::string_view(prefix).size());
            return format;
        }
    return std::nullopt;
}

struct GiftOption {
    bool correctMark = false; // "=" rather than "~"
    double weight = 0;        // its "%50%", or 100 for "=" without one
    std::string_view text;    // feedback removed, still escaped
};

GiftOption optionOf(char mark, std::string_view body)
{
    GiftOption option{mark == '=', mark == '=' ? 100.0 : 0.0, body};
    if (body.starts_with('%')) {
        const std::size_t close = body.find('%', 1);
        if (close != std::string_view::npos) {
            option.weight = std::atof(std::string(body.substr(1, close - 1)).c_str());
            body.remove_prefix(close + 1);
        }
    }
    option.text = body.substr(0, findUnescaped(body, "#"));
    return option;
}

// Passes the options of an answer block ("=right ~wrong ~%50%half#feedback") to visit one at a
// time, until it returns false: a block may hold millions, and they are never all kept.
template <typename Visit>
void forEachOption(std::string_view block, Visit visit)
{
    std::size_t at = findUnescaped(block, "=~");
    while (at != std::string_view::npos) {
        const std::size_t next = findUnescaped(block, "=~", at + 1);
        const std::size_t end = next == std::string_view::npos ? block.size() : next;
        if (!visit(optionOf(block[at], block.substr(at + 1, end - at - 1))))
            return;
        at = next;
    }
}

class GiftReader
{
public:
    GiftReader(const std::filesystem::path &file, std::vector<Finding> &findings,
               const RecordSink &sink)
        : file_(file)
        , findings_(findings)
        , sink_(sink)
    {
    }

    // False once the sink wants no more questions.
    bool question(std::string_view text, int line)
    {
        text = trimmedView(text);
        if (text.starts_with("$CATEGORY:"))
            return true;
        ++questions_;
        if (text.starts_with("::")) {
            const std::size_t close = text.find("::", 2);
            text = trimmedView(close == std::string_view::npos ? "" : text.substr(close + 2));
        }
        format_ = takeFormatPrefix(text).value_or(QuestionTextFormat::Html);
        const std::size_t open = findUnescaped(text, "{");
        if (open == std::string_view::npos) {
            skipped_.add(Message(QUORINTH_MESSAGE("quorinth::GiftQuestions", "description")));
            return true;
        }
        const std::size_t close = findUnescaped(text, "}", open);
        if (close == std::string_view::npos)
            throw RuntimeError(file_, line,
                               Message(QUORINTH_MESSAGE(
                                   "quorinth::GiftQuestions",
                                   "this question's answers begin with \"{\" but no \"}\" ends "
                                   "them before the next blank line (a brace in a question's text "
                                   "is written \"\\{\")")));
        std::string clue = plain(text.substr(0, open));
        if (const std::string after = plain(text.substr(close + 1)); !after.empty())
            clue += " _____ " + after;
        return answers(trimmedView(text.substr(open + 1, close - open - 1)), std::move(clue), line);
    }

    void finish() const { skipped_.report(file_, findings_); }

private:
    // A part of the question (its text, an answer, an option, a pair's sides) as plain text, in
    // the format its prefix names or else in its question's.
    std::string plain(std::string_view text) const
    {
        text = trimmedView(text);
        const QuestionTextFormat format = takeFormatPrefix(text).value_or(format_);
        // Text without escapes, most of it, is not copied first.
        if (text.find('\\') == std::string_view::npos)
            return plainQuestionText(text, format);
        return plainQuestionText(unescaped(text), format);
    }

    bool add(std::string clue, std::string answer, int line,
             std::vector<std::string> wrongOptions = {})
    {
        return sink_(
            {line, {std::move(clue), std::move(answer)}, std::move(wrongOptions), questions_});
    }

    bool answers(std::string_view block, std::string clue, int line)
    {
        if (block.empty()) {
            skipped_.add(Message(QUORINTH_MESSAGE("quorinth::GiftQuestions", "essay")));
            return true;
        }
        if (block.starts_with('#')) {
            skipped_.add(Message(QUORINTH_MESSAGE("quorinth::GiftQuestions", "numerical")));
            return true;
        }
        if (const auto truth = truthNamed(trimmedView(block.substr(0, findUnescaped(block, "#")))))
            return add(std::move(clue), *truth, line, {*truth == "True" ? "False" : "True"});
        bool matching = false;
        bool multipleChoice = false;
        forEachOption(block, [&](const GiftOption &option) {
            matching = matching || option.text.find("->") != std::string_view::npos;
            multipleChoice = multipleChoice || !option.correctMark;
            return !(matching && multipleChoice);
        });
        if (matching)
            return pairs(block, line);
        std::optional<GiftOption> firstCorrect;
        bool severalCorrect = false;
        std::vector<std::string> wrongOptions;
        forEachOption(block, [&](const GiftOption &option) {
            const bool correct = multipleChoice ? option.weight > 0 : option.weight >= 100;
            // A short answer's other spellings are accepted answers, not wrong ones.
            if (!correct && multipleChoice && wrongOptions.size() < kMostWrongOptions)
                wrongOptions.push_back(plain(option.text));
            severalCorrect = severalCorrect || (correct && firstCorrect.has_value());
            if (correct && !firstCorrect)
                firstCorrect = option;
            return true;
        });
        if (!firstCorrect) {
            skipped_.add(Message(
                multipleChoice ? QUORINTH_MESSAGE("quorinth::GiftQuestions",
                                                  "multiple choice without a correct option")
                               : QUORINTH_MESSAGE("quorinth::GiftQuestions",
                                                  "short answer without a fully correct answer")));
            return true;
        }
        if (multipleChoice && severalCorrect)
            findings_.push_back(firstOfSeveralCorrect(file_, line));
        return add(std::move(clue), plain(firstCorrect->text), line, std::move(wrongOptions));
    }

    // A matching question's pairs, one record each.
    bool pairs(std::string_view block, int line)
    {
        bool wanted = true;
        forEachOption(block, [&](const GiftOption &option) {
            const std::size_t arrow = option.text.find("->");
            if (arrow == std::string_view::npos)
                return true;
            std::string sub = plain(option.text.substr(0, arrow));
            if (!sub.empty())
                wanted = add(std::move(sub), plain(option.text.substr(arrow + 2)), line);
            return wanted;
        });
        return wanted;
    }

    const std::filesystem::path &file_;
    std::vector<Finding> &findings_;
    const RecordSink &sink_;
    QuestionTextFormat format_ = QuestionTextFormat::Html;
    SkippedQuestions skipped_;
    int questions_ = 0; // those of every type, as she counts them in her file
};

// Whether an answer block opens at open: "{=", "{~", "{#", or a true/false answer such as "{T}" or
// "{false#feedback}", closed at or before lastClose, the line's last "}". Only the few characters
// after the brace are looked at, so that a line of braces is read once, not once per brace.
bool opensAnswerBlock(std::string_view line, std::size_t open, std::size_t lastClose)
{
    const std::size_t start = line.find_first_not_of(kWhiteSpace, open + 1);
    if (start == std::string_view::npos)
        return false;
    if (line[start] == '=' || line[start] == '~' || line[start] == '#')
        return true;
    const std::string_view head = line.substr(start, 6);
    const std::size_t wordEnd = head.find_first_of("}#");
    return wordEnd != std::string_view::npos && truthNamed(head.substr(0, wordEnd)) &&
           lastClose != std::string_view::npos && lastClose > open;
}

bool isComment(std::string_view line)
{
    return trimmedView(line).starts_with("//");
}

// The lines of a question without the comment lines among them.
std::string withoutComments(std::string_view lines)
{
    std::string kept;
    kept.reserve(lines.size());
    for (std::size_t start = 0; start <= lines.size();) {
        const std::size_t end = std::min(lines.find('\n', start), lines.size());
        const std::string_view line = lines.substr(start, end - start);
        if (!isComment(line))
            kept.append(line) += '\n';
        start = end + 1;
    }
    return kept;
}

} // namespace

bool looksLikeGift(std::string_view text)
{
    std::size_t start = 0;
    bool firstLine = true;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmedView(text.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        if (firstLine &&
            (line.starts_with("//") || line.starts_with("::") || line.starts_with("$CATEGORY:")))
            return true;
        firstLine = false;
        const std::size_t lastClose = line.rfind('}');
        for (std::size_t open = findUnescaped(line, "{"); open != std::string_view::npos;
             open = findUnescaped(line, "{", open + 1))
            if (opensAnswerBlock(line, open, lastClose))
                return true;
    }
    return false;
}

void readGift(std::string_view text, const std::filesystem::path &file,
              std::vector<Finding> &findings, const RecordSink &sink)
{
    GiftReader reader(file, findings, sink);
    // The question being read, from the start of its first line to the end of its last. It is read
    // where it stands in the text; only one with comment lines among its lines is copied.
    std::size_t questionStart = 0;
    std::size_t questionEnd = 0;
    int questionLine = 0;
    bool commentSeen = false;
    bool commentInside = false;
    const auto passQuestion = [&] {
        if (questionLine == 0)
            return true;
        const std::string_view lines = text.substr(questionStart, questionEnd - questionStart);
        const bool wanted = commentInside ? reader.question(withoutComments(lines), questionLine)
                                          : reader.question(lines, questionLine);
        questionLine = 0;
        commentSeen = commentInside = false;
        return wanted;
    };
    int lineNumber = 0;
    bool wanted = true;
    for (std::size_t start = 0; wanted && start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        if (isComment(line)) {
            commentSeen = questionLine > 0;
        } else if (!trimmedView(line).empty()) {
            if (questionLine == 0) {
                questionLine = lineNumber;
                questionStart = start;
            }
            commentInside = commentInside || commentSeen;
            questionEnd = end;
        } else {
            wanted = passQuestion();
        }
        start = end + 1;
    }
    if (wanted)
        passQuestion();
    reader.finish();
}

const FormatReader &giftReader()
{
    // GIFT has no MIME type of its own: its files are plain text to a desktop.
    static const FunctionReader reader(
        {QUORINTH_TEXT("quorinth::FormatTable", "Moodle question bank (GIFT)"),
         {"gift"},
         {"txt"},
         {"text/plain"},
         FormatKind::QuestionBank,
         FormatInput::Text},
        [](const SourceInput &input) { return looksLikeGift(input.text); },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            table.description = Message(QUORINTH_MESSAGE("quorinth::GiftQuestions",
                                                         "a Moodle question bank in GIFT format"));
            readGift(input.text, input.file, table.findings, sink);
        });
    return reader;
}

} // namespace quorinth
