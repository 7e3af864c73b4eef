// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/PlayersLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace quorinth
{

bool speakPlayersLanguage(const std::vector<std::filesystem::path> &dataDirectories)
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        // "C" and "POSIX" read as English too: the texts as written.
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return false;
        // Lives as long as the program: Qt keeps only a pointer to an installed translator.
        auto *translator = new QTranslator(QCoreApplication::instance());
        for (const std::filesystem::path &directory : dataDirectories) {
            // load() falls back from quorinth_fr_CA to quorinth_fr by itself.
            if (translator->load(
                    QStringLiteral("quorinth_") + language.name(),
                    QString::fromStdString((directory / kTranslationsFolder).string()))) {
                QCoreApplication::installTranslator(translator);
                return true;
            }
        }
        delete translator;
    }
    return false;
}

} // namespace quorinth
