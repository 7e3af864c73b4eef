// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <cstdio>
#include <cstdlib>

namespace quorinth
{

namespace
{

bool isDirectory(const std::filesystem::path &path)
{
    // The error_code overload reports failure instead of throwing, and returns false for a missing
    // or unreadable path. Such a path is then taken as a file.
    std::error_code unreadable;
    return std::filesystem::is_directory(path, unreadable);
}

} // namespace

CommandLine::CommandLine()
    : contentOption_(QStringLiteral("content"),
                     QStringLiteral("Play the content files and sounds of <dir> instead of the "
                                    "game's own."),
                     QStringLiteral("dir"))
    , checkOption_(QStringLiteral("check"),
                   QStringLiteral("Check the content files of [file], a folder or a file to import "
                                  "(default: the content the game would play), report every "
                                  "problem and exit: 0 when the game can play both sets, 1 "
                                  "when it cannot, 2 when a file cannot be read at all."))
    , importOption_(QStringLiteral("import"),
                    QStringLiteral("Make a content set of <file>, a spreadsheet saved as text "
                                   "(comma, semicolon or tab between the columns), an Anki "
                                   "\"Notes in Plain Text\" export or a KWordQuiz (.kvtml) file: "
                                   "clues in the first column, answers in the second. Needs --to. "
                                   "Exits with 0 when written, 1 when the file's content is "
                                   "refused, 2 when it cannot be read."),
                    QStringLiteral("file"))
    , toOption_(QStringLiteral("to"),
                QStringLiteral("With --import: the folder to write the content files in (made if "
                               "missing)."),
                QStringLiteral("dir"))
    , headerOption_(QStringLiteral("header"),
                    QStringLiteral("With --import: the first row names the columns; skip it."))
    , swapOption_(QStringLiteral("swap"),
                  QStringLiteral("With --import: the answers are in the first column and the clues "
                                 "in the second."))
    , forceOption_(QStringLiteral("force"),
                   QStringLiteral("With --import: replace the content files the folder holds."))
{
    parser_.setApplicationDescription(
        QStringLiteral("A quiz game: click the name that the clue describes."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOption(contentOption_);
    parser_.addOption(checkOption_);
    // The options from --to through --force are only accepted together with --import, as mistake
    // enforces.
    parser_.addOptions({importOption_, toOption_, headerOption_, swapOption_, forceOption_});
    parser_.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A folder of content files to play, or a file that --import takes, "
                       "imported into ~/.cache/quorinth and played; with --check: checked."),
        QStringLiteral("[file]"));
}

CommandLine::Mode CommandLine::parse(const QStringList &arguments)
{
    // Help, version, a parse failure or a bad combination of options all lead to Inform, which
    // means no game or check runs.
    if (!parser_.parse(arguments) || parser_.isSet(QStringLiteral("help")) ||
        parser_.isSet(QStringLiteral("version")) || !mistake().isEmpty())
        return Mode::Inform;
    // The ?: operator binds more loosely than ||, so this reads as (check() or --import) ? Check :
    // Play.
    return check() || parser_.isSet(importOption_) ? Mode::Check : Mode::Play;
}

QString CommandLine::mistake() const
{
    const bool importing = parser_.isSet(importOption_);
    const qsizetype positional = parser_.positionalArguments().size();
    // The first rule that matches decides the message. For example, --import with a positional
    // file and no --to gets this message and not the one about --to.
    if (importing && (check() || parser_.isSet(contentOption_) || positional > 0))
        return QStringLiteral("--import takes a file and --to <dir>, and no other content");
    if (importing && !parser_.isSet(toOption_))
        return QStringLiteral("--import needs --to <dir>, the folder to write the content in");
    if (!importing && (parser_.isSet(toOption_) || parser_.isSet(headerOption_) ||
                       parser_.isSet(swapOption_) || parser_.isSet(forceOption_)))
        return QStringLiteral("--to, --header, --swap and --force go with --import <file>");
    // A positional folder and --content would each name a content directory, so only one of the
    // two is allowed.
    if (positional > 0 && parser_.isSet(contentOption_))
        return QStringLiteral("give either --content <dir> or a file, not both");
    if (positional > 1)
        return QStringLiteral("give one file or folder");
    return {};
}

void CommandLine::process(const QCoreApplication &application)
{
    // Qt's process prints its own message and exits on unknown options, help and version, so only
    // combination mistakes are left for the check below.
    parser_.process(application);
    if (const QString problem = mistake(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(problem));
        // Exits with the failure status, after the application name and the problem have gone to
        // stderr.
        std::exit(EXIT_FAILURE);
    }
}

std::optional<std::filesystem::path> CommandLine::contentDirectory() const
{
    // A positional folder is the content directory. A positional file falls through, and mistake
    // has already ruled out pairing it with --content, so the result is then nullopt.
    if (const auto path = positionalPath(); path && isDirectory(*path))
        return path;
    if (parser_.isSet(contentOption_))
        return parser_.value(contentOption_).toStdString();
    return std::nullopt;
}

std::optional<std::filesystem::path> CommandLine::contentFile() const
{
    // Any positional path that is not a directory, including one that does not exist, is treated
    // as a file to import or check.
    if (const auto path = positionalPath(); path && !isDirectory(*path))
        return path;
    return std::nullopt;
}

std::optional<std::filesystem::path> CommandLine::positionalPath() const
{
    if (parser_.positionalArguments().isEmpty())
        return std::nullopt;
    // Only the first positional argument is read, since mistake refuses more than one.
    return std::filesystem::path(parser_.positionalArguments().constFirst().toStdString());
}

std::optional<ImportRequest> CommandLine::importRequest() const
{
    if (!parser_.isSet(importOption_))
        return std::nullopt;
    // When --import is given, mistake has made sure --to is set. The braced flags are header, swap
    // and force, in that order.
    return ImportRequest{
        parser_.value(importOption_).toStdString(),
        parser_.value(toOption_).toStdString(),
        {parser_.isSet(headerOption_), parser_.isSet(swapOption_), parser_.isSet(forceOption_)}};
}

} // namespace quorinth
