// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentDirectory.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>

namespace quorinth
{
namespace
{

using test::ContentDirectory;

// Runs the program on Qt's offscreen platform, where no dialog can wait for a player, in a session
// with a runtime directory as a desktop has.
QProcess *startOffscreen(const QStringList &arguments, const ContentDirectory &runtime)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QString::fromStdString(runtime.path().string()));
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(QUORINTH_PROGRAM), arguments);
    return process;
}

TEST(Program, MissingNamesFileEndsTheRunNamingTheFile)
{
    const ContentDirectory dir;
    dir.write("data2.txt", "Curie\n");
    dir.write("data3.txt", "Lightest,Hydrogen\n");
    dir.write("data4.txt", "Radium,Curie\n");
    const ContentDirectory runtime;

    std::unique_ptr<QProcess> process(startOffscreen(
        {QStringLiteral("--content"), QString::fromStdString(dir.path().string())}, runtime));
    ASSERT_TRUE(process->waitForFinished(10000)) << "the program did not end";
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_NE(process->exitCode(), 0);
    const std::string errors = process->readAllStandardError().toStdString();
    EXPECT_NE(errors.find("cannot open " + (dir.path() / "data1.txt").string() +
                          ": No such file or directory"),
              std::string::npos)
        << errors;
}

// Start-up loads nothing of the sound system: that waits for the first cue.
TEST(Program, StartsOnItsBundledContentQuietlyAndWithoutTheSoundLibraries)
{
    const ContentDirectory runtime;
    std::unique_ptr<QProcess> process(startOffscreen({}, runtime));
    ASSERT_TRUE(process->waitForStarted(10000));
    EXPECT_FALSE(process->waitForFinished(2000))
        << "it ended: " << process->readAllStandardError().toStdString();
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process->processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Widgets"));
    EXPECT_FALSE(mapped.contains("libQt6Multimedia"));
    EXPECT_FALSE(mapped.contains("libpulse"));
    process->terminate();
    process->waitForFinished(10000);
    EXPECT_EQ(process->readAllStandardError().toStdString(), "");
}

struct Outcome {
    int exitCode;
    std::string out;
};

// Runs the program with no display at all, as in a terminal on a server.
Outcome runWithoutDisplay(const QStringList &arguments, const ContentDirectory &runtime)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QString::fromStdString(runtime.path().string()));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORINTH_PROGRAM), arguments);
    if (!process.waitForFinished(10000))
        return {-1, "did not end"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString()};
}

TEST(Program, AnswersHelpVersionAndCheckWithoutADisplay)
{
    const ContentDirectory runtime;
    const Outcome version = runWithoutDisplay({QStringLiteral("--version")}, runtime);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "quorinth " QUORINTH_VERSION "\n");
    const Outcome help = runWithoutDisplay({QStringLiteral("--help")}, runtime);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--check"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--import <file>"), std::string::npos) << help.out;
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--no-such-option")}, runtime).exitCode, 1);
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--import"), QStringLiteral("quiz.csv")}, runtime)
                  .exitCode,
              1)
        << "--import without --to";
}

TEST(Program, CheckExitsZeroOneOrTwoAsTheContentIsPlayableFaultyOrUnreadable)
{
    const ContentDirectory runtime;
    const Outcome bundled = runWithoutDisplay({QStringLiteral("--check")}, runtime);
    EXPECT_EQ(bundled.exitCode, 0) << bundled.out;
    EXPECT_NE(bundled.out.find("0 errors, 0 warnings: the game can play both sets"),
              std::string::npos)
        << bundled.out;

    const ContentDirectory faulty;
    faulty.write("data1.txt", "Iron\n");
    faulty.write("data2.txt", "Gold\n");
    faulty.write("data3.txt", "Fe,Iron\n");
    faulty.write("data4.txt", "Au,Silver\n");
    const QString faultyPath = QString::fromStdString(faulty.path().string());
    const Outcome refused = runWithoutDisplay({QStringLiteral("--check"), faultyPath}, runtime);
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_NE(refused.out.find("data4.txt:1: error: the answer \"Silver\""), std::string::npos)
        << refused.out;

    // Without the second set the game plays the first, and the toggle reports the second.
    std::filesystem::remove(faulty.path() / "data2.txt");
    std::filesystem::remove(faulty.path() / "data4.txt");
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--check"), faultyPath}, runtime).exitCode, 0);

    std::filesystem::remove(faulty.path() / "data3.txt");
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--check"), faultyPath}, runtime).exitCode, 2);
}

TEST(Program, ImportWritesTwoSetsThatCheckPassesAndExitsOneOrTwoWhenItWritesNothing)
{
    const ContentDirectory runtime;
    const ContentDirectory work;
    std::string sheet;
    for (int k = 1; k <= 40; ++k)
        sheet += "Clue, number " + std::to_string(k) + ";Name " + std::to_string(k) + "\r\n";
    const QString source = QString::fromStdString(work.write("quiz.csv", sheet).string());
    const QString folder = QString::fromStdString((work.path() / "quiz").string());
    const QStringList import{QStringLiteral("--import"), source, QStringLiteral("--to"), folder};

    const Outcome written = runWithoutDisplay(import, runtime);
    EXPECT_EQ(written.exitCode, 0) << written.out;
    EXPECT_NE(written.out.find("data4.txt (20 pairs)"), std::string::npos) << written.out;
    const Outcome check = runWithoutDisplay({QStringLiteral("--check"), folder}, runtime);
    EXPECT_EQ(check.exitCode, 0) << check.out;

    EXPECT_EQ(runWithoutDisplay(import, runtime).exitCode, 1);
    EXPECT_EQ(runWithoutDisplay(import + QStringList{QStringLiteral("--force")}, runtime).exitCode,
              0);
    const QStringList missing{QStringLiteral("--import"), source + QStringLiteral(".absent"),
                              QStringLiteral("--to"), folder};
    EXPECT_EQ(runWithoutDisplay(missing, runtime).exitCode, 2);
}

} // namespace
} // namespace quorinth
