// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorinth
{

// A column title as it is compared with the words the import knows: its letters and digits only,
// case-folded and without accents, so that "Réponse", "REPONSE" and "réponse:" are one key,
// "reponse". Teachers type titles with and without accents, in any capitals. A text far longer
// than any title (a question, a whole paragraph) has the empty key, which names nothing.
std::string titleKey(std::string_view title);

} // namespace quorinth
