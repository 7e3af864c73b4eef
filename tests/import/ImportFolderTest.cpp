// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentSet.h"
#include "import/ContentImport.h"
#include "import/ContentWriter.h"
#include "support/ContentDirectory.h"
#include "support/ContentText.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <string>
#include <thread>

namespace quorinth
{
namespace
{

using test::ContentDirectory;

// "Clue k,Answer (k % answers)" for k = 1 ... rows.
std::string spreadsheet(int rows, int answers)
{
    std::string text;
    // Each row's answer is its number modulo answers, so spreadsheet(3, 2) gives "Clue 1,Answer
    // 1", "Clue 2,Answer 0", "Clue 3,Answer 1"; with rows at least answers there are exactly
    // answers distinct answers.
    for (int k = 1; k <= rows; ++k)
        text += "Clue " + std::to_string(k) + ",Answer " + std::to_string(k % answers) + "\n";
    return text;
}

// Every file under directory, hidden ones too, with its bytes.
std::map<std::string, std::string> snapshot(const std::filesystem::path &directory)
{
    std::map<std::string, std::string> files;
    // A folder that does not exist yields an empty map, so a test can check that a folder it
    // expected to stay absent was never made.
    if (!std::filesystem::exists(directory))
        return files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(directory)) {
        // is_directory follows symbolic links while the iterator by default does not descend into
        // linked folders, so a link to a folder is recorded as a folder without its content.
        if (entry.is_directory()) {
            // Folders get a marker entry so that an empty folder left behind still makes two
            // snapshots differ.
            files[entry.path().string()] = "(folder)";
            continue;
        }
        // Read in binary so that line ends and any other bytes are compared exactly as stored.
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// The checker most tests hand to importContent: checkContent on the staged folder with
// test::fitsAnywhere given for both of its fitting arguments.
ContentCheckResult checkWithNarrowNames(const std::filesystem::path &staged)
{
    return checkContent(staged, test::fitsAnywhere, test::fitsAnywhere);
}

// One case of splitting rows into sets: rows and answers feed spreadsheet(), and namesPerSet is
// the number of names expected in each set, in order.
struct SplitCase {
    int rows;
    int answers;
    std::vector<std::size_t> namesPerSet; // empty: refused
};

// googletest uses this overload to print the case in test names and failure messages.
void PrintTo(const SplitCase &split, std::ostream *out)
{
    *out << split.rows << " rows, " << split.answers << " answers";
}

class SetSplitting : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SetSplitting, FitsTheBoardOrRefusesWithTheCounts)
{
    const ImportSource source = parseImportSource(spreadsheet(GetParam().rows, GetParam().answers),
                                                  "quiz.csv", ImportOptions{});
    std::vector<Finding> findings;
    // splitIntoSets reports its refusal through findings and returns no sets.
    const std::vector<ImportedSet> sets = splitIntoSets(source.rows, "quiz.csv", findings);
    std::vector<std::size_t> namesPerSet;
    for (const ImportedSet &set : sets)
        namesPerSet.push_back(set.names.size());
    EXPECT_EQ(namesPerSet, GetParam().namesPerSet);
    // A refused split must give exactly one finding, and its sentence must state the number of
    // answers so the teacher sees what did not fit.
    if (sets.empty()) {
        ASSERT_EQ(findings.size(), 1U);
        EXPECT_NE(findings[0].sentence.find(std::to_string(GetParam().answers)), std::string::npos)
            << findings[0].sentence;
    }
}

// 36 answers fit one set and 37 split into 19 and 18 names; 73 and 501 pairs are refused; for 1000
// rows the residues 1 to 64 of k % 72 occur 14 times and the other 8 occur 13 times, which two
// sets of 36 names can hold.
INSTANTIATE_TEST_SUITE_P(Answers, SetSplitting,
                         ::testing::Values(SplitCase{36, 36, {36}}, SplitCase{37, 37, {19, 18}},
                                           SplitCase{72, 72, {36, 36}}, SplitCase{73, 73, {}},
                                           // 501 pairs on one board, 10 names each.
                                           SplitCase{501, 10, {}},
                                           // No cut in order fits; 32 names of 14 pairs and 4
                                           // of 13 make 500.
                                           SplitCase{1000, 72, {36, 36}}));

// A cause of refusal: why labels the case, and source is the CSV text written before importing.
struct Refusal {
    const char *why;
    std::string source; // empty: no such file
};

void PrintTo(const Refusal &refusal, std::ostream *out)
{
    *out << refusal.why;
}

class ImportRefusals : public ::testing::TestWithParam<Refusal>
{
};

// A refused import changes nothing: the old content, and no temporary file left behind.
TEST_P(ImportRefusals, LeaveTheFolderAsItWas)
{
    // The target folder already holds content and a file that is not content; the snapshot is
    // taken before the CSV exists.
    const ContentDirectory work;
    const std::filesystem::path folder = work.path() / "quiz";
    std::filesystem::create_directory(folder);
    std::ofstream(folder / "data1.txt") << "Paris\n";
    std::ofstream(folder / "data3.txt") << "Capital of France,Paris\n";
    std::ofstream(folder / "notes.txt") << "the teacher's own\n";
    const auto before = snapshot(work.path());
    // With an empty source no CSV is written, so the import reads a missing file.
    if (!GetParam().source.empty())
        work.write("quiz.csv", GetParam().source);

    // replaceExisting is set so existing content is not what stops the import; the checker adds an
    // Error finding, so even a valid source is refused at the final check.
    const ImportReport report = importContent(
        work.path() / "quiz.csv", folder, {.replaceExisting = true},
        [](const std::filesystem::path &staged) {
            ContentCheckResult result = checkWithNarrowNames(staged);
            result.findings.push_back({staged / "data1.txt", 1, Severity::Error, "refused"});
            return result;
        });

    // Only Written counts as failure here, since a refusal may come back as Refused or as
    // Unreadable.
    EXPECT_NE(report.outcome, ImportOutcome::Written) << GetParam().why;
    // The CSV is removed so the comparison is against the snapshot taken before it was written.
    std::filesystem::remove(work.path() / "quiz.csv");
    EXPECT_EQ(snapshot(work.path()), before) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ImportRefusals,
    ::testing::Values(Refusal{"no such file", ""},
                      Refusal{"a row without an answer", "Capital of Spain,Madrid\nLonely\n"},
                      Refusal{"73 answers", spreadsheet(73, 73)},
                      // Ctrl-Z ends a content file, so the game would read less than this.
                      Refusal{"no round trip", "#separator:comma\n#html:true\nSpain&#26;,Madrid\n"},
                      // The checker given refuses whatever reaches it.
                      Refusal{"the check of the written files", "Capital of Spain,Madrid\n"}));

// Without replaceExisting, an existing content file in the target is enough to refuse; a missing
// source must not create the parent folders of a new target.
TEST(ImportFolder, RefusesToReplaceContentWithoutForceAndLeavesNoFolderBehind)
{
    const ContentDirectory work;
    work.write("quiz.csv", "Capital of Spain,Madrid\n");
    // A content file already sits in the folder the import writes to.
    work.write("data4.txt", "Prado,Madrid\n");
    const auto before = snapshot(work.path());
    EXPECT_EQ(
        importContent(work.path() / "quiz.csv", work.path(), {}, checkWithNarrowNames).outcome,
        ImportOutcome::Refused);
    EXPECT_EQ(snapshot(work.path()), before);

    // Both the target and its parent are new, so a failed read must leave neither behind.
    const ImportReport unreadable = importContent(
        work.path() / "absent.csv", work.path() / "new" / "quiz", {}, checkWithNarrowNames);
    EXPECT_EQ(unreadable.outcome, ImportOutcome::Unreadable);
    EXPECT_FALSE(std::filesystem::exists(work.path() / "new"));
}

// Each parameter is the four file names of a content set, spelled in one case.
class ForceReplacing : public ::testing::TestWithParam<std::array<const char *, 4>>
{
};

// A second set left from the content replaced would come back on the toggle, also when its files
// are named in capitals, which the game reads as well.
TEST_P(ForceReplacing, ReplacesTheWholeContentSetOnlyWithForce)
{
    const ContentDirectory work;
    for (const char *name : GetParam())
        work.write(name, "old\n");
    work.write("quiz.csv", "Capital of Spain,Madrid\n");
    // The same import is first refused without replaceExisting and only then run with it.
    EXPECT_EQ(
        importContent(work.path() / "quiz.csv", work.path(), {}, checkWithNarrowNames).outcome,
        ImportOutcome::Refused);
    const ImportReport report = importContent(work.path() / "quiz.csv", work.path(),
                                              {.replaceExisting = true}, checkWithNarrowNames);
    ASSERT_EQ(report.outcome, ImportOutcome::Written);
    // The second and fourth names are reported removed.
    EXPECT_EQ(report.removedFiles, (std::vector<std::string>{GetParam()[1], GetParam()[3]}));
    const auto after = snapshot(work.path());
    EXPECT_EQ(after.at((work.path() / "data1.txt").string()), "Madrid\n");
    EXPECT_EQ(after.at((work.path() / "data3.txt").string()), "Capital of Spain,Madrid\n");
    // Only the source CSV and the two written files remain.
    EXPECT_EQ(after.size(), 3U);
}

// Replacing would remove what is not a file, and with a folder everything in it.
TEST(ImportFolder, ForceRefusesToReplaceWhatIsNotAFile)
{
    const ContentDirectory work;
    work.write("quiz.csv", "Capital of Spain,Madrid\n");
    std::filesystem::create_directory(work.path() / "pictures");
    work.write("pictures/prado.jpg", "picture");
    // The unlisted folder is tried as a real folder holding a file and as a link to another
    // folder.
    for (const bool link : {false, true}) {
        // A fresh folder each round, so the first round's leftovers cannot affect the second.
        const ContentDirectory folder;
        folder.write("data1.txt", "Madrid\n");
        if (link)
            std::filesystem::create_directory_symlink(work.path() / "pictures",
                                                      folder.path() / "data4.txt");
        else if (std::filesystem::create_directory(folder.path() / "data4.txt"))
            folder.write("data4.txt/notes.txt", "the teacher's own\n");
        const auto before = snapshot(folder.path());
        const ImportReport report = importContent(work.path() / "quiz.csv", folder.path(),
                                                  {.replaceExisting = true}, checkWithNarrowNames);
        // Streaming link labels which round failed.
        EXPECT_EQ(report.outcome, ImportOutcome::Refused) << link;
        EXPECT_EQ(snapshot(folder.path()), before) << link;
    }
    // The link's target keeps its file, so the refused import did not reach through the link.
    EXPECT_TRUE(std::filesystem::exists(work.path() / "pictures" / "prado.jpg"));
}

// Of two imports into a new folder at once, the second waits for the first: it finds the first
// one's content and is refused, or, when the first was refused and took its folder away, writes
// its own.
TEST(ImportFolder, ImportsAtOnceTakeTurns)
{
    // The first import is run once written and once refused by its checker.
    for (const bool firstRefused : {false, true}) {
        const ContentDirectory work;
        work.write("first.csv", "Capital of Spain,Madrid\n");
        work.write("second.csv", "Capital of Italy,Rome\n");
        const std::filesystem::path folder = work.path() / "quiz";
        // Atomic because the second import's checker sets it on another thread while the first's
        // checker reads it.
        std::atomic<bool> secondChecked = false;
        std::future<ImportReport> second;
        const ImportReport first = importContent(
            work.path() / "first.csv", folder, {}, [&](const std::filesystem::path &staged) {
                // The second import starts from inside the first's checker, that is, after the
                // first has staged its files and before it writes them.
                second = std::async(std::launch::async, [&] {
                    return importContent(work.path() / "second.csv", folder, {},
                                         [&](const std::filesystem::path &secondStaged) {
                                             secondChecked = true;
                                             return checkWithNarrowNames(secondStaged);
                                         });
                });
                // Time for the second to get as far as it can while the first holds the folder.
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                // After the wait, the second import must not yet have reached its own check.
                EXPECT_FALSE(secondChecked) << "both imports ran at once";
                ContentCheckResult result = checkWithNarrowNames(staged);
                if (firstRefused)
                    result.findings.push_back({staged / "data1.txt", 1, Severity::Error, "no"});
                return result;
            });
        // Written by the first means the second finds content and is refused; a refused first
        // leaves the folder free for the second.
        EXPECT_EQ(first.outcome, firstRefused ? ImportOutcome::Refused : ImportOutcome::Written);
        EXPECT_EQ(second.get().outcome,
                  firstRefused ? ImportOutcome::Written : ImportOutcome::Refused);
        // data3.txt holds the pair of whichever import was written.
        EXPECT_EQ(snapshot(folder).at((folder / "data3.txt").string()),
                  firstRefused ? "Capital of Italy,Rome\n" : "Capital of Spain,Madrid\n");
    }
}

// A refused import takes away the folders it made only while they are empty: what anyone put in
// one meanwhile stays, and so does the folder.
TEST(ImportFolder, RefusedImportKeepsWhatWasPutInTheFoldersItMade)
{
    // The target new/deep does not exist, so the import has to create both folders.
    const ContentDirectory work;
    work.write("quiz.csv", "Capital of Spain,Madrid\n");
    const ImportReport report = importContent(
        work.path() / "quiz.csv", work.path() / "new" / "deep", {},
        [&work](const std::filesystem::path &staged) {
            // A file is put into the outer folder while the import is between staging and
            // checking.
            work.write("new/notes.txt", "the teacher's own\n");
            ContentCheckResult result = checkWithNarrowNames(staged);
            result.findings.push_back({staged / "data1.txt", 1, Severity::Error, "refused"});
            return result;
        });

    EXPECT_EQ(report.outcome, ImportOutcome::Refused);
    // The snapshot holds only the file: deep, which stayed empty, is gone, and new stays because
    // it is no longer empty.
    EXPECT_EQ(snapshot(work.path() / "new"),
              (std::map<std::string, std::string>{
                  {(work.path() / "new" / "notes.txt").string(), "the teacher's own\n"}}));
}

INSTANTIATE_TEST_SUITE_P(
    AnyCapitals, ForceReplacing,
    ::testing::Values(std::array{"data1.txt", "data2.txt", "data3.txt", "data4.txt"},
                      std::array{"DATA1.TXT", "DATA2.TXT", "DATA3.TXT", "DATA4.TXT"}));

// Texts that need quoting or carry line ends come back from the game's reader unchanged.
TEST(ImportFolder, WrittenFieldsReadBackExactly)
{
    // Each clue needs quoting or carries a bare CR, a bare LF or CR LF.
    const std::vector<std::string> clues{"Plain",        "With, comma", "\"Quoted\" start",
                                         "Two\r\nlines", "Trailing \"", "Lone\rCR"};
    // One set whose single name contains a comma; every pair below answers with that name.
    ImportedSet set{{"Name, with comma"}, {1}, {}, {}, 0};
    for (const std::string &clue : clues)
        set.pairs.push_back({clue, "Name, with comma", 1, {}});
    std::vector<Finding> findings;
    // files[0] is read back as the names file and files[1] as the pairs file.
    const auto files = contentFilesOf({set}, "quiz.csv", findings);
    ASSERT_EQ(files.size(), 2U);
    EXPECT_TRUE(findings.empty());
    // The bytes are read back with the content parser the game uses, not the importer's.
    const std::vector<Pair> pairs = pairsOf(parseContentFile(files[1].bytes, files[1].name));
    ASSERT_EQ(pairs.size(), clues.size());
    for (std::size_t i = 0; i < clues.size(); ++i)
        EXPECT_EQ(pairs[i].clue.text, clues[i]);
    EXPECT_EQ(namesOf(parseContentFile(files[0].bytes, files[0].name))[0].text, "Name, with comma");
}

} // namespace
} // namespace quorinth
