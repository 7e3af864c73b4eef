// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/TitleWords.h"

#include <algorithm>
#include <array>

namespace quorinth
{

namespace
{

// Each entry is a whole key that is compared for equality with title words joined without blanks,
// so a title of several words is listed joined ("questiontext"). The index leadingTitle reports is
// a place in this order.
constexpr std::string_view kClueTitles[] = {"question",   "questiontext", "clue",     "prompt",
                                            "definition", "description",  "front",    "indice",
                                            "frage",      "hinweis",      "pregunta", "pista",
                                            "domanda",    "indizio",      "vraag",    "q"};
// The joined and plural forms are listed separately because leadingTitle neither singularises nor
// splits. For "Correct Answer(s)", titleWords gives {"correct", "answer"}: "correct" alone matches
// nothing, and "correctanswer" matches entry 0 with 2 words.
constexpr std::string_view kAnswerTitles[] = {"correctanswer",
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
                                              "back",
                                              "a"};
// "answer" and several other words here are also answer titles, so the first word of "Answer 2" is
// found in both lists.
constexpr std::string_view kOptionWords[] = {"answer",   "option",  "choice",    "reponse",
                                             "choix",    "antwort", "respuesta", "opcion",
                                             "risposta", "opzione", "antwoord"};

// In the singular, one language to an entry.
constexpr std::array<std::string_view, 6> kKindWords{
    "country capital city state province region continent river mountain word term "
    "translation meaning english french german spanish italian latin dutch portuguese "
    "language native foreign name element symbol number no nr num date year event person "
    "author book title category topic subject hint note key value item fact singular plural "
    "infinitive verb noun adjective animal plant formula unit inventor vocabulary sound",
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

// Matched by exact key, so "No." counts because titleKey drops the dot and leaves "no".
constexpr std::string_view kRowNumberWords[] = {"#",      "no",     "nr",    "num",
                                                "number", "numero", "nummer"};

// A key matches only a whole blank-separated word of some language's list, so "stat" does not
// match inside "state". Since the lists have single blanks between words and none at either end,
// no word is empty, and an empty key never matches.
bool listedKind(std::string_view key)
{
    return std::ranges::any_of(kKindWords, [key](std::string_view words) {
        for (std::size_t at = 0; at < words.size();) {
            // For the last word, find returns npos and min clamps end to size, so at becomes size
            // + 1 and the loop ends. For "pays capitale": "pays" is 0 to 4, then "capitale" is 5
            // to 13, then at is 14.
            const std::size_t end = std::min(words.find(' ', at), words.size());
            if (words.substr(at, end - at) == key)
                return true;
            at = end + 1;
        }
        return false;
    });
}

} // namespace

// Each span views a static array, so it stays valid for the whole program.
std::span<const std::string_view> clueTitles()
{
    return kClueTitles;
}

std::span<const std::string_view> answerTitles()
{
    return kAnswerTitles;
}

std::span<const std::string_view> optionWords()
{
    return kOptionWords;
}

// The key is taken by value because the singular is made on this copy.
bool namesWhatAColumnHolds(std::string key)
{
    // The key is tried as written first, so a listed word that ends in s ("pays", "fluss") matches
    // before it could be trimmed.
    if (listedKind(key))
        return true;
    // "countries" becomes "country" and "capitals" becomes "capital". A key of three letters or
    // fewer keeps its final s, so "nos" stays "nos".
    if (key.ends_with("ies"))
        key.replace(key.size() - 3, 3, "y");
    else if (key.size() > 3 && key.ends_with('s'))
        key.pop_back();
    return listedKind(key);
}

bool numbersTheRows(std::string_view key)
{
    return std::ranges::find(kRowNumberWords, key) != std::end(kRowNumberWords);
}

// The words' keys are joined one more at a time, and each match replaces the last, so the longest
// matching prefix wins. For {"question", "text", "here"}: "question" gives {0, 1}, "questiontext"
// gives {1, 2}, and "questiontexthere" matches nothing, so the result is {1, 2}. No words give
// nullopt.
std::optional<LeadingTitle> leadingTitle(std::span<const std::string> words,
                                         std::span<const std::string_view> titles)
{
    std::string joined;
    std::optional<LeadingTitle> longest;
    for (std::size_t count = 1; count <= words.size(); ++count) {
        joined += words[count - 1];
        if (const auto found = std::ranges::find(titles, joined); found != titles.end())
            longest = LeadingTitle{static_cast<std::size_t>(found - titles.begin()), count};
    }
    return longest;
}

} // namespace quorinth
