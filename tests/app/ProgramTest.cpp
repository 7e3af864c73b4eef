// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrokenContent.h"
#include "ContentDirectory.h"
#include "ContentText.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quorinth
{
namespace
{

using test::BrokenContent;
using test::ContentDirectory;

// Runs the program on Qt's offscreen platform, where no dialog can wait for a player, in a session
// with a runtime directory as a desktop has.
QProcess *startOffscreen(const QStringList &arguments, const std::filesystem::path &runtime)
{
    auto *process = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
    process->setProcessEnvironment(environment);
    process->start(QStringLiteral(QUORINTH_PROGRAM), arguments);
    return process;
}

// Start-up loads nothing of the sound system: that waits for the first cue.
TEST(Program, StartsOnItsBundledContentQuietlyAndWithoutTheSoundLibraries)
{
    const ContentDirectory runtime;
    std::unique_ptr<QProcess> process(startOffscreen({}, runtime.path()));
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
    std::string err;
};

// Waits for the program to end, within a bound far above its start-up, which catches a hang.
Outcome outcomeOf(QProcess &process)
{
    if (!process.waitForFinished(10000))
        return {-1, "did not end", "did not end"};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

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
    return outcomeOf(process);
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

QString native(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

class ProgramOnRefusedContent : public ::testing::TestWithParam<BrokenContent>
{
};

// The real program's start-up and --check on every file the game refuses, named pipes included.
TEST_P(ProgramOnRefusedContent, StartUpAndCheckNameTheFileAndEndAtOnce)
{
    const ContentDirectory dir;
    const ContentDirectory runtime;
    dir.write("data1.txt", test::namesText(36));
    dir.write("data2.txt", test::namesText(36));
    dir.write("data3.txt", test::pairsText(3));
    dir.write("data4.txt", test::pairsText(3));
    const bool names = GetParam().kind == test::ContentKind::Names;
    const std::filesystem::path file = dir.path() / (names ? "data1.txt" : "data3.txt");
    if (!place(GetParam(), dir, file.filename().string()))
        GTEST_SKIP() << "this placement cannot be made here";

    std::unique_ptr<QProcess> process(
        startOffscreen({"--content", native(dir.path())}, runtime.path()));
    const Outcome startUp = outcomeOf(*process);
    EXPECT_EQ(startUp.exitCode, 1);
    EXPECT_EQ(startUp.err, "quorinth: " + expectedError(GetParam(), file) + "\n");
    const Outcome check = runWithoutDisplay({"--check", native(dir.path())}, runtime);
    EXPECT_TRUE(check.exitCode == 1 || check.exitCode == 2) << check.exitCode;
    EXPECT_NE(check.out.find(file.string()), std::string::npos) << check.out;
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramOnRefusedContent,
                         ::testing::ValuesIn(test::refusedContent()),
                         [](const auto &info) { return std::string(info.param.name); });

// A folder or a name may carry sequences that retitle or recolour the terminal. The folder is
// also the runtime folder, whose wrong permissions Qt warns about, naming it.
TEST(Program, PrintsEscapeSequencesFromFoldersAndNamesEscaped)
{
    const ContentDirectory parent;
    const std::filesystem::path evil = parent.path() / "evil\x1B]0;owned\x07";
    std::filesystem::create_directory(evil);
    std::ofstream(evil / "data1.txt") << "\x1B[31mRed\n\x1B[31mRed\n";

    std::unique_ptr<QProcess> process(startOffscreen({"--content", native(evil)}, evil));
    const Outcome startUp = outcomeOf(*process);
    const ContentDirectory runtime;
    const Outcome check = runWithoutDisplay({"--check", native(evil)}, runtime);
    for (const std::string &shown : {startUp.err, check.out}) {
        EXPECT_EQ(shown.find_first_of("\x1B\x07"), std::string::npos) << shown;
        EXPECT_NE(shown.find("evil\\x1b]0;owned\\x07"), std::string::npos) << shown;
    }
    EXPECT_NE(check.out.find("\"\\x1b[31mRed\" is already on line 1"), std::string::npos);
}

} // namespace
} // namespace quorinth
