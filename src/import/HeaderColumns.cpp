// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/HeaderColumns.h"

#include "formats/CellNames.h"
#include "import/TitleKey.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorinth
{

namespace
{

// In order of preference: with both "Term" and "Definition", the definition is the clue and the
// term, the shorter, the name on the board. English first, then French, German, Spanish, Italian
// and Dutch, as titleKey writes them.
constexpr std::array kClueNames{"question",    "questiontext", "clue",    "prompt",  "definition",
                                "description", "front",        "indice",  "frage",   "hinweis",
                                "pregunta",    "pista",        "domanda", "indizio", "vraag"};
constexpr std::array kAnswerNames{"correctanswer",
                                  "correctanswers",
                                  "rightanswer",
                                  "bonnereponse",
                                  "reponsecorrecte",
                                  "richtigeantwort",
                                  "respuestacorrecta",
                                  "rispostacorretta",
                                  "juisteantwoord",
                                  "answer",
                                  "reponse",
                                  "antwort",
                                  "respuesta",
                                  "risposta",
                                  "antwoord",
                                  "term",
                                  "terme",
                                  "begriff",
                                  "termino",
                                  "termine",
                                  "solution",
                                  "losung",
                                  "solucion",
                                  "soluzione",
                                  "oplossing",
                                  "back"};
constexpr std::array kOptionWords{"answer",   "option",  "choice",    "reponse",
                                  "choix",    "antwort", "respuesta", "opcion",
                                  "risposta", "opzione", "antwoord"};

// The number of an option named "answer2", "option 2" or just "2"; 0 for none.
int optionNumber(const std::string &key)
{
    std::string_view digits = key;
    for (const char *word : kOptionWords)
        if (digits.starts_with(word))
            digits.remove_prefix(std::string_view(word).size());
    if (digits.empty() || digits.size() > 2 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isdigit(c); }))
        return 0;
    return std::stoi(std::string(digits));
}

template <std::size_t N>
std::optional<std::size_t> findColumn(const std::vector<std::string> &keys,
                                      const std::array<const char *, N> &names)
{
    for (const char *name : names)
        for (std::size_t column = 0; column < keys.size(); ++column)
            if (keys[column] == name)
                return column;
    return std::nullopt;
}

} // namespace

std::optional<HeaderColumns> HeaderColumns::namedBy(const SourceRecord &header)
{
    std::vector<std::string> keys;
    for (const std::string &name : header.fields)
        keys.push_back(titleKey(name));
    const auto clue = findColumn(keys, kClueNames);
    const auto answer = findColumn(keys, kAnswerNames);
    if (!clue || !answer)
        return std::nullopt;
    HeaderColumns columns;
    columns.clue_ = *clue;
    columns.answer_ = *answer;
    for (std::size_t column = 0; column < keys.size(); ++column)
        if (const int number = optionNumber(keys[column]); number > 0 && column != *answer)
            columns.options_.emplace_back(number, column);
    // Said now, from the titles alone: the header's other cells may be long, and are not kept.
    const auto named = [&header](std::size_t column) {
        return "column " + columnLetters(static_cast<int>(column) + 1) + " \"" +
               header.fields[column] + "\"";
    };
    columns.description_ = "clues from " + named(*clue) + ", answers from " + named(*answer);
    if (!columns.options_.empty())
        columns.description_ += " (an option's number picks that option's text, from " +
                                named(columns.options_.front().second) + " to " +
                                named(columns.options_.back().second) + ")";
    return columns;
}

const std::string &HeaderColumns::answerOf(const SourceRecord &row) const
{
    static const std::string none;
    const auto field = [&row](std::size_t column) -> const std::string & {
        return column < row.fields.size() ? row.fields[column] : none;
    };
    const std::string &answer = field(answer_);
    const auto first = std::ranges::find_if(answer, [](char c) { return c == ',' || c == ';'; });
    const int number = optionNumber(titleKey(std::string_view(answer.begin(), first)));
    for (const auto &[option, column] : options_)
        if (option == number)
            return field(column);
    return answer;
}

} // namespace quorinth
