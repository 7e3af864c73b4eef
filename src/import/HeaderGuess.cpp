// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/HeaderGuess.h"

#include "import/HeaderColumns.h"
#include "import/TitleKey.h"
#include "text/Ascii.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace quorinth
{

namespace
{

// Words that name what a column holds, in the singular, as titleKey writes them, one language to
// an entry: English, French, German, Spanish, Italian and Dutch. A title row of a teacher's list is
// made of these; a question rarely is.
constexpr std::array<std::string_view, 6> kKindWords{
    "country capital city state province region continent river mountain word term "
    "translation meaning english french german spanish italian latin dutch portuguese "
    "language native foreign name element symbol number no nr num date year event person "
    "author book title category topic subject hint note key value item fact singular plural "
    "infinitive verb noun adjective animal plant formula unit inventor",
    "pays capitale ville etat fleuve riviere montagne mot terme traduction sens anglais "
    "francais allemand espagnol italien langue nom symbole numero annee evenement personne "
    "auteur livre titre categorie sujet theme indice valeur singulier pluriel infinitif "
    "verbe adjectif plante formule unite inventeur",
    "land hauptstadt stadt bundesland kontinent fluss berg wort begriff ubersetzung "
    "bedeutung englisch franzosisch deutsch spanisch italienisch latein sprache nummer datum "
    "jahr ereignis autor buch titel kategorie thema hinweis wert infinitiv nomen substantiv "
    "adjektiv tier pflanze formel einheit erfinder vokabel",
    "pais ciudad estado provincia continente rio montana palabra termino traduccion "
    "significado ingles frances aleman espanol italiano idioma nombre elemento simbolo fecha "
    "ano evento persona libro titulo categoria tema pista valor verbo sustantivo adjetivo "
    "planta unidad",
    "paese citta stato fiume montagna parola traduzione significato inglese francese tedesco "
    "spagnolo lingua anno autore titolo argomento soggetto aggettivo pianta unita",
    "hoofdstad stad provincie rivier woord vertaling betekenis engels frans duits spaans "
    "italiaans taal naam jaartal jaar gebeurtenis boek onderwerp werkwoord "
    "zelfstandignaamwoord bijvoeglijknaamwoord dier",
};

bool listedKind(std::string_view key)
{
    return std::ranges::any_of(kKindWords, [key](std::string_view words) {
        for (std::size_t at = 0; at < words.size();) {
            const std::size_t end = std::min(words.find(' ', at), words.size());
            if (words.substr(at, end - at) == key)
                return true;
            at = end + 1;
        }
        return false;
    });
}

// Whether a title's key is a kind word, as it stands ("pays", "thema") or in the singular
// ("Countries", "Capitals").
bool isKindWord(std::string key)
{
    if (listedKind(key))
        return true;
    if (key.ends_with("ies"))
        key.replace(key.size() - 3, 3, "y");
    else if (key.size() > 3 && key.ends_with('s'))
        key.pop_back();
    return listedKind(key);
}

bool isBlankCell(const std::string &cell)
{
    return trimmed(cell).empty();
}

// "12", "-0.5", "1,5", "1969-07-20", "20/07/1969": what a sheet shows of a number or a date.
bool isNumberOrDate(const std::string &cell)
{
    const std::string_view text = trimmed(cell);
    return std::ranges::any_of(text, isAsciiDigit) && std::ranges::all_of(text, [](char c) {
               return isAsciiDigit(c) ||
                      std::string_view("+-.,/: ").find(c) != std::string_view::npos;
           });
}

std::size_t filledCells(const SourceRecord &row)
{
    return static_cast<std::size_t>(
        std::count_if(row.fields.begin(), row.fields.end(),
                      [](const std::string &f) { return !isBlankCell(f); }));
}

const std::string &cellOf(const SourceRecord &row, std::size_t column)
{
    static const std::string none;
    return column < row.fields.size() ? row.fields[column] : none;
}

// Whether column holds words in the header above numbers or dates alone in the body.
bool titlesNumbers(const SourceRecord &header, std::span<const SourceRecord> body,
                   std::size_t column)
{
    const std::string &title = cellOf(header, column);
    if (isBlankCell(title) || isNumberOrDate(title))
        return false;
    int numbers = 0;
    for (const SourceRecord &row : body) {
        const std::string &cell = cellOf(row, column);
        if (isBlankCell(cell))
            continue;
        if (!isNumberOrDate(cell))
            return false;
        ++numbers;
    }
    return numbers > 0;
}

bool titlesNumbers(const SourceRecord &header, std::span<const SourceRecord> body)
{
    for (std::size_t column = 0; column < header.fields.size(); ++column)
        if (titlesNumbers(header, body, column))
            return true;
    return false;
}

bool namesKinds(const SourceRecord &header)
{
    bool any = false;
    for (const std::string &cell : header.fields) {
        if (isBlankCell(cell))
            continue;
        if (!isKindWord(titleKey(cell)))
            return false;
        any = true;
    }
    return any;
}

} // namespace

TableStart guessTableStart(const std::vector<SourceRecord> &rows)
{
    TableStart start;
    const auto table = std::find_if(rows.begin(), rows.end(),
                                    [](const SourceRecord &row) { return filledCells(row) > 1; });
    if (table == rows.end())
        return start;
    if (table != rows.begin() && table->line > std::prev(table)->line + 1)
        start.firstRow = static_cast<std::size_t>(table - rows.begin());
    const std::span<const SourceRecord> body(std::next(table), rows.end());
    start.titles = HeaderColumns::namedBy(*table).has_value() || titlesNumbers(*table, body) ||
                   namesKinds(*table);
    while (start.titles && start.firstColumn + 2 < table->fields.size() &&
           titlesNumbers(*table, body, start.firstColumn))
        ++start.firstColumn;
    return start;
}

} // namespace quorinth
