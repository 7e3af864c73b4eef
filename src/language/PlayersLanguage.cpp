// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/PlayersLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace quorinth
{

namespace
{

// The words Qt puts on the standard buttons the program shows (the preview's Cancel, the
// summary's Close), as the platform theme without a desktop's own and GNOME's word them,
// translated along with the program's: Qt's own translations are a package apart.
[[maybe_unused]] constexpr const char *kQtButtonTexts[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QGnomeTheme", "&Close"),
};

} // namespace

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
