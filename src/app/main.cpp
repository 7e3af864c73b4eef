// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FolderOfLists.h"
#include "app/Game.h"
#include "app/OpenedFile.h"
#include "cli/CommandLine.h"
#include "cli/ContentCheckCommand.h"
#include "cli/ExitStatus.h"
#include "language/PlayersLanguage.h"
#include "language/SaidMessage.h"
#include "platform/ContentLocation.h"
#include "platform/DisplayCheck.h"
#include "platform/EscapedLogMessages.h"
#include "platform/ProgramDirectory.h"
#include "platform/ScreenFit.h"
#include "text/PrintableText.h"
#include "window/ErrorReport.h"
#include "window/WindowLayout.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace
{

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("quorinth"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORINTH_VERSION));
    // Wayland's counterpart of the window class: the taskbar shows the menu entry's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORINTH_APP_ID));
}

// The program's texts in the desktop's language, from the translations among its own data.
void speakPlayersLanguage(const std::optional<std::filesystem::path> &programDirectory)
{
    quorinth::speakPlayersLanguage(quorinth::gameDataDirectories(programDirectory));
}

// Prints what the command line asks for (help, the version, a mistake in it) and ends.
[[noreturn]] void inform(quorinth::CommandLine &commandLine, int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    nameTheProgram();
    speakPlayersLanguage(quorinth::programDirectory());
    // Ends the program on every command line that parse() calls Inform.
    commandLine.process(application);
    Q_UNREACHABLE();
}

// Qt's usage line in --help shows the program's name as it was started, which anybody can choose:
// it is shown escaped, as every other message is.
void escapeProgramName(int argc, char *argv[])
{
    static std::string programName;
    if (argc < 1)
        return;
    programName = quorinth::printableText(argv[0]);
    argv[0] = programName.data();
}

void printProblem(const std::string &problem)
{
    std::fprintf(stderr, "quorinth: %s\n", quorinth::printableText(problem).c_str());
}

// Scales the window as a high-DPI screen does, so that fonts and geometry grow together; a scale
// factor the player set already is kept and multiplied. The zoom is that of the command line, or
// the largest at which the framed window fits the screen's free area, whichever is smaller, but
// never below 1, the designed size.
void zoomWindow(const quorinth::CommandLine &commandLine)
{
    bool isNumber = false;
    double playersFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&isNumber);
    if (!isNumber || playersFactor <= 0)
        playersFactor = 1;
    double zoom = commandLine.zoom();
    if (auto room = quorinth::measureScreenRoom()) {
        namespace layout = quorinth::layout;
        // Qt would otherwise scale by whatever DPI setting the X server holds, one refused too.
        qputenv("QT_FONT_DPI", QByteArray::number(room->fontDpi));
        // The player's factor scales the window before the zoom does.
        room->pixelRatio *= playersFactor;
        const double fitting =
            std::max(1.0, quorinth::largestFittingScale(
                              layout::pixelsFromTwips(layout::kClientWidthTwips),
                              layout::pixelsFromTwips(layout::kClientHeightTwips), *room));
        if (!commandLine.zoomToFit() && zoom > fitting)
            printProblem(QCoreApplication::translate("quorinth::main",
                                                     "--zoom %1 does not fit the screen's free "
                                                     "area of %2 x %3 pixels: zoom %4 instead")
                             .arg(zoom)
                             .arg(room->width)
                             .arg(room->height)
                             .arg(fitting)
                             .toStdString());
        zoom = commandLine.zoomToFit() ? fitting : std::min(zoom, fitting);
    } else if (commandLine.zoomToFit()) {
        printProblem(QCoreApplication::translate(
                         "quorinth::main",
                         "--zoom fit cannot measure the screen here: the window keeps its size")
                         .toStdString());
    }
    if (zoom != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(playersFactor * zoom));
}

} // namespace

int main(int argc, char *argv[])
{
    quorinth::escapeLogMessages();
    escapeProgramName(argc, argv);
    quorinth::CommandLine commandLine;
    const auto mode = commandLine.parse({argv, argv + argc});
    if (mode == quorinth::CommandLine::Mode::Inform)
        inform(commandLine, argc, argv);
    // The check and the import measure names in the game's fonts, which needs no display.
    if (mode == quorinth::CommandLine::Mode::Check)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const auto problem = quorinth::displayProblem()) {
        // Qt's X11 platform would abort without a display: a core application is enough to say so
        // in the player's language.
        QCoreApplication application(argc, argv);
        speakPlayersLanguage(quorinth::programDirectory());
        printProblem(quorinth::said(*problem));
        return EXIT_FAILURE;
    }
    if (mode == quorinth::CommandLine::Mode::Play &&
        (commandLine.zoom() != 1 || commandLine.zoomToFit()))
        zoomWindow(commandLine);

    QApplication application(argc, argv);
    nameTheProgram();
    const auto programDirectory = quorinth::programDirectory();
    speakPlayersLanguage(programDirectory);
    commandLine.process(application);

    if (const auto importRequest = commandLine.importRequest())
        return quorinth::exitCode(quorinth::runImport(*importRequest));

    if (!programDirectory)
        printProblem(QCoreApplication::translate(
                         "quorinth::main",
                         "cannot tell the program's own folder from /proc/self/exe: its content "
                         "and modules are not looked for beside it")
                         .toStdString());
    const quorinth::PlayOptions play{commandLine.visualCues() ? quorinth::VisualCues::Always
                                                              : quorinth::VisualCues::WhenUnheard,
                                     commandLine.summary()};
    if (const auto file = commandLine.contentFile())
        return commandLine.check()
                   ? quorinth::exitCode(quorinth::checkOpenedFile(*file, commandLine.listChoices()))
                   : quorinth::playOpenedFile(*file, programDirectory, play,
                                              commandLine.listChoices());
    auto contentDirectory = commandLine.contentDirectory();
    if (contentDirectory) {
        if (const auto status =
                quorinth::openListInFolder(*contentDirectory, commandLine.check(), programDirectory,
                                           play, commandLine.listChoices()))
            return *status;
    } else {
        const auto searchPath = quorinth::contentSearchPath(programDirectory);
        contentDirectory = quorinth::findContentDirectory(searchPath);
        if (!contentDirectory) {
            quorinth::reportError(nullptr, quorinth::noContentMessage(searchPath));
            return commandLine.check() ? quorinth::exitCode(quorinth::ExitStatus::Unreadable)
                                       : EXIT_FAILURE;
        }
    }
    if (commandLine.check())
        return quorinth::exitCode(quorinth::runContentCheck(*contentDirectory));
    return quorinth::playGame({*contentDirectory, std::nullopt, {}}, programDirectory, play);
}
