// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/ImportCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quorinth
{

// The program's options: [--zoom N | --zoom fit] [--visual-cues] [--no-summary]
// [--content DIR | DIR | FILE],
// --help, --version,
// --check [DIR | FILE] and --import FILE --to DIR [--swap] [--force]; a FILE to play, check or
// import takes [--header | --no-header] [--columns CLUE,ANSWER] [--no-wrong-options]. Folder and
// file names keep their bytes as given, valid UTF-8 or not; every message about the command line is
// printed escaped.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(quorinth::CommandLine)

public:
    CommandLine();

    // What the command line asks for, which decides the application object the program needs.
    enum class Mode {
        Play,   // the game: a window on the player's display
        Check,  // the content check or the import: the game's fonts, but no display
        Inform, // help, the version or a mistake in the command line: text only
    };

    // Parses the program's arguments (argv, the program first) without an application object, so
    // the program knows which one to make.
    Mode parse(const std::vector<std::string> &arguments);
    // Prints help, the version or the error and ends the program where the command line asks for
    // that (status 1 for a mistake in the command line, 2 for a value that cannot be used);
    // otherwise returns. Needs the application object.
    void process(const QCoreApplication &application);

    bool check() const { return parser_.isSet(checkOption_); }
    // The directory --content or the argument names, if any.
    std::optional<std::filesystem::path> contentDirectory() const;
    // The argument when it is no directory: a file to import and play (or check), or a mistake.
    std::optional<std::filesystem::path> contentFile() const;
    // How many times larger --zoom asks the window to be, from 1 to 4; 1 without it or with
    // "--zoom fit".
    double zoom() const;
    // Whether --zoom asks for the largest window that fits the screen.
    bool zoomToFit() const;
    // Whether --visual-cues asks to see every sound cue, heard or not.
    bool visualCues() const { return parser_.isSet(visualCuesOption_); }
    // Whether a summary window opens at each round's end; --no-summary says no.
    bool summary() const { return !parser_.isSet(noSummaryOption_); }
    // What --import asks for, if it is given.
    std::optional<ImportRequest> importRequest() const;
    // How the file is to be read, when --header, --no-header, --columns or --no-wrong-options
    // says it; the import guesses what is not said.
    std::optional<ImportOptions> listChoices() const;

private:
    // Gives parser the program's options and arguments.
    void describe(QCommandLineParser &parser) const;
    // Describes each option in the player's language, the formats --import reads among them.
    void explainOptions();
    // Prints Qt's help, with the formats --import reads, and ends the program.
    [[noreturn]] void showHelp();
    // What is wrong with a command line that parsed, if anything.
    QString mistake() const;
    // What is wrong with a value it gives, if anything.
    QString valueMistake() const;
    // The bytes of the argument that the parser gave back as value.
    std::filesystem::path pathOf(const QString &value) const;
    std::optional<std::filesystem::path> positionalPath() const;

    QStringList arguments_;
    // The bytes of each argument that is not UTF-8, under the escaped text that stands for it.
    std::map<QString, std::string> rawArguments_;
    bool parsed_ = false;
    QCommandLineParser parser_;
    QCommandLineOption contentOption_;
    QCommandLineOption checkOption_;
    QCommandLineOption zoomOption_;
    QCommandLineOption visualCuesOption_;
    QCommandLineOption noSummaryOption_;
    QCommandLineOption importOption_;
    QCommandLineOption toOption_;
    QCommandLineOption headerOption_;
    QCommandLineOption noHeaderOption_;
    QCommandLineOption columnsOption_;
    QCommandLineOption noWrongOptionsOption_;
    QCommandLineOption swapOption_;
    QCommandLineOption forceOption_;
};

} // namespace quorinth
