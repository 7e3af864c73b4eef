// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorinth
{

// The words of column titles the import knows, in English, French, German, Spanish, Italian and
// Dutch, each as titleKey writes it: a language is added here, for the columns named and for the
// guess of a title row alike.

// The titles of a clue column and of an answer column, in order of preference: with both "Term"
// and "Definition", the definition is the clue and the term, the shorter, the name on the board.
// "Q" and "A" come last, and count only as a whole title.
std::span<const std::string_view> clueTitles();
std::span<const std::string_view> answerTitles();
// The words an option's number follows in its column's title ("answer" in "Answer 2").
std::span<const std::string_view> optionWords();

// Whether a title's key is a word that names what a column holds ("country", "pays", "thema"),
// as it stands or in the singular ("countries", "capitals"). A title row of a teacher's list is
// made of these; a question rarely is.
bool namesWhatAColumnHolds(std::string key);

// Whether a word after a title makes its column one of numbers for the rows ("#" in "Question #",
// "No.", "number").
bool numbersTheRows(std::string_view key);

// The title among titles that a title's first words make, their keys joined ("question" and
// "text" make "questiontext"): its place in titles, and how many words it takes, the most that
// make one.
struct LeadingTitle {
    std::size_t title = 0;
    std::size_t words = 0;
};
std::optional<LeadingTitle> leadingTitle(std::span<const std::string> words,
                                         std::span<const std::string_view> titles);

} // namespace quorinth
