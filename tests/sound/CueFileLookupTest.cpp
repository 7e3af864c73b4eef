// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CueFileLookup.h"
#include "support/ContentDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quorinth::test
{
namespace
{

// Which files each of the two directories holds for one case, and which of them the lookup must
// find.
struct LookupCase {
    const char *title;
    std::vector<std::string> contentFiles;
    std::vector<std::string> currentFiles;
    // "content/NAME", "current/NAME", or "" for not found.
    std::string expected;
};

// gtest prints a case by its title in failure messages.
void PrintTo(const LookupCase &row, std::ostream *out)
{
    *out << row.title;
}

// Each test gets two fresh directories, searched content first and then current.
class CueFileLookup : public ::testing::TestWithParam<LookupCase>
{
protected:
    ContentDirectory content;
    ContentDirectory current;
};

TEST_P(CueFileLookup, FindsTheFileTheCueNameMeans)
{
    const LookupCase &row = GetParam();
    // Each file gets the same few bytes, so the cases differ only in their names.
    for (const std::string &name : row.contentFiles)
        content.write(name, "RIFF");
    for (const std::string &name : row.currentFiles)
        current.write(name, "RIFF");

    // The cue is asked for in upper case, and the directories are passed in search order.
    const QString found = findCueFile(QStringLiteral("CHIMES.WAV"),
                                      {QString::fromStdString(content.path().string()),
                                       QString::fromStdString(current.path().string())});

    // Both prefixes are eight characters long, so substr(8) leaves the file name; an expected ""
    // leaves this string empty, and the lookup must then answer an empty string.
    std::string expected;
    if (row.expected.starts_with("content/"))
        expected = (content.path() / row.expected.substr(8)).string();
    else if (row.expected.starts_with("current/"))
        expected = (current.path() / row.expected.substr(8)).string();
    EXPECT_EQ(found.toStdString(), expected);
}

// The title also becomes the test's name, so it must stay a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(
    Names, CueFileLookup,
    ::testing::Values(
        LookupCase{"OtherCase", {"Chimes.wav"}, {}, "content/Chimes.wav"},
        // Both spellings can sit side by side on Linux; the asked-for one must win.
        LookupCase{"ExactCaseBeforeOtherCase",
                   {"chimes.wav", "CHIMES.WAV", "Chimes.wav"},
                   {},
                   "content/CHIMES.WAV"},
        LookupCase{"ContentDirectoryFirst", {"chimes.wav"}, {"CHIMES.WAV"}, "content/chimes.wav"},
        LookupCase{"CurrentDirectoryNext", {"EXPLODE.WAV"}, {"chimes.wav"}, "current/chimes.wav"},
        LookupCase{"SimilarNamesAreNotIt",
                   {"CHIMES.WAV.bak", "CHIMES.WAVE", "xCHIMES.WAV", "CHIMES"},
                   {"chimes.wav~"},
                   ""},
        LookupCase{"NowhereIsNotFound", {}, {}, ""}),
    [](const ::testing::TestParamInfo<LookupCase> &info) { return info.param.title; });

// A directory called CHIMES.WAV in the content directory is passed over, and the lower-case file
// in the next directory is found instead.
TEST(CueFileLookupDirectories, ADirectoryNamedLikeTheCueIsNotAFile)
{
    ContentDirectory content;
    std::filesystem::create_directory(content.path() / "CHIMES.WAV");
    ContentDirectory current;
    current.write("chimes.wav", "RIFF");
    const QString found = findCueFile(QStringLiteral("CHIMES.WAV"),
                                      {QString::fromStdString(content.path().string()),
                                       QString::fromStdString(current.path().string())});
    EXPECT_EQ(found.toStdString(), (current.path() / "chimes.wav").string());
}

} // namespace
} // namespace quorinth::test
