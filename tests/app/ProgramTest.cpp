// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BrokenContent.h"
#include "support/ContentDirectory.h"
#include "support/ContentText.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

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
    // The caller owns the returned process and must delete it; both callers hold it in a
    // unique_ptr, so it is ended and freed when the test returns.
    auto *process = new QProcess;
    // Starting from the test's own environment keeps PATH and library paths; only the platform and
    // the runtime folder are set over it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(runtime.string()));
    process->setProcessEnvironment(environment);
    // start returns at once: each caller waits on the process itself, with waitForStarted or
    // outcomeOf.
    process->start(QStringLiteral(QUORINTH_PROGRAM), arguments);
    return process;
}

// Start-up loads nothing of the sound system, which waits for the first cue, nor of the file
// formats, which wait for a teacher's file.
TEST(Program, StartsOnItsBundledContentQuietlyAndWithoutTheSoundOrFormatLibraries)
{
    // Declared before the process, so it is destroyed after the process that uses it as its
    // runtime folder.
    const ContentDirectory runtime;
    std::unique_ptr<QProcess> process(startOffscreen({}, runtime.path()));
    ASSERT_TRUE(process->waitForStarted(10000));
    // waitForFinished returning false after two seconds means the program is still up. If start-up
    // had ended it, stderr says why.
    EXPECT_FALSE(process->waitForFinished(2000))
        << "it ended: " << process->readAllStandardError().toStdString();
    // On Linux, /proc/<pid>/maps lists every file mapped into the process, so each library it
    // loaded appears there by its path.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(process->processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // This positive check shows the maps belong to a live program that loaded its widgets, so the
    // absences below are not just an empty read.
    EXPECT_TRUE(mapped.contains("libQt6Widgets"));
    // Each name is matched as a substring of the whole map, so any version suffix or folder in the
    // path still counts as loaded.
    for (const char *library : {"libQt6Multimedia", "libpulse", "quorinth-sound",
                                "quorinth-formats", "libzip", "libcrypto", "libgsf"})
        EXPECT_FALSE(mapped.contains(library)) << library;
    process->terminate();
    process->waitForFinished(10000);
    // Read after the process ended, so this covers the whole run, shutdown included: any Qt
    // warning fails "quietly".
    EXPECT_EQ(process->readAllStandardError().toStdString(), "");
}

// exitCode is -1 when the program hung or crashed, a value no test expects.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Waits for the program to end, within a bound far above its start-up, which catches a hang.
Outcome outcomeOf(QProcess &process)
{
    // On timeout both streams hold "did not end", so a failed text assertion prints why instead of
    // an empty string.
    if (!process.waitForFinished(10000))
        return {-1, "did not end", "did not end"};
    // A crash, such as an abort, also gives -1 rather than whatever exitCode() holds after it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Runs the program with no display at all, as in a terminal on a server.
Outcome runWithoutDisplay(const QStringList &arguments, const ContentDirectory &runtime)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three are removed so Qt finds neither an X nor a Wayland display nor a forced platform.
    // Only commands that need no window can then succeed.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // The runtime folder is still given, as a session has one, so the output holds only what the
    // program itself prints.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QString::fromStdString(runtime.path().string()));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUORINTH_PROGRAM), arguments);
    return outcomeOf(process);
}

// Qt's usage line names the program as it was started, which anybody can choose.
TEST(Program, HelpShowsTheProgramsOwnNameEscaped)
{
    const ContentDirectory runtime;
    // The link's name starts with the escape sequence that turns terminal text red.
    const std::filesystem::path renamed = runtime.path() / "\x1b[31mX";
    std::filesystem::create_symlink(QUORINTH_PROGRAM, renamed);
    QProcess process;
    // QProcess passes the program path as argv[0], so the link's path, not the real binary's, is
    // what the usage line shows.
    process.start(QString::fromStdString(renamed.string()), {QStringLiteral("--help")});
    const Outcome help = outcomeOf(process);
    EXPECT_EQ(help.exitCode, 0);
    // The escape byte must appear as the four characters \x1b, after the full path of the link.
    EXPECT_NE(help.out.find("Usage: " + runtime.path().string() + "/\\x1b[31mX"), std::string::npos)
        << help.out;
    // No raw escape byte may remain anywhere in the help text.
    EXPECT_EQ(help.out.find('\x1b'), std::string::npos) << help.out;
}

TEST(Program, AnswersHelpVersionAndCheckWithoutADisplay)
{
    const ContentDirectory runtime;
    const Outcome version = runWithoutDisplay({QStringLiteral("--version")}, runtime);
    EXPECT_EQ(version.exitCode, 0);
    // QUORINTH_VERSION is pasted into the literal, so the whole output must be exactly this one
    // line.
    EXPECT_EQ(version.out, "quorinth " QUORINTH_VERSION "\n");
    const Outcome help = runWithoutDisplay({QStringLiteral("--help")}, runtime);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--check"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--import <file>"), std::string::npos) << help.out;
    // The formats come from their module, loaded for the help alone.
    EXPECT_NE(help.out.find("(.xlsx)"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("Ctrl+R or F5 presses Reset and Ctrl+T the set toggle"),
              std::string::npos)
        << help.out;
    // An unknown option and --import without --to are command-line mistakes, with status 1, not
    // status 2 for nothing to read.
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--no-such-option")}, runtime).exitCode, 1);
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--import"), QStringLiteral("quiz.csv")}, runtime)
                  .exitCode,
              1)
        << "--import without --to";
}

TEST(Program, CheckExitsZeroOneOrTwoAsTheContentIsPlayableFaultyOrUnreadable)
{
    const ContentDirectory runtime;
    // Without a folder argument, --check reads the bundled content.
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

    // Without the second set the game plays the first alone.
    std::filesystem::remove(faulty.path() / "data2.txt");
    std::filesystem::remove(faulty.path() / "data4.txt");
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--check"), faultyPath}, runtime).exitCode, 0);

    // data1 alone has no pairs left, so there is nothing to play: status 2, not 1.
    std::filesystem::remove(faulty.path() / "data3.txt");
    EXPECT_EQ(runWithoutDisplay({QStringLiteral("--check"), faultyPath}, runtime).exitCode, 2);
}

// Names that only capitals, blanks or invisible characters tell apart: two buttons look alike.
TEST(Program, CheckWarnsAboutNamesThatLookAlikeOnOneBoard)
{
    const ContentDirectory runtime;
    const ContentDirectory folder;
    folder.write("data1.txt", "Paris\nparis\nRome\nRo\u200bme\nNew York\nNewYork\nMadrid\n"
                              "Soft\u00adware\nSoftware\n");
    folder.write("data3.txt",
                 "France,Paris\nItaly,Rome\nUSA,New York\nSpain,Madrid\nApp,Software\n");
    // "madrid" here and "Madrid" in data1 are on different boards. The total of 4 warnings below
    // shows that this pair raises none.
    folder.write("data2.txt", "madrid\n");
    folder.write("data4.txt", "Prado,madrid\n");
    const Outcome check = runWithoutDisplay(
        {QStringLiteral("--check"), QString::fromStdString(folder.path().string())}, runtime);
    // Warnings alone leave the status at 0.
    EXPECT_EQ(check.exitCode, 0) << check.out;
    for (const std::string shown :
         {"data1.txt:2: warning: the name \"paris\" looks like \"Paris\" on line 1",
          "data1.txt:4: warning: the name \"Ro\u200bme\" looks like \"Rome\" on line 3",
          "data1.txt:6: warning: the name \"NewYork\" looks like \"New York\" on line 5",
          "data1.txt:9: warning: the name \"Software\" looks like \"Soft\u00adware\" on line 8",
          "0 errors, 4 warnings"})
        EXPECT_NE(check.out.find(shown), std::string::npos) << shown << "\n" << check.out;
}

TEST(Program, ImportWritesTwoSetsThatCheckPassesAndExitsOneOrTwoWhenItWritesNothing)
{
    const ContentDirectory runtime;
    const ContentDirectory work;
    std::string sheet;
    // The semicolon separates clue from name, so the comma stays inside the clue. The CRLF endings
    // must not reach the names. The 40 rows are expected to give 20 pairs in data4.txt.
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

    // The folder now exists, so a second import writes nothing and exits 1 unless --force is
    // given.
    EXPECT_EQ(runWithoutDisplay(import, runtime).exitCode, 1);
    EXPECT_EQ(runWithoutDisplay(import + QStringList{QStringLiteral("--force")}, runtime).exitCode,
              0);
    const QStringList missing{QStringLiteral("--import"), source + QStringLiteral(".absent"),
                              QStringLiteral("--to"), folder};
    // A source that cannot be read gives 2, as in --check.
    EXPECT_EQ(runWithoutDisplay(missing, runtime).exitCode, 2);
}

QString native(const std::filesystem::path &path)
{
    // fromStdString reads the path's bytes as UTF-8.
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
    // Every file starts valid (36 names per board, 3 pairs per set), so the one broken by place()
    // is the only fault.
    dir.write("data1.txt", test::namesText(36));
    dir.write("data2.txt", test::namesText(36));
    dir.write("data3.txt", test::pairsText(3));
    dir.write("data4.txt", test::pairsText(3));
    const bool names = GetParam().kind == test::ContentKind::Names;
    // Name faults break data1.txt and all others break data3.txt. The error must name that file's
    // full path.
    const std::filesystem::path file = dir.path() / (names ? "data1.txt" : "data3.txt");
    if (!place(GetParam(), dir, file.filename().string()))
        GTEST_SKIP() << "this placement cannot be made here";

    std::unique_ptr<QProcess> process(
        startOffscreen({"--content", native(dir.path())}, runtime.path()));
    const Outcome startUp = outcomeOf(*process);
    EXPECT_EQ(startUp.exitCode, 1);
    // Exact equality allows one line and nothing else on stderr, not even a Qt warning.
    EXPECT_EQ(startUp.err, "quorinth: " + expectedError(GetParam(), file) + "\n");
    const Outcome check = runWithoutDisplay({"--check", native(dir.path())}, runtime);
    // Either status passes: depending on the case, the broken file may read as faulty content (1)
    // or as unreadable (2).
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
    // The folder name holds the sequence that sets a terminal's title, ended by a BEL byte.
    const std::filesystem::path evil = parent.path() / "evil\x1B]0;owned\x07";
    std::filesystem::create_directory(evil);
    // Two identical lines make --check report a duplicate, quoting the coloured name.
    std::ofstream(evil / "data1.txt") << "\x1B[31mRed\n\x1B[31mRed\n";

    // The content folder doubles as the runtime folder, so Qt's warning about its permissions also
    // carries the sequence.
    std::unique_ptr<QProcess> process(startOffscreen({"--content", native(evil)}, evil));
    const Outcome startUp = outcomeOf(*process);
    // A plain runtime folder here, so only the folder argument can bring the sequence into check's
    // output.
    const ContentDirectory runtime;
    const Outcome check = runWithoutDisplay({"--check", native(evil)}, runtime);
    for (const std::string &shown : {startUp.err, check.out}) {
        // Neither ESC nor BEL may reach the terminal raw: each must show as its \x escape.
        EXPECT_EQ(shown.find_first_of("\x1B\x07"), std::string::npos) << shown;
        EXPECT_NE(shown.find("evil\\x1b]0;owned\\x07"), std::string::npos) << shown;
    }
    EXPECT_NE(check.out.find("\"\\x1b[31mRed\" is already on line 1"), std::string::npos);
}

Outcome run(const std::filesystem::path &program, const QStringList &arguments,
            const QProcessEnvironment &environment)
{
    // Unlike the helpers above, nothing is added to the environment the caller built.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(native(program), arguments);
    return outcomeOf(process);
}

// One set, with file names as a Windows editor may write them.
void writeSet(const std::filesystem::path &folder)
{
    std::filesystem::create_directories(folder);
    // Upper- and mixed-case names, as a Windows editor may write them, must still be found as
    // data1.txt and data3.txt.
    std::ofstream(folder / "DATA1.TXT") << test::namesText(3);
    std::ofstream(folder / "Data3.txt") << test::pairsText(3);
}

struct SearchCase {
    const char *name;
    // Each path is relative to the test's root folder.
    std::vector<const char *> holdingContent; // under the test's root
    bool setsDataHome;
    const char *found; // nullptr: none, and every place is named
};

// Lets gtest print a case by its name instead of as raw bytes.
void PrintTo(const SearchCase &searchCase, std::ostream *out)
{
    *out << searchCase.name;
}

class ContentSearch : public ::testing::TestWithParam<SearchCase>
{
};

// A copy of the program in ROOT/bin, so that the build folder's content is not beside it.
TEST_P(ContentSearch, PlaysTheFirstPlaceThatHoldsContent)
{
    const ContentDirectory root;
    std::filesystem::create_directory(root.path() / "bin");
    const std::filesystem::path program = root.path() / "bin" / "quorinth";
    // Outside the build folder, bin holds content only when a case writes it there.
    std::filesystem::copy_file(QUORINTH_PROGRAM, program);
    for (const char *place : GetParam().holdingContent)
        writeSet(root.path() / place);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), native(root.path() / "home"));
    // Removing the variable makes the program fall back to HOME/.local/share, as the XDG rules
    // say.
    if (GetParam().setsDataHome)
        environment.insert(QStringLiteral("XDG_DATA_HOME"), native(root.path() / "data-home"));
    else
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
    // The middle entry is relative. The "None" case shows it is neither searched nor named.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                       native(root.path() / "sys1") + ":relative:" + native(root.path() / "sys2"));

    const Outcome check = run(program, {QStringLiteral("--check")}, environment);
    if (GetParam().found) {
        EXPECT_EQ(check.exitCode, 0) << check.err;
        // The report's first line names the folder that was played, so this shows which place won.
        EXPECT_NE(check.out.find((root.path() / GetParam().found).string() + ": 0 errors"),
                  std::string::npos)
            << check.out;
        return;
    }
    EXPECT_EQ(check.exitCode, 2);
    // The order here is the order of search, ending at share beside bin's parent, where content
    // beside the program would be.
    for (const char *place :
         {"bin", "home/.local/share/quorinth", "sys1/quorinth", "sys2/quorinth", "share/quorinth"})
        EXPECT_NE(check.err.find((root.path() / place).string()), std::string::npos) << check.err;
    EXPECT_EQ(check.err.find("relative"), std::string::npos) << check.err;
}

// Each case fills a later place as well, so finding the earlier one proves the order. For example,
// ProgramFolderFirst fills bin and the player's folder, and bin wins.
INSTANTIATE_TEST_SUITE_P(
    Program, ContentSearch,
    ::testing::Values(
        SearchCase{"ProgramFolderFirst", {"bin", "home/.local/share/quorinth"}, false, "bin"},
        SearchCase{"PlayersOwnBeforeTheSystems",
                   {"home/.local/share/quorinth", "sys1/quorinth"},
                   false,
                   "home/.local/share/quorinth"},
        SearchCase{"XdgDataHomeReplacesTheDefault",
                   {"home/.local/share/quorinth", "data-home/quorinth"},
                   true,
                   "data-home/quorinth"},
        SearchCase{"SystemFoldersInTheirOrder",
                   {"sys2/quorinth", "share/quorinth"},
                   false,
                   "sys2/quorinth"},
        SearchCase{"BesideTheProgramLast", {"share/quorinth"}, false, "share/quorinth"},
        SearchCase{"NoneNamesEveryPlaceTried", {}, false, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// A display number no X server on this machine listens on, other tests' servers included.
QString absentDisplay()
{
    // Counts up from 1000 past every number whose X socket exists. If X1000 and X1001 exist,
    // ":1002" is returned.
    int number = 1000;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

struct RefusedCommandLine {
    const char *name;
    QStringList arguments;
    bool hasDisplay;
    int exitCode;
    // May contain %1, replaced by the display actually used.
    const char *named;
};

void PrintTo(const RefusedCommandLine &commandLine, std::ostream *out)
{
    *out << commandLine.name;
}

class ProgramRefuses : public ::testing::TestWithParam<RefusedCommandLine>
{
};

// Each ends with one line that says what is wrong, never with Qt's abort.
TEST_P(ProgramRefuses, WithOneLineAndItsStatus)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, DISPLAY is set only where the case asks, and then to a
    // display no server answers.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    const QString display = absentDisplay();
    if (GetParam().hasDisplay)
        environment.insert(QStringLiteral("DISPLAY"), display);
    const Outcome refused = run(QUORINTH_PROGRAM, GetParam().arguments, environment);
    EXPECT_EQ(refused.exitCode, GetParam().exitCode);
    // The first newline must be the last byte: one line only. An empty stream also passes here,
    // but it fails the search for named below.
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
    std::string named = GetParam().named;
    // For example, "display \"%1\"" becomes "display \":1000\"" when no socket X1000 exists.
    if (const std::size_t at = named.find("%1"); at != std::string::npos)
        named.replace(at, 2, display.toStdString());
    EXPECT_NE(refused.err.find(named), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find('\x1B'), std::string::npos) << refused.err;
}

// The zoom cases have an absent display yet exit 2 naming --zoom, not 1, so zoom is refused before
// the display is opened.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramRefuses,
    ::testing::Values(
        RefusedCommandLine{
            "NoDisplay", {}, false, 1, "cannot open the display: DISPLAY is not set"},
        RefusedCommandLine{"ADisplayThatIsNotThere", {"--zoom", "2"}, true, 1, "display \"%1\""},
        RefusedCommandLine{"ZoomZero", {"--zoom", "0"}, true, 2, "--zoom"},
        RefusedCommandLine{"ZoomFive", {"--zoom", "5"}, true, 2, "--zoom"},
        RefusedCommandLine{"ZoomWord", {"--zoom=huge"}, true, 2, "--zoom"},
        RefusedCommandLine{"ZoomFitMisspelt", {"--zoom", "Fit"}, true, 2, "--zoom"},
        RefusedCommandLine{"ZoomNegative", {"--zoom", "-1"}, true, 2, "--zoom"},
        RefusedCommandLine{"EmptyContentFolder", {"--content", ""}, true, 2, "--content"},
        RefusedCommandLine{
            "UnknownOptionEscaped", {"--\x1B]0;owned\x07"}, true, 1, "\\x1b]0;owned"}),
    [](const auto &info) { return std::string(info.param.name); });

// A file manager passes the folder as the one argument: the game plays it (its error names that
// folder's file), and a zoom with decimals is taken.
TEST(Program, PlaysTheFolderItIsGiven)
{
    const ContentDirectory folder;
    // After the removal only DATA1.TXT remains, so the second set's pairs are missing.
    writeSet(folder.path());
    std::filesystem::remove(folder.path() / "Data3.txt");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Outcome refused =
        run(QUORINTH_PROGRAM,
            {QStringLiteral("--zoom"), QStringLiteral("1.5"), native(folder.path())}, environment);
    // Status 1 naming this folder's data3.txt shows that the bare argument was taken as the
    // content folder. It also shows that 1.5 passed as a zoom, since a refused zoom exits 2.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find((folder.path() / "data3.txt").string()), std::string::npos)
        << refused.err;
}

} // namespace
} // namespace quorinth
