// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentDirectory.h"
#include "QuizEngine.h"
#include "RecordingFakes.h"
#include "SeededRandom.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace quorinth
{
namespace
{

using test::ContentDirectory;

std::string bytesOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program as a file manager starts it, in a home and a cache of its own.
class OpenedFile : public ::testing::Test
{
protected:
    struct Run {
        int exitCode; // kPlaying when the game was still on after its start-up
        std::string out;
        std::string err;
    };
    static constexpr int kPlaying = -1;

    Run open(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("HOME", QString::fromStdString(home.path().string()));
        environment.insert("XDG_CACHE_HOME", QString::fromStdString(cache.path().string()));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtime.path().string()));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(QUORINTH_PROGRAM), arguments);
        const bool ended = process.waitForFinished(3000);
        if (!ended) {
            process.terminate();
            process.waitForFinished(10000);
        }
        return {ended ? process.exitCode() : kPlaying,
                process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // The folders of the cache, which must hold nothing half-made.
    std::vector<std::filesystem::path> imports() const
    {
        std::vector<std::filesystem::path> folders;
        for (const auto &entry : std::filesystem::directory_iterator(cache.path() / "quorinth"))
            if (entry.path().filename() != ".incoming")
                folders.push_back(entry.path());
        EXPECT_TRUE(std::filesystem::is_empty(cache.path() / "quorinth" / ".incoming"));
        return folders;
    }

    ContentDirectory home, cache, runtime;
};

TEST_F(OpenedFile, PlaysASpreadsheetAfreshEachTimeWithoutWritingToIt)
{
    const std::string first = "Capital of France;Paris\nCapital of Italy;Rome\n";
    const auto sheet = home.write("capitals.csv", first);
    ASSERT_EQ(open({QString::fromStdString(sheet.string())}).exitCode, kPlaying);
    ASSERT_EQ(imports().size(), 1U);
    EXPECT_EQ(bytesOf(sheet), first);
    EXPECT_TRUE(std::filesystem::exists(imports()[0] / "CHIMES.WAV")) << "the game's own cues";

    const std::string edited = "Capital of France;Paris\nCapital of Spain;Madrid\n";
    home.write("capitals.csv", edited);
    ASSERT_EQ(open({QString::fromStdString(sheet.string())}).exitCode, kPlaying);
    ASSERT_EQ(imports().size(), 1U);
    const std::string pairs = bytesOf(imports()[0] / "data3.txt");
    EXPECT_NE(pairs.find("Capital of Spain,Madrid"), std::string::npos) << pairs;
    EXPECT_EQ(pairs.find("Italy"), std::string::npos) << pairs;
    EXPECT_EQ(bytesOf(sheet), edited);
}

TEST_F(OpenedFile, KWordQuizCapitalsPlayOnTwoSetsThatTheToggleSwitches)
{
    const std::filesystem::path capitals =
        std::filesystem::path(QUORINTH_KWORDQUIZ_EXAMPLES) / "us_states_and_capitals.kvtml";
    if (!std::filesystem::exists(capitals))
        GTEST_SKIP() << capitals << " is missing: Debian's kwordquiz package could not be fetched";
    ASSERT_EQ(open({QString::fromStdString(capitals.string())}).exitCode, kPlaying);
    ASSERT_EQ(imports().size(), 1U);

    test::CallLog log;
    test::FakeWindow window(log);
    test::FakeSound sound(log);
    test::SeededRandom random;
    QuizEngine engine(window, sound, random, imports()[0]);
    engine.Form_Load();
    const auto onBoard = [&window](const char *name) {
        return std::count(window.captions.begin(), window.captions.end(), name) == 1;
    };
    EXPECT_TRUE(onBoard("Montgomery"));
    engine.Command3_Click();
    EXPECT_EQ(window.toggle, "Old");
    EXPECT_FALSE(onBoard("Montgomery"));
    EXPECT_TRUE(onBoard("Cheyenne"));
}

// Exit statuses as for a content folder: 1 for content refused, 2 for nothing to read.
TEST_F(OpenedFile, RefusedOrMissingFilesAreNamedAndLeaveNothingInTheCache)
{
    const auto sound = home.write("sound.csv", "Capital of France;Paris\n");
    const auto broken = home.write("broken.csv", "Capital of France;Paris\nCapital of Italy\n");
    const auto missing = home.path() / "missing.csv";
    const std::string noAnswer = ":2: this row has no answer";
    const struct {
        QStringList arguments;
        int exitCode;
        std::string shown;
    } rows[] = {
        {{"--check", sound.c_str()}, 0, "0 errors, 1 warning: the game can play the first set"},
        {{broken.c_str()}, 1, "quorinth: " + broken.string() + noAnswer},
        {{"--check", broken.c_str()}, 1, broken.string() + ":2: error: this row has no answer"},
        {{missing.c_str()}, 2, "quorinth: " + missing.string() + ": cannot open it"},
        {{"--check", missing.c_str()}, 2, missing.string() + ": error: cannot open it"},
    };
    for (const auto &row : rows) {
        const Run run = open(row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode) << row.arguments.join(' ').toStdString();
        EXPECT_NE((run.out + run.err).find(row.shown), std::string::npos) << run.out << run.err;
    }
    EXPECT_EQ(imports().size(), 1U) << "only the sound file's import";
}

} // namespace
} // namespace quorinth
