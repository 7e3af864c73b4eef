// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>

namespace quorinth
{

CommandLine::CommandLine()
    : contentOption_(QStringLiteral("content"),
                     QStringLiteral("Play the content files and sounds of <dir> instead of the "
                                    "game's own."),
                     QStringLiteral("dir"))
    , checkOption_(QStringLiteral("check"),
                   QStringLiteral("Check the content files of [dir] (default: the content the game "
                                  "would play), report every problem and exit: 0 when the game "
                                  "can play both sets, 1 when it cannot, 2 when a file cannot be "
                                  "read at all."))
{
    parser_.setApplicationDescription(
        QStringLiteral("A quiz game: click the name that the clue describes."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOption(contentOption_);
    parser_.addOption(checkOption_);
    parser_.addPositionalArgument(QStringLiteral("dir"),
                                  QStringLiteral("With --check: the directory to check."),
                                  QStringLiteral("[dir]"));
}

CommandLine::Mode CommandLine::parse(const QStringList &arguments)
{
    if (!parser_.parse(arguments) || parser_.isSet(QStringLiteral("help")) ||
        parser_.isSet(QStringLiteral("version")))
        return Mode::Inform;
    if (check())
        return parser_.positionalArguments().size() > 1 ? Mode::Inform : Mode::Check;
    return parser_.positionalArguments().isEmpty() ? Mode::Play : Mode::Inform;
}

void CommandLine::process(const QCoreApplication &application)
{
    parser_.process(application);
    if (!check() && !parser_.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "%s: a directory is taken only with --check; use --content <dir>\n",
                     qPrintable(QCoreApplication::applicationName()));
        std::exit(EXIT_FAILURE);
    }
    if (parser_.positionalArguments().size() > 1) {
        std::fprintf(stderr, "%s: --check takes one directory\n",
                     qPrintable(QCoreApplication::applicationName()));
        std::exit(EXIT_FAILURE);
    }
}

std::optional<std::filesystem::path> CommandLine::contentDirectory() const
{
    if (check() && !parser_.positionalArguments().isEmpty())
        return parser_.positionalArguments().constFirst().toStdString();
    if (parser_.isSet(contentOption_))
        return parser_.value(contentOption_).toStdString();
    return std::nullopt;
}

} // namespace quorinth
