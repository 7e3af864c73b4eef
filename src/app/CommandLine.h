// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ImportCommand.h"

#include <QCommandLineParser>

#include <filesystem>
#include <optional>

namespace quorinth
{

// The program's options: [FILE or DIR], --help, --version, --content DIR, --check [FILE or DIR] and
// --import FILE --to DIR [--header] [--swap] [--force].
class CommandLine
{
public:
    CommandLine();

    // What the command line asks for, which decides the application object the program needs.
    enum class Mode {
        Play,   // the game: a window on the player's display
        Check,  // the content check or the import: the game's fonts, but no display
        Inform, // help, the version or a mistake in the command line: text only
    };

    // Parses without an application object, so the program knows which one to make.
    Mode parse(const QStringList &arguments);
    // Prints help, the version or the error and ends the program where the command line asks for
    // that; otherwise returns. Needs the application object.
    void process(const QCoreApplication &application);

    bool check() const { return parser_.isSet(checkOption_); }
    // The directory --content or the argument names, if any.
    std::optional<std::filesystem::path> contentDirectory() const;
    // The argument when it is no directory: a file to import and play (or check), or a mistake.
    std::optional<std::filesystem::path> contentFile() const;
    // What --import asks for, if it is given.
    std::optional<ImportRequest> importRequest() const;

private:
    // What is wrong with a command line that parsed, if anything.
    QString mistake() const;
    std::optional<std::filesystem::path> positionalPath() const;

    QCommandLineParser parser_;
    QCommandLineOption contentOption_;
    QCommandLineOption checkOption_;
    QCommandLineOption importOption_;
    QCommandLineOption toOption_;
    QCommandLineOption headerOption_;
    QCommandLineOption swapOption_;
    QCommandLineOption forceOption_;
};

} // namespace quorinth
