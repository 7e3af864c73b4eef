// SPDX-License-Identifier: GPL-3.0-or-later
#include "GiftQuestions.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace quorinth
{

namespace
{

constexpr std::string_view kBlanks = " \t\r\n";

// All-blank text gives an empty view; otherwise the view ends at the last character that is not
// blank.
std::string_view trimmedView(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The first of characters in text at or after from that no backslash escapes.
std::size_t findUnescaped(std::string_view text, std::string_view characters, std::size_t from = 0)
{
    for (std::size_t i = from; i < text.size(); ++i) {
        // A backslash skips the character after it, so "\{" is never found; a trailing lone
        // backslash just ends the scan.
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
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only "\n" becomes a newline; any other escaped character is kept as itself without its
        // backslash, and a backslash at the very end is kept.
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            plain += text[i] == 'n' ? '\n' : text[i];
        } else {
            plain += text[i];
        }
    }
    return plain;
}

struct GiftOption {
    bool correctMark = false; // "=" rather than "~"
    double weight = 0;        // its "%50%", or 100 for "=" without one
    bool weighted = false;
    std::string_view text; // feedback removed, still escaped
};

// The options of an answer block: "=right ~wrong ~%50%half#feedback".
std::vector<GiftOption> optionsOf(std::string_view block)
{
    // Each option runs from an unescaped '=' or '~' to the next one, and text before the first
    // mark is ignored. "=right ~wrong ~%50%half#fb" gives right (100), wrong (0) and half (50,
    // text "half").
    std::vector<GiftOption> options;
    std::size_t at = findUnescaped(block, "=~");
    while (at != std::string_view::npos) {
        const std::size_t next = findUnescaped(block, "=~", at + 1);
        GiftOption option;
        option.correctMark = block[at] == '=';
        std::string_view body = block.substr(
            at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1);
        if (body.starts_with('%')) {
            // Without a closing '%' the option is unweighted and keeps its leading '%' in its
            // text; a weight that is not a number reads as 0 through atof.
            const std::size_t close = body.find('%', 1);
            if (close != std::string_view::npos) {
                option.weighted = true;
                option.weight = std::atof(std::string(body.substr(1, close - 1)).c_str());
                body.remove_prefix(close + 1);
            }
        }
        if (!option.weighted)
            option.weight = option.correctMark ? 100 : 0;
        option.text = body.substr(0, findUnescaped(body, "#"));
        options.push_back(option);
        at = next;
    }
    return options;
}

// Collects records and skipped-question counts across calls to question(). finish() reports the
// skipped counts and moves the bank out, so it comes once, after the last question.
class GiftReader
{
public:
    explicit GiftReader(const std::filesystem::path &file)
        : file_(file)
    {
    }

    void question(std::string_view text, int line)
    {
        // $CATEGORY lines add nothing and are not counted as skipped.
        text = trimmedView(text);
        if (text.starts_with("$CATEGORY:"))
            return;
        if (text.starts_with("::")) {
            const std::size_t close = text.find("::", 2);
            // A "::" title with no closing "::" leaves nothing, and the question is then skipped
            // as a description.
            text = trimmedView(close == std::string_view::npos ? "" : text.substr(close + 2));
        }
        // The format resets to HTML for each question, so a tag affects only the question it
        // starts; plain() reads format_ for the rest of this question.
        format_ = QuestionTextFormat::Html;
        for (const auto &[tag, format] : {std::pair{"[html]", QuestionTextFormat::Html},
                                          {"[moodle]", QuestionTextFormat::Html},
                                          {"[markdown]", QuestionTextFormat::Markdown},
                                          {"[plain]", QuestionTextFormat::Plain}})
            if (text.starts_with(tag)) {
                format_ = format;
                text.remove_prefix(std::string_view(tag).size());
            }
        const std::size_t open = findUnescaped(text, "{");
        // The closing brace is searched from the opening one, and escaped braces are passed over.
        const std::size_t close =
            open == std::string_view::npos ? open : findUnescaped(text, "}", open);
        if (close == std::string_view::npos) {
            skipped_.add("description");
            return;
        }
        const std::string before = plain(text.substr(0, open));
        const std::string after = plain(text.substr(close + 1));
        // Text after the block makes a fill-in-the-blank clue: "The Sun is a {=star} in our sky."
        // gives "The Sun is a _____ in our sky."; with nothing after it, the clue is the text
        // before the block.
        const std::string clue = after.empty() ? before : before + " _____ " + after;
        answers(trimmedView(text.substr(open + 1, close - open - 1)), clue, line);
    }

    QuestionBank finish()
    {
        skipped_.report(file_, bank_.findings);
        return std::move(bank_);
    }

private:
    std::string plain(std::string_view text) const
    {
        return plainQuestionText(unescaped(trimmedView(text)), format_);
    }

    void add(std::string clue, std::string answer, int line)
    {
        bank_.records.push_back({line, {std::move(clue), std::move(answer)}});
    }

    // The kinds are told apart in this order: an empty block is an essay, a leading '#' is
    // numerical, a lone true/false word before any feedback is true-false, any "->" means
    // matching, any '~' means multiple choice, and otherwise it is short answer.
    void answers(std::string_view block, const std::string &clue, int line)
    {
        if (block.empty()) {
            skipped_.add("essay");
            return;
        }
        if (block.starts_with('#')) {
            skipped_.add("numerical");
            return;
        }
        const std::string truth = lowered(trimmedView(block.substr(0, findUnescaped(block, "#"))));
        if (truth == "t" || truth == "true" || truth == "f" || truth == "false") {
            add(clue, truth.starts_with('t') ? "True" : "False", line);
            return;
        }
        const std::vector<GiftOption> options = optionsOf(block);
        if (std::any_of(options.begin(), options.end(),
                        [](const GiftOption &o) { return o.text.find("->") != o.text.npos; })) {
            // Each "sub -> answer" pair becomes a record of its own with the sub-question as its
            // clue, so the question text itself is dropped; options without an arrow or with an
            // empty sub-question add nothing.
            for (const GiftOption &option : options) {
                const std::size_t arrow = option.text.find("->");
                const std::string sub = plain(option.text.substr(0, arrow));
                if (arrow != std::string_view::npos && !sub.empty())
                    add(sub, plain(option.text.substr(arrow + 2)), line);
            }
            return;
        }
        const bool multipleChoice = std::any_of(options.begin(), options.end(),
                                                [](const GiftOption &o) { return !o.correctMark; });
        std::vector<const GiftOption *> correct;
        // With a wrong option present, any positive weight counts as correct; in a short answer
        // only a weight of 100 or more does. Example: "{=Paris =%50%paris}" keeps only Paris.
        for (const GiftOption &option : options)
            if (multipleChoice ? option.weight > 0 : option.weight >= 100)
                correct.push_back(&option);
        if (correct.empty()) {
            skipped_.add(multipleChoice ? "multiple choice without a correct option"
                                        : "short answer without a fully correct answer");
            return;
        }
        // Only multiple choice reports the several correct options; alternative short answers pass
        // silently. In both cases the first correct option becomes the answer.
        if (multipleChoice && correct.size() > 1)
            bank_.findings.push_back(firstOfSeveralCorrect(file_, line));
        add(clue, plain(correct.front()->text), line);
    }

    std::filesystem::path file_;
    QuestionTextFormat format_ = QuestionTextFormat::Html;
    SkippedQuestions skipped_;
    QuestionBank bank_;
};

bool isComment(std::string_view line)
{
    // Leading blanks are ignored, so an indented "//" line is still a comment.
    return trimmedView(line).starts_with("//");
}

} // namespace

// Says yes as soon as the first non-blank line starts like a comment, a title or a category, or
// any line has an unescaped '{' followed by '=', '~' or '#', or by a true/false word with a
// closing '}' later on that line. "Sun is hot {T}" qualifies.
bool looksLikeGift(std::string_view text)
{
    std::size_t start = 0;
    bool firstLine = true;
    while (start < text.size()) {
        // When no '\n' is left, find gives npos, and min clamps the line's end to the end of the
        // text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = trimmedView(text.substr(start, end - start));
        start = end + 1;
        if (line.empty())
            continue;
        if (firstLine &&
            (line.starts_with("//") || line.starts_with("::") || line.starts_with("$CATEGORY:")))
            return true;
        // Only the first non-blank line is checked for those openings; every line, that first one
        // included, is scanned for answer blocks.
        firstLine = false;
        for (std::size_t open = findUnescaped(line, "{"); open != std::string_view::npos;
             open = findUnescaped(line, "{", open + 1)) {
            const std::string_view block = trimmedView(line.substr(open + 1));
            const std::string word = lowered(block.substr(0, block.find_first_of("}#")));
            if (block.starts_with('=') || block.starts_with('~') || block.starts_with('#') ||
                ((word == "t" || word == "f" || word == "true" || word == "false") &&
                 block.find('}') != std::string_view::npos))
                return true;
        }
    }
    return false;
}

QuestionBank readGift(std::string_view text, const std::filesystem::path &file)
{
    GiftReader reader(file);
    std::string question;
    int questionLine = 0;
    int lineNumber = 0;
    std::size_t start = 0;
    // A question is a run of non-blank lines, ended by a blank line or the end of the text.
    // Comment lines are dropped without ending a run. The test is <= so that a text ending in '\n'
    // still passes over one last empty line.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (isComment(line))
            continue;
        if (!trimmedView(line).empty()) {
            if (question.empty())
                questionLine = lineNumber;
            question += std::string(line) + '\n';
            continue;
        }
        if (!question.empty())
            reader.question(question, questionLine);
        question.clear();
    }
    // Flushes a question whose text ends without a blank line after it.
    if (!question.empty())
        reader.question(question, questionLine);
    return reader.finish();
}

} // namespace quorinth
