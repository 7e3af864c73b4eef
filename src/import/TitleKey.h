// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quorinth
{

// A column title as it is compared with the words the import knows: its letters and digits only,
// case-folded and without accents, so that "Réponse", "REPONSE" and "réponse:" are one key,
// "reponse". Teachers type titles with and without accents, in any capitals.
std::string titleKey(const std::string &title);

} // namespace quorinth
