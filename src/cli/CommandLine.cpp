// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandLine.h"

#include "formats/FormatTable.h"
#include "text/PrintableText.h"
#include "text/RuntimeError.h"
#include "text/Utf8.h"
#include "window/GameShortcuts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quorinth
{
namespace
{

// Both ends are inclusive: valueMistake refuses a --zoom below 1 or above 4, and zoom() falls back
// to 1 when --zoom is absent or is "fit".
inline constexpr double kSmallestZoom = 1;
inline constexpr double kLargestZoom = 4;
// Compared exactly, case included, so "Fit" is not taken for "fit": it goes on to be read as a
// number and is refused as one.
inline constexpr QLatin1StringView kZoomToFit("fit");
// A value that cannot be used, as opposed to a command line that makes no sense.
inline constexpr int kBadValueStatus = 2;

// Escapes the text with printableText before printing. std::exit ends the program without
// unwinding the stack, so no local object's destructor runs.
[[noreturn]] void exitWith(const QString &problem, int status)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 printableText(problem.toStdString()).c_str());
    std::exit(status);
}

// "B,C" or "2,3": columns counted from 1, or by their letters as a spreadsheet names them.
std::optional<ColumnChoice> columnsOf(const QString &value)
{
    // Exactly one comma: "B" and "B,C,D" both give no choice.
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    std::size_t columns[2] = {0, 0};
    for (int part = 0; part < 2; ++part) {
        const QString name = parts[part].trimmed().toUpper();
        bool isNumber = false;
        // toULongLong gives 0 when the text is no number, so column starts at 0 when it is built
        // from letters below.
        std::size_t column = name.toULongLong(&isNumber);
        if (!isNumber) {
            // At most three letters, so ZZZ, 18278, is the largest lettered column; kMostColumns
            // may cap it lower at the check below.
            if (name.isEmpty() || name.size() > 3)
                return std::nullopt;
            for (const QChar letter : name) {
                if (letter < QLatin1Char('A') || letter > QLatin1Char('Z'))
                    return std::nullopt;
                // Letters count like digits of base 26 running from 1 to 26: "AB" gives 1 * 26 + 2
                // = 28.
                column = column * 26 + static_cast<std::size_t>(letter.unicode() - 'A' + 1);
            }
        }
        // Columns are counted from 1, so "0,1" is refused, as is any column beyond kMostColumns.
        if (column == 0 || column > kMostColumns)
            return std::nullopt;
        // Kept counted from 0: "B,C" gives columns 1 and 2.
        columns[part] = column - 1;
    }
    // One column cannot hold both the clue and the answer, so "B,2" is refused.
    if (columns[0] == columns[1])
        return std::nullopt;
    return ColumnChoice{columns[0], columns[1]};
}

// The error_code overload does not throw, so a path that is missing or cannot be examined counts
// as no directory.
bool isDirectory(const std::filesystem::path &path)
{
    std::error_code unreadable;
    return std::filesystem::is_directory(path, unreadable);
}

// Qt's own words in the help and in its errors, translated along with the program's: Qt's
// translations are a package apart, and help that switches language halfway reads badly.
[[maybe_unused]] constexpr const char *kQtParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

} // namespace

// Every option starts with an empty description and is handed to parser_ in the body. Only
// showHelp fills the descriptions in, on a parser of its own, so that parsing never loads the
// format readers.
CommandLine::CommandLine()
    : contentOption_(QStringLiteral("content"), QString(), QStringLiteral("dir"))
    , checkOption_(QStringLiteral("check"), QString())
    , zoomOption_(QStringLiteral("zoom"), QString(), QStringLiteral("n"))
    , visualCuesOption_(QStringLiteral("visual-cues"), QString())
    , noSummaryOption_(QStringLiteral("no-summary"), QString())
    // Described only for the help, which alone lists the formats: that loads their readers.
    , importOption_(QStringLiteral("import"), QString(), QStringLiteral("file"))
    , toOption_(QStringLiteral("to"), QString(), QStringLiteral("dir"))
    , headerOption_(QStringLiteral("header"), QString())
    , noHeaderOption_(QStringLiteral("no-header"), QString())
    , columnsOption_(QStringLiteral("columns"), QString(), QStringLiteral("clue,answer"))
    , noWrongOptionsOption_(QStringLiteral("no-wrong-options"), QString())
    , swapOption_(QStringLiteral("swap"), QString())
    , forceOption_(QStringLiteral("force"), QString())
{
    describe(parser_);
}

// formatsListed may throw RuntimeError. Its message then stands in the --import description where
// the formats would be listed, so the help still prints.
void CommandLine::explainOptions()
{
    QString formats;
    try {
        // Each format name is translated under the FormatTable context, not under this class's.
        formats = QString::fromStdString(formatsListed([](const std::string &name) {
            return QCoreApplication::translate("quorinth::FormatTable", name.c_str()).toStdString();
        }));
    } catch (const RuntimeError &error) {
        formats = QString::fromStdString(error.what());
    }
    contentOption_.setDescription(
        tr("Play the content files and sounds of <dir> instead of the game's own."));
    checkOption_.setDescription(
        tr("Check the content files of [file], a folder or a file to import (default: the "
           "content the game would play), report every problem and exit: 0 when the game can "
           "play both sets, 1 when it cannot, 2 when a file cannot be read at all."));
    zoomOption_.setDescription(
        tr("Draw the window <n> times larger, fonts included: a number from 1 to 4, decimals "
           "allowed, or \"fit\" for the largest window that fits the screen (for a projector). "
           "A number too large for the screen is lowered to fit."));
    visualCuesOption_.setDescription(
        tr("Show each sound cue on the window too: a right answer frames the button, a wrong one "
           "crosses it out. Without this, cues are shown only when they cannot be heard: no "
           "sound, or the output muted or at zero volume."));
    noSummaryOption_.setDescription(
        tr("End each round with \"Game Over - Please Reset\" and the score alone. Without this, "
           "a window opens at the end with the clues missed, their answers and the wrong tries, "
           "to play the missed clues again, copy or save them."));
    importOption_.setDescription(
        tr("Make a content set of <file>, told by its content: %1. Clues come from the first "
           "column, answers from the second, or a question bank's questions and their answers. "
           "Needs --to. Exits with 0 when written, 1 when the file's content is refused, 2 when "
           "it cannot be read.")
            .arg(formats));
    toOption_.setDescription(
        tr("With --import: the folder to write the content files in (made if missing)."));
    headerOption_.setDescription(
        tr("With a file to import, play or check: the first row holds column titles; skip it. "
           "Without --header or --no-header this is guessed."));
    noHeaderOption_.setDescription(
        tr("With a file to import, play or check: the first row is a question like the others."));
    columnsOption_.setDescription(
        tr("With a file to import, play or check: the columns of the clue and the answer, as "
           "letters or numbers (\"B,C\" or \"2,3\")."));
    noWrongOptionsOption_.setDescription(
        tr("With a file to import, play or check: leave the wrong options of multiple-choice "
           "questions off the board, which otherwise fill its buttons beside the answers."));
    swapOption_.setDescription(
        tr("With --import: the answers are in the first column and the clues in the second."));
    forceOption_.setDescription(tr("With --import: replace the content files the folder holds."));
}

// Const, and given the parser to fill, so that parser_ and showHelp's parser get the same options
// and arguments.
void CommandLine::describe(QCommandLineParser &parser) const
{
    parser.setApplicationDescription(
        tr("A quiz game: click the name that the clue describes.\n\nIt speaks the desktop's "
           "language. To pick another, start it as\nLANGUAGE=fr quorinth (de, es, fr, it, nl, "
           "or en for English).") +
        QStringLiteral("\n\n") +
        tr("In the game, Tab and the arrow keys move between the controls, and Space or\nEnter "
           "presses the one that has the focus.") +
        QStringLiteral("\n") + gameShortcutsSentence() + QStringLiteral("\n") +
        tr("Ctrl+O (or the window's context menu) opens another list or content folder, as does "
           "dropping one on the window; Ctrl+Shift+O shows again how the list in play is read."));
    // Qt's help option brings --help-all too, which process also treats as a request for help.
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(contentOption_);
    parser.addOption(checkOption_);
    parser.addOption(zoomOption_);
    parser.addOption(visualCuesOption_);
    parser.addOption(noSummaryOption_);
    parser.addOptions({importOption_, toOption_, headerOption_, noHeaderOption_, columnsOption_,
                       noWrongOptionsOption_, swapOption_, forceOption_});
    parser.addPositionalArgument(
        QStringLiteral("file"),
        tr("A folder of content files to play, or a file that --import takes, imported into "
           "~/.cache/quorinth and played; with --check: checked."),
        QStringLiteral("[file]"));
}

// Fills arguments_ and rawArguments_ and calls parse, not process, so nothing is printed and
// nothing ends here. Whatever was wrong is printed later by process, once main has made an
// application object.
CommandLine::Mode CommandLine::parse(const std::vector<std::string> &arguments)
{
    // Qt's parser takes text: an argument that is not UTF-8 goes in as its escaped form, which is
    // also how messages show it, and its bytes are looked up again when it names a file.
    for (const std::string &argument : arguments) {
        // Valid UTF-8 goes to the parser unchanged and needs no entry in rawArguments_.
        if (!firstInvalidUtf8(argument)) {
            arguments_ << QString::fromStdString(argument);
            continue;
        }
        arguments_ << QString::fromStdString(printableText(argument));
        // The whole argument is recorded under its escaped text, which covers a value given as its
        // own argument, as in "--content" followed by the folder.
        rawArguments_.emplace(arguments_.constLast(), argument);
        // For "--content=X" the parser gives back only X. The part after '=' therefore gets an
        // entry of its own, with its escaped text as the key.
        if (const std::size_t equals = argument.find('=');
            argument.starts_with("--") && equals != std::string::npos)
            rawArguments_.emplace(
                QString::fromStdString(printableText(argument.substr(equals + 1))),
                argument.substr(equals + 1));
    }
    // A failed parse leaves parsed_ false, and process later prints the parser's error text.
    parsed_ = parser_.parse(arguments_);
    // Any of these ends the program in process, which needs only a core application, so main makes
    // no window for it.
    if (!parsed_ || parser_.isSet(QStringLiteral("help")) ||
        parser_.isSet(QStringLiteral("version")) || !mistake().isEmpty() ||
        !valueMistake().isEmpty())
        return Mode::Inform;
    // The check and the import both need the fonts but no display, and main sets the offscreen
    // platform for this mode.
    return check() || parser_.isSet(importOption_) ? Mode::Check : Mode::Play;
}

// The rules are tried in order and only the first that matches is reported, so a command line with
// two mistakes shows one of them.
QString CommandLine::mistake() const
{
    const bool importing = parser_.isSet(importOption_);
    const qsizetype positional = parser_.positionalArguments().size();
    // For example "--import a.csv --to out --check" and "--import a.csv --to out dir" are both
    // refused here.
    if (importing && (check() || parser_.isSet(contentOption_) || positional > 0))
        return tr("--import takes a file and --to <dir>, and no other content");
    if (importing && !parser_.isSet(toOption_))
        return tr("--import needs --to <dir>, the folder to write the content in");
    if (!importing &&
        (parser_.isSet(toOption_) || parser_.isSet(swapOption_) || parser_.isSet(forceOption_)))
        return tr("--to, --swap and --force go with --import <file>");
    if (parser_.isSet(headerOption_) && parser_.isSet(noHeaderOption_))
        return tr("--header and --no-header say opposite things: give one");
    // A folder may hold one list, opened as if it had been named.
    if (!importing && listChoices() && positional == 0)
        return tr("--header, --no-header, --columns and --no-wrong-options go with a file to "
                  "import, play or check");
    if (positional > 1)
        return tr("one folder at a time");
    if (positional > 0 && parser_.isSet(contentOption_))
        return tr("name the folder once: as an argument or with --content");
    return {};
}

// Checked after mistake, and process ends with status 2 for these problems rather than 1.
QString CommandLine::valueMistake() const
{
    // An empty name would be the current folder, which the player never chose.
    if (parser_.isSet(contentOption_) && parser_.value(contentOption_).isEmpty())
        return tr("--content needs a folder, not an empty name");
    // An empty argument, as from "", would name the current folder.
    if (parser_.positionalArguments().contains(QString()))
        return tr("the folder to play needs a name, not an empty one");
    if (parser_.isSet(columnsOption_) && !columnsOf(parser_.value(columnsOption_)))
        return tr("--columns takes two different columns, the clue's and the "
                  "answer's, as letters or numbers such as B,C or 2,3, up to ZZZ or "
                  "%1, not \"%2\"")
            .arg(kMostColumns)
            .arg(parser_.value(columnsOption_));
    // Without --zoom, or with "fit", there is no number to check.
    if (!parser_.isSet(zoomOption_) || zoomToFit())
        return {};
    bool isNumber = false;
    const double zoom = parser_.value(zoomOption_).toDouble(&isNumber);
    if (!isNumber || !std::isfinite(zoom) || zoom < kSmallestZoom || zoom > kLargestZoom)
        return tr("--zoom takes a number from 1 to 4, such as 2 or 1.5, or \"fit\", "
                  "not \"%1\"")
            .arg(parser_.value(zoomOption_));
    return {};
}

// Ends the program for a failed parse or a mistake (status 1), a bad value (status 2) or help;
// otherwise parser_.process deals with --version and returns. The application object is not used
// here; it only has to exist before process is called.
void CommandLine::process(const QCoreApplication &)
{
    // Qt's parser would print an unknown option as it was typed, escape sequences and all.
    if (!parsed_)
        exitWith(parser_.errorText(), EXIT_FAILURE);
    if (const QString problem = mistake(); !problem.isEmpty())
        exitWith(problem, EXIT_FAILURE);
    if (const QString problem = valueMistake(); !problem.isEmpty())
        exitWith(problem, kBadValueStatus);
    // The help comes from showHelp, not from parser_, because only showHelp's parser has the
    // translated descriptions and the list of formats.
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all")))
        showHelp();
    // Every error and every request for help has already ended the program, so all this call has
    // left to handle is --version.
    parser_.process(arguments_);
}

// explainOptions must come first, since describe copies the options into help with the
// descriptions they hold at that moment.
void CommandLine::showHelp()
{
    explainOptions();
    QCommandLineParser help;
    describe(help);
    // Prints the help and ends the program.
    help.process(arguments_);
    Q_UNREACHABLE();
}

// A value that was valid UTF-8 has no entry, and toStdString gives back its UTF-8 bytes.
std::filesystem::path CommandLine::pathOf(const QString &value) const
{
    if (const auto raw = rawArguments_.find(value); raw != rawArguments_.end())
        return raw->second;
    return value.toStdString();
}

// A positional argument that is a directory comes first. The --content value is returned without
// checking that it is one, and mistake has already refused both given at once.
std::optional<std::filesystem::path> CommandLine::contentDirectory() const
{
    if (const auto path = positionalPath(); path && isDirectory(*path))
        return path;
    if (parser_.isSet(contentOption_))
        return pathOf(parser_.value(contentOption_));
    return std::nullopt;
}

double CommandLine::zoom() const
{
    return parser_.isSet(zoomOption_) && !zoomToFit() ? parser_.value(zoomOption_).toDouble()
                                                      : kSmallestZoom;
}

// value() of an absent option is empty, so this is false without --zoom.
bool CommandLine::zoomToFit() const
{
    return parser_.value(zoomOption_) == kZoomToFit;
}

// A missing path is no directory either, so it comes back here as a file.
std::optional<std::filesystem::path> CommandLine::contentFile() const
{
    if (const auto path = positionalPath(); path && !isDirectory(*path))
        return path;
    return std::nullopt;
}

std::optional<std::filesystem::path> CommandLine::positionalPath() const
{
    if (parser_.positionalArguments().isEmpty())
        return std::nullopt;
    return pathOf(parser_.positionalArguments().constFirst());
}

// mistake has already ensured that --to is given alongside --import, so its value is not empty
// here.
std::optional<ImportRequest> CommandLine::importRequest() const
{
    if (!parser_.isSet(importOption_))
        return std::nullopt;
    // Without list options, the defaults leave the header and the columns to be guessed.
    ImportOptions options = listChoices().value_or(ImportOptions{});
    options.swapColumns = parser_.isSet(swapOption_);
    options.replaceExisting = parser_.isSet(forceOption_);
    return ImportRequest{pathOf(parser_.value(importOption_)), pathOf(parser_.value(toOption_)),
                         options};
}

// Once mistake has passed, skipHeader and noHeader are never both true. columns stays empty when
// --columns is absent, leaving the import to guess the columns.
std::optional<ImportOptions> CommandLine::listChoices() const
{
    if (!parser_.isSet(headerOption_) && !parser_.isSet(noHeaderOption_) &&
        !parser_.isSet(columnsOption_) && !parser_.isSet(noWrongOptionsOption_))
        return std::nullopt;
    ImportOptions options;
    options.skipHeader = parser_.isSet(headerOption_);
    options.noHeader = parser_.isSet(noHeaderOption_);
    options.noWrongOptions = parser_.isSet(noWrongOptionsOption_);
    if (parser_.isSet(columnsOption_))
        options.columns = columnsOf(parser_.value(columnsOption_));
    return options;
}

} // namespace quorinth
