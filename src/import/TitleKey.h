// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// A column title as it is compared with the words the import knows: its letters and digits only,
// case-folded and without accents, so that "Réponse", "REPONSE" and "réponse:" are one key,
// "reponse". Teachers type titles with and without accents, in any capitals. A text far longer
// than any title (a question, a whole paragraph) has the empty key, which names nothing.
std::string titleKey(std::string_view title);

// A title's words as far as they name its column, each as titleKey writes it: line breaks are
// blanks, and what brackets hold and what follows a dash between blanks are notes to the teacher
// who fills the sheet in, so that "Correct Answer(s)\n(Only include Answer #)" is {"correct",
// "answer"} and "Answer 1 - max 75 characters" is {"answer", "1"}. A "#" is a word of its own
// ("Question #"). None for a text far longer than any title.
std::vector<std::string> titleWords(std::string_view title);

} // namespace quorinth
