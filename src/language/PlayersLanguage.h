// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <vector>

namespace quorinth
{

// The folder of a data folder that holds the translations (quorinth_fr.qm, ...).
inline constexpr const char *kTranslationsFolder = "translations";

// Installs the translation of the program's texts for the first of the desktop's languages
// (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that has one in
// the translations folder of one of dataDirectories, tried in order. English, the language the
// texts are written in, ends the search: nothing is loaded for it, nor for a language listed after
// it. Returns whether a translation was installed; without one every text stays English. Needs the
// application object, and is called once.
bool speakPlayersLanguage(const std::vector<std::filesystem::path> &dataDirectories);

} // namespace quorinth
