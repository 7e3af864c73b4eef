// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/QuizEngine.h"
#include "support/ContentDirectory.h"
#include "support/RecordingFakes.h"
#include "support/SeededRandom.h"
#include "support/WorkbookFiles.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/stat.h>

namespace quorinth
{
namespace
{

std::string bytesOf(const std::filesystem::path &file)
{
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The program as a file manager starts it, with a home and a cache of its own.
class OpenedFile : public ::testing::Test
{
protected:
    static constexpr int kPlaying = -1; // still on after its start-up

    // The exit status, and what the program printed. Started in a folder of its own, with
    // variables over the test's environment.
    std::pair<int, std::string> open(const QStringList &arguments,
                                     const std::map<QString, QString> &variables = {},
                                     const QString &program = QUORINTH_PROGRAM)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", home.path().c_str());
        environment.insert("XDG_CACHE_HOME", cache.path().c_str());
        environment.insert("XDG_RUNTIME_DIR", runtime.path().c_str());
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDirectory.path().c_str());
        process.start(program, arguments);
        const bool ended = process.waitForFinished(3000);
        process.terminate();
        process.waitForFinished(10000);
        return {ended ? process.exitCode() : kPlaying,
                (process.readAllStandardOutput() + process.readAllStandardError()).toStdString()};
    }

    // The imports in the cache, beside which nothing half-made may stay.
    std::vector<std::filesystem::path> imports() const
    {
        std::vector<std::filesystem::path> folders;
        for (const auto &entry : std::filesystem::directory_iterator(cache.path() / "quorinth"))
            if (entry.path().filename() != ".incoming")
                folders.push_back(entry.path());
        EXPECT_TRUE(std::filesystem::is_empty(cache.path() / "quorinth" / ".incoming"));
        return folders;
    }

    // The names of every file and folder under directory, and what each link points to.
    static std::vector<std::string> everythingIn(const std::filesystem::path &directory)
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(directory))
            names.push_back(
                entry.path().string() +
                (entry.is_symlink() ? " -> " + read_symlink(entry.path()).string() : ""));
        std::ranges::sort(names);
        return names;
    }

    test::ContentDirectory home, cache, runtime, workingDirectory;
};

TEST_F(OpenedFile, PlaysASpreadsheetAfreshEachTimeWithoutWritingToIt)
{
    const auto sheet = home.write("capitals.csv", "France;Paris\nItaly;Rome\n");
    ASSERT_EQ(open({"--no-header", sheet.c_str()}).first, kPlaying);
    ASSERT_EQ(imports().size(), 1U);
    // A game may be playing this import: a check leaves it as it is.
    const auto played = everythingIn(cache.path());
    EXPECT_EQ(open({"--check", sheet.c_str()}).first, 0);
    EXPECT_EQ(everythingIn(cache.path()), played);

    home.write("capitals.csv", "France;Paris\nSpain;Madrid\n");
    ASSERT_EQ(open({"--no-header", sheet.c_str()}).first, kPlaying);
    ASSERT_EQ(imports().size(), 1U);
    EXPECT_EQ(bytesOf(imports()[0] / "data3.txt"), "France,Paris\nSpain,Madrid\n");
    EXPECT_EQ(bytesOf(sheet), "France;Paris\nSpain;Madrid\n");
}

TEST_F(OpenedFile, KWordQuizCapitalsPlayOnTwoSetsThatTheToggleSwitches)
{
    const std::filesystem::path capitals =
        std::filesystem::path(QUORINTH_KWORDQUIZ_EXAMPLES) / "us_states_and_capitals.kvtml";
    if (!std::filesystem::exists(capitals))
        GTEST_SKIP() << capitals << " is missing: Debian's kwordquiz package could not be fetched";
    ASSERT_EQ(open({"--no-header", capitals.c_str()}).first, kPlaying);
    ASSERT_EQ(imports().size(), 1U);

    test::CallLog log;
    test::FakeWindow window(log);
    test::FakeSound sound(log);
    test::SeededRandom random;
    QuizEngine engine(window, sound, random, imports()[0]);
    engine.Form_Load();
    EXPECT_EQ(std::ranges::count(window.captions, "Montgomery"), 1);
    engine.Command3_Click();
    EXPECT_EQ(window.toggle, "Old");
    EXPECT_EQ(std::ranges::count(window.captions, "Montgomery"), 0);
    EXPECT_EQ(std::ranges::count(window.captions, "Cheyenne"), 1);
}

// Exit statuses as for a content folder: 1 for content refused, 2 for nothing to read. The
// readers' refusals come from their module, as does a missing module's.
TEST_F(OpenedFile, RefusedOrMissingFilesAreNamedWithTheirLineAndLeaveNothingInTheCache)
{
    const std::string sound = home.write("sound.csv", "France;Paris\n");
    const std::string broken = home.write("broken.csv", "France;Paris\nItaly\n");
    const std::string missing = home.path() / "missing.csv";
    const std::string letter = home.write("letter.xlsx", zipOf({{"word/document.xml", "<w/>"}}));
    // The program alone, without the modules beside it or where they are installed.
    const std::filesystem::path alone = workingDirectory.path() / "quorinth";
    std::filesystem::copy_file(QUORINTH_PROGRAM, alone);
    const struct {
        QStringList arguments;
        int exitCode;
        std::string shown;
        QString program = QUORINTH_PROGRAM;
    } rows[] = {
        {{"--check", sound.c_str()}, 0, sound + ": 0 errors, 0 warnings: the game can play it"},
        {{"--no-header", broken.c_str()}, 1, "quorinth: " + broken + ":2: this row has no answer"},
        {{"--check", broken.c_str()}, 1, broken + ":2: error: this row has no answer"},
        {{"--no-header", missing.c_str()}, 2, "quorinth: " + missing + ": cannot open it"},
        {{"--no-header", letter.c_str()},
         2,
         "quorinth: " + letter + ": cannot import it: it is a Word document, not a workbook"},
        {{"--no-header", sound.c_str()},
         2,
         "/quorinth-formats.so: cannot load it: there is no such file",
         alone.c_str()},
    };
    for (const auto &row : rows) {
        const auto [exitCode, shown] = open(row.arguments, {}, row.program);
        EXPECT_EQ(exitCode, row.exitCode) << shown;
        EXPECT_NE(shown.find(row.shown), std::string::npos) << shown;
    }
    EXPECT_TRUE(imports().empty()) << "a check and a refusal leave no import";
}

// The cache folder's name comes back to the game through Qt as text: one that is not UTF-8 would
// be another folder, without the content.
TEST_F(OpenedFile, AFileNameThatIsNotUtf8PlaysFromAFolderNamedInText)
{
    home.write("bad\xff\xfe.csv", "France;Paris\nItaly;Rome\n");
    // Qt would pass the name to the program as text: the shell passes its bytes.
    const QString script = R"sh(exec "$0" --no-header "$(printf '%s/bad\377\376.csv' "$1")")sh";
    const QStringList arguments{"-c", script, QUORINTH_PROGRAM, home.path().c_str()};
    ASSERT_EQ(open(arguments, {}, "/bin/sh").first, kPlaying);
    ASSERT_EQ(imports().size(), 1U);
    EXPECT_TRUE(imports()[0].filename().string().starts_with("bad\\xff\\xfe-")) << imports()[0];
}

// A relative or missing home is no place for the cache: the next the XDG rules name is taken.
TEST_F(OpenedFile, RelativeOrMissingHomesAreNotUsed)
{
    const auto sheet = home.write("capitals.csv", "France;Paris\n");
    const struct {
        QString cacheHome;
        QString home;
        std::filesystem::path used;
    } rows[] = {
        {"relcache", home.path().c_str(), home.path() / ".cache" / "quorinth"},
        {"", home.path().c_str(), home.path() / ".cache" / "quorinth"},
        {cache.path().c_str(), "relhome", cache.path() / "quorinth"},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(open({"--no-header", sheet.c_str()},
                       {{"XDG_CACHE_HOME", row.cacheHome}, {"HOME", row.home}})
                      .first,
                  kPlaying)
            << row.used;
        EXPECT_TRUE(std::filesystem::is_directory(row.used)) << row.used;
        std::filesystem::remove_all(row.used);
    }
    EXPECT_TRUE(std::filesystem::is_empty(workingDirectory.path()));
}

// Look-alike answers make one name or are warned about once, at her row; too many answers say
// where to split.
TEST_F(OpenedFile, ImportsMergeInvisibleDifferencesAndSayWhatToDoAboutTheRest)
{
    std::string eighty;
    for (int k = 1; k <= 80; ++k)
        eighty += "Clue " + std::to_string(k) + ",Answer " + std::to_string(k) + "\n";
    const struct {
        const char *sheet;
        int exitCode;
        const char *names; // nullptr: nothing written
        std::string shown;
    } rows[] = {
        {"France,Paris\nCity of light,Paris\u00a0\nLouvre,\u202fParis\n", 0, "Paris\n", ""},
        {"Coffee,Caf\u00e9\nEspresso,Cafe\u0301\n", 0, "Caf\u00e9\n", ""},
        {"Energy, \ufeffJoule\nWork,Joule\n", 0, "Joule\n", ""},
        {"Spain,Madrid\nPrado,madrid\n", 0, "Madrid\nmadrid\n",
         "quiz.csv:2: warning: the answer \"madrid\" differs from \"Madrid\" on line 1 only in "
         "capitals"},
        {eighty.c_str(), 1, nullptr,
         "quiz.csv:73: error: 80 different answers, and a game holds at most 72 (two boards of "
         "36): split the list into files of at most 72 different answers each; the 73rd new "
         "answer begins at row 73"},
    };
    for (const auto &row : rows) {
        const auto sheet = home.write("quiz.csv", row.sheet);
        const auto folder = home.path() / "quiz";
        std::filesystem::remove_all(folder);
        const auto [checked, report] = open({"--check", sheet.c_str()});
        EXPECT_EQ(checked, row.exitCode) << report;
        EXPECT_NE(report.find(row.shown), std::string::npos) << report;
        EXPECT_EQ(report.find(cache.path().string()), std::string::npos) << report;
        const auto [exitCode, shown] = open({"--import", sheet.c_str(), "--to", folder.c_str()});
        EXPECT_EQ(exitCode, row.exitCode) << shown;
        EXPECT_NE(shown.find(row.shown), std::string::npos) << shown;
        EXPECT_EQ(shown.find("looks like"), std::string::npos) << "warned twice: " << shown;
        if (row.names)
            EXPECT_EQ(bytesOf(folder / "data1.txt"), row.names) << row.sheet;
        else
            EXPECT_FALSE(std::filesystem::exists(folder)) << shown;
    }
}

// A folder without content that holds lists: the one list is opened, several are named.
TEST_F(OpenedFile, AFolderOfListsOpensItsOneListOrNamesThem)
{
    const auto folder = home.path() / "lists";
    std::filesystem::create_directory(folder);
    home.write("lists/notes.txt", "Bring the projector\n");
    home.write("lists/Capitals.CSV", "France;Paris\nItaly;Rome\n");
    EXPECT_EQ(open({"--no-header", folder.c_str()}).first, kPlaying);
    ASSERT_EQ(imports().size(), 1U);
    EXPECT_TRUE(imports()[0].filename().string().starts_with("Capitals-")) << imports()[0];
    const auto [checked, report] = open({"--check", folder.c_str()});
    EXPECT_EQ(checked, 0) << report;
    EXPECT_NE(report.find("Capitals.CSV: read as text"), std::string::npos) << report;

    home.write("lists/anki.txt", "#separator:tab\nCapital of Spain\tMadrid\n");
    const auto [refused, named] = open({folder.c_str()});
    EXPECT_EQ(refused, 1);
    EXPECT_NE(named.find("2 lists: Capitals.CSV, anki.txt. Open one of them"), std::string::npos)
        << named;
}

} // namespace
} // namespace quorinth
