// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/OptionColumns.h"

#include "formats/CellNames.h"
#include "formats/FormatReader.h"
#include "import/CellText.h"
#include "import/TitleKey.h"
#include "import/TitleWords.h"
#include "text/Ascii.h"

#include <QString>

#include <algorithm>
#include <optional>

namespace quorinth
{

namespace
{

// Two digits: no quiz has 100 options.
constexpr std::size_t kMostOptions = 99;

// Options "A" to "J": no quiz offers more letters.
bool isOptionLetter(std::string_view word)
{
    // Lower case only, so a caller lowers the text first, as choose does with asciiLowered.
    return word.size() == 1 && word[0] >= 'a' && word[0] <= 'j';
}

// The number of the option that a title's or a cell's words name: "2", "b" (with bareLetter),
// "answer 2", "option b", "answer2"; 0 for none.
int optionNumber(const std::vector<std::string> &words, bool bareLetter)
{
    // More than two words never name an option.
    if (words.empty() || words.size() > 2)
        return 0;
    std::string_view last = words.back();
    const auto isOptionWord = [](std::string_view word) {
        return std::ranges::find(optionWords(), word) != optionWords().end();
    };
    bool glued = false;
    // Two words name an option only after an option word: "answer 2" does, "row 2" gives 0.
    if (words.size() == 2 && !isOptionWord(words.front()))
        return 0;
    for (const std::string_view word : optionWords())
        if (words.size() == 1 && last.size() > word.size() && last.starts_with(word)) {
            last.remove_prefix(word.size());
            glued = true;
        }
    // One or two digits only: "answer12" gives 12, "123" gives 0.
    if (!last.empty() && last.size() <= 2 && std::ranges::all_of(last, isAsciiDigit))
        return std::stoi(std::string(last));
    // A letter glued to an option word names nothing; a bare letter counts only with bareLetter,
    // so "b" gives 2.
    if (isOptionLetter(last) && !glued && (bareLetter || words.size() == 2))
        return last[0] - 'a' + 1;
    return 0;
}

// The options a correct-answer cell names: "2", "B", "Answer 2", or a list of them ("2,4",
// "B; D"). None when any part of it names no option.
std::vector<int> namedOptions(std::string_view cell)
{
    std::vector<int> named;
    // The bound is inclusive so that the part after the last separator is read; start then passes
    // the size and the loop ends. "2,4" gives {2, 4}; empty parts, as in "2,,4", are skipped.
    for (std::size_t start = 0; start <= cell.size();) {
        const std::size_t end = std::min(cell.find_first_of(",;", start), cell.size());
        const std::string_view part = cell.substr(start, end - start);
        start = end + 1;
        if (trimmed(part).empty())
            continue;
        const int number = optionNumber(titleWords(part), true);
        // A list longer than any quiz's options is text, however it looks.
        if (number == 0 || named.size() == kMostOptions)
            return {};
        named.push_back(number);
    }
    return named;
}

bool sameText(const std::string &a, const std::string &b)
{
    // The exact comparison comes first to spare the conversion; otherwise the texts are compared
    // ignoring case.
    return a == b ||
           QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

OptionColumns OptionColumns::namedBy(const SourceRecord &titles)
{
    OptionColumns options;
    std::vector<std::pair<int, std::size_t>> letters;
    for (std::size_t column = 0; column < titles.fields.size(); ++column) {
        const std::vector<std::string> words = titleWords(titles.fields[column]);
        const int number = optionNumber(words, true);
        if (number == 0)
            continue;
        // A title that is a lone letter is set aside and kept only when at least two columns have
        // one, so a single column titled "C" is no option column.
        const bool soleLetter = words.size() == 1 && isOptionLetter(words.front());
        (soleLetter ? letters : options.columns_).emplace_back(number, column);
    }
    if (letters.size() > 1)
        options.columns_.insert(options.columns_.end(), letters.begin(), letters.end());
    // Sorted by column, so erasing repeated numbers keeps each number's leftmost column: "Answer
    // 1" then "Option 1" keeps only the first.
    std::ranges::sort(options.columns_, {}, &std::pair<int, std::size_t>::second);
    std::vector<int> seen;
    std::erase_if(options.columns_, [&seen](const std::pair<int, std::size_t> &option) {
        if (std::ranges::find(seen, option.first) != seen.end())
            return true;
        seen.push_back(option.first);
        return false;
    });
    return options;
}

bool OptionColumns::holds(std::size_t column) const
{
    return std::ranges::find(columns_, column, &std::pair<int, std::size_t>::second) !=
           columns_.end();
}

std::pair<std::size_t, std::size_t> OptionColumns::span() const
{
    // The leftmost and rightmost option columns, since namedBy sorts them by column; columns_ must
    // not be empty.
    return {columns_.front().second, columns_.back().second};
}

OptionChoice OptionColumns::choose(const SourceRecord &row, std::size_t answerColumn) const
{
    const auto cellText = [&row](std::size_t column) {
        // A row shorter than an option's column reads that option as empty.
        return column < row.fields.size() ? plainCellText(row.fields[column]) : std::string();
    };
    const std::string cell = cellText(answerColumn);
    std::vector<std::string> texts;
    for (const auto &[number, column] : columns_)
        texts.push_back(cellText(column));
    std::optional<std::size_t> byText;
    // The first option whose text equals the answer cell, ignoring case; an empty cell matches
    // none.
    for (std::size_t option = 0; option < texts.size() && !cell.empty() && !byText; ++option)
        if (sameText(texts[option], cell))
            byText = option;

    OptionChoice choice;
    const std::vector<int> named = namedOptions(cell);
    const bool letter = named.size() == 1 && isOptionLetter(asciiLowered(cell));
    std::optional<std::size_t> chosen = byText;
    // A number names an option by its number, but a letter or a list that is also an option's
    // text ("B", "1,5") is that text.
    bool numbered = false;
    // A single number names an option even when it is also an option's text. Example: options "3",
    // "1", "2" and answer "1": the text matches the second option, but number 1 picks the first,
    // so the answer is "3" and numberReadsAsText is set.
    if (!named.empty() && !(byText && (letter || named.size() > 1))) {
        const auto option =
            std::ranges::find(columns_, named.front(), &std::pair<int, std::size_t>::first);
        const auto index = static_cast<std::size_t>(option - columns_.begin());
        if (option != columns_.end() && !texts[index].empty()) {
            chosen = index;
            numbered = true;
            choice.severalNamed = named.size() > 1;
            choice.numberReadsAsText = byText && *byText != index;
        } else if (!byText) {
            choice.missingOption = named.front();
        }
    }
    choice.answer = chosen ? texts[*chosen] : cell;
    for (std::size_t option = 0; option < texts.size(); ++option) {
        const std::string &text = texts[option];
        // The other options of "2,4" are right too: no button of theirs may count as wrong.
        const bool alsoNamed =
            numbered && std::ranges::find(named, columns_[option].first) != named.end();
        // Wrong options leave out empty cells, the answer and anything equal to it ignoring case,
        // the other options a list named, exact repeats, and any beyond kMostWrongOptions.
        if (text.empty() || option == chosen || alsoNamed || sameText(text, choice.answer) ||
            choice.wrongOptions.size() >= kMostWrongOptions ||
            std::ranges::find(choice.wrongOptions, text, &WrongOption::text) !=
                choice.wrongOptions.end())
            continue;
        choice.wrongOptions.push_back({text, columns_[option].second});
    }
    return choice;
}

void OptionNumbersWatch::take(const std::string &answer, std::size_t otherCells)
{
    // Only a nonzero number of one or two digits counts: "0", "00" and "100" do not.
    const bool number = !answer.empty() && answer.size() <= 2 &&
                        std::ranges::all_of(answer, isAsciiDigit) && answer != "0" &&
                        answer != "00";
    const int value = number ? std::stoi(answer) : 0;
    // Every answer must be such a number, with at least two other cells, and none above the count
    // of those cells; once one row fails, allNumbers_ stays false.
    allNumbers_ =
        allNumbers_ && number && otherCells >= 2 && static_cast<std::size_t>(value) <= otherCells;
    any_ = true;
    lowest_ = std::min(lowest_, value);
    highest_ = std::max(highest_, value);
}

std::optional<Message> OptionNumbersWatch::refusal(std::size_t answerColumn) const
{
    // No refusal before a row has been taken, or once any answer was not an option number.
    if (!any_ || !allNumbers_)
        return std::nullopt;
    return Message(QUORINTH_MESSAGE("quorinth::OptionColumns",
                                    "the answers in column %1 are only numbers from %2 to %3, "
                                    "beside columns of options: they would be played as buttons "
                                    "named by those numbers instead of the options; title the "
                                    "option columns \"Answer 1\", \"Answer 2\" ... and this one "
                                    "\"Correct answer\", or choose the column that holds the "
                                    "answers"),
                   {columnLetters(static_cast<int>(answerColumn) + 1), std::to_string(lowest_),
                    std::to_string(highest_)});
}

} // namespace quorinth
