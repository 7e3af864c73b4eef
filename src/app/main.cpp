// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "ContentCheckCommand.h"
#include "ContentLocation.h"
#include "EscapedLogMessages.h"
#include "Game.h"
#include "OpenedFile.h"

#include <QApplication>

namespace
{

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("quorinth"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORINTH_VERSION));
}

// Prints what the command line asks for (help, the version, a mistake in it) and ends.
[[noreturn]] void inform(quorinth::CommandLine &commandLine, int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    nameTheProgram();
    // Ends the program on every command line that parse() calls Inform.
    commandLine.process(application);
    Q_UNREACHABLE();
}

} // namespace

int main(int argc, char *argv[])
{
    quorinth::escapeLogMessages();
    quorinth::CommandLine commandLine;
    const auto mode = commandLine.parse(argumentsOf(argc, argv));
    if (mode == quorinth::CommandLine::Mode::Inform)
        inform(commandLine, argc, argv);
    // The check and the import measure names in the game's fonts, which needs no display.
    if (mode == quorinth::CommandLine::Mode::Check)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    nameTheProgram();
    commandLine.process(application);

    if (const auto importRequest = commandLine.importRequest())
        return quorinth::runImport(*importRequest);

    const std::filesystem::path programDirectory = QApplication::applicationDirPath().toStdString();
    if (const auto file = commandLine.contentFile())
        return commandLine.check() ? quorinth::checkOpenedFile(*file)
                                   : quorinth::playOpenedFile(*file, programDirectory);
    const std::filesystem::path contentDirectory =
        commandLine.contentDirectory().value_or(quorinth::findContentDirectory(programDirectory));
    if (commandLine.check())
        return quorinth::runContentCheck(contentDirectory);
    return quorinth::playGame(contentDirectory, programDirectory);
}
