// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentDirectory.h"
#include "ContentText.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>

namespace quorinth
{
namespace
{

using test::ContentDirectory;

// Result of one run; exitCode is -1 when the program crashed or did not end in time, so it can
// never match an expected status.
struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Starts program with exactly the given environment and waits up to ten seconds for it to end;
// both streams are read only after it has ended.
Outcome run(const std::filesystem::path &program, const QStringList &arguments,
            const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program.string()), arguments);
    if (!process.waitForFinished(10000))
        return {-1, "did not end", "did not end"};
    // exitCode() has meaning only after a normal exit, so a crash is reported as -1 rather than as
    // whatever code QProcess holds.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

// Paths go to QProcess and to environment values as QString.
QString text(const std::filesystem::path &path)
{
    return QString::fromStdString(path.string());
}

// One set, with file names as a Windows editor may write them.
void writeSet(const std::filesystem::path &folder)
{
    // create_directories makes the nested places such as home/.local/share/quorinth; the two files
    // differ in case, so the search cannot rely on one spelling.
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "DATA1.TXT") << test::namesText(3);
    std::ofstream(folder / "Data3.txt") << test::pairsText(3);
}

// holdingContent lists the places that get a set, relative to the test's root; found is the one of
// them that --check should report.
struct SearchCase {
    const char *name;
    std::vector<const char *> holdingContent; // under the test's root
    bool setsDataHome;
    const char *found; // nullptr: none, and every place is named
};

// Lets gtest print a case by its name.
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
    // The copy runs from ROOT/bin, so the five places the test knows (bin, the home default, sys1,
    // sys2 and share beside bin) all lie under the temporary root.
    const ContentDirectory root;
    std::filesystem::create_directory(root.path() / "bin");
    const std::filesystem::path program = root.path() / "bin" / "quorinth";
    std::filesystem::copy_file(QUORINTH_PROGRAM, program);
    for (const char *place : GetParam().holdingContent)
        writeSet(root.path() / place);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME moves into the root, so the player's default data folder becomes
    // ROOT/home/.local/share.
    environment.insert(QStringLiteral("HOME"), text(root.path() / "home"));
    // Either XDG_DATA_HOME points into the root, or it is removed so that the HOME default
    // applies.
    if (GetParam().setsDataHome)
        environment.insert(QStringLiteral("XDG_DATA_HOME"), text(root.path() / "data-home"));
    else
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
    // Two absolute system folders with a relative entry between them; only the absolute ones
    // count, in this order.
    environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                       text(root.path() / "sys1") + ":relative:" + text(root.path() / "sys2"));

    const Outcome check = run(program, {QStringLiteral("--check")}, environment);
    // For ProgramFolderFirst, bin and the home default both hold a set, and the report must name
    // bin with ": 0 errors".
    if (GetParam().found) {
        EXPECT_EQ(check.exitCode, 0) << check.err;
        EXPECT_NE(check.out.find((root.path() / GetParam().found).string() + ": 0 errors"),
                  std::string::npos)
            << check.out;
        return;
    }
    // With no set anywhere, --check ends with status 2 and its error must name every place it
    // looked in.
    EXPECT_EQ(check.exitCode, 2);
    for (const char *place :
         {"bin", "home/.local/share/quorinth", "sys1/quorinth", "sys2/quorinth", "share/quorinth"})
        EXPECT_NE(check.err.find((root.path() / place).string()), std::string::npos) << check.err;
    // The relative XDG_DATA_DIRS entry is never tried, so it never appears in the error.
    EXPECT_EQ(check.err.find("relative"), std::string::npos) << check.err;
}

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
    // Starts high and steps past every display whose socket exists, so DISPLAY names a server that
    // is surely not there.
    int number = 1000;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

// named is text the error line must contain; a %1 in it stands for the display that
// absentDisplay() chose.
struct RefusedCommandLine {
    const char *name;
    QStringList arguments;
    bool hasDisplay;
    int exitCode;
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
    // With no platform or Wayland variable, the program can only try DISPLAY, which is then set to
    // the absent display or left unset.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    const QString display = absentDisplay();
    if (GetParam().hasDisplay)
        environment.insert(QStringLiteral("DISPLAY"), display);
    const Outcome refused = run(QUORINTH_PROGRAM, GetParam().arguments, environment);
    EXPECT_EQ(refused.exitCode, GetParam().exitCode);
    // The only newline is the last character: one line of error.
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
    std::string named = GetParam().named;
    if (const std::size_t at = named.find("%1"); at != std::string::npos)
        named.replace(at, 2, display.toStdString());
    EXPECT_NE(refused.err.find(named), std::string::npos) << refused.err;
    // No escape byte reaches the terminal; UnknownOptionEscaped expects its escape shown as the
    // text \x1b.
    EXPECT_EQ(refused.err.find('\x1B'), std::string::npos) << refused.err;
}

// Status 1 when the display cannot be opened or the option is unknown, status 2 when --zoom or
// --content has a bad value.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramRefuses,
    ::testing::Values(
        RefusedCommandLine{
            "NoDisplay", {}, false, 1, "cannot open the display: DISPLAY is not set"},
        RefusedCommandLine{"ADisplayThatIsNotThere", {"--zoom", "2"}, true, 1, "display \"%1\""},
        RefusedCommandLine{"ZoomZero", {"--zoom", "0"}, true, 2, "--zoom"},
        RefusedCommandLine{"ZoomFive", {"--zoom", "5"}, true, 2, "--zoom"},
        RefusedCommandLine{"ZoomWord", {"--zoom=huge"}, true, 2, "--zoom"},
        RefusedCommandLine{"ZoomNegative", {"--zoom", "-1"}, true, 2, "--zoom"},
        RefusedCommandLine{"EmptyContentFolder", {"--content", ""}, true, 2, "--content"},
        RefusedCommandLine{
            "UnknownOptionEscaped", {"--\x1B]0;owned\x07"}, true, 1, "\\x1b]0;owned"}),
    [](const auto &info) { return std::string(info.param.name); });

// A file manager passes the folder as the one argument; its errors name that folder's files.
TEST(Program, PlaysTheFolderItIsGiven)
{
    const ContentDirectory folder;
    writeSet(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // offscreen lets the window open without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(QUORINTH_PROGRAM),
               {QStringLiteral("--zoom"), QStringLiteral("1.5"), text(folder.path())});
    ASSERT_TRUE(game.waitForStarted(10000));
    // Still running after two seconds means the folder loaded and the game started; stderr
    // explains an early end.
    EXPECT_FALSE(game.waitForFinished(2000)) << game.readAllStandardError().toStdString();
    game.terminate();
    game.waitForFinished(10000);

    // Without its pairs file the set cannot load, and the error names data3.txt in lower case
    // although the file was written as Data3.txt.
    std::filesystem::remove(folder.path() / "Data3.txt");
    const Outcome refused = run(QUORINTH_PROGRAM, {text(folder.path())}, environment);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find((folder.path() / "data3.txt").string()), std::string::npos)
        << refused.err;
}

} // namespace
} // namespace quorinth
