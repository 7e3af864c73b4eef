// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTest.h"
#include "StderrCapture.h"
#include "sound/CueBank.h"
#include "sound/CuePlayer.h"
#include "support/PrivatePulseServer.h"
#include "support/RecordedSound.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace quorinth::test
{
namespace
{

using namespace std::chrono_literals;

// How far apart two ends of sound may be and still count as the same end.
constexpr double kSameEnd = samplesIn(0.01);

// The cue player on a private server, with the recording running from the start of each test.
class CuePlayback : public SoundTest
{
protected:
    void SetUp() override
    {
        SoundTest::SetUp();
        if (HasFatalFailure())
            return;
        server.emplace();
        server->startRecording();
        player.emplace(dataDirectory(), std::vector{moduleDirectory()});
    }

    // The recording's length when the cue was started.
    std::size_t play(SoundCue cue)
    {
        const std::size_t startedAt = server->recordedSampleCount();
        player->PlaySoundCue(cue);
        return startedAt;
    }

    Samples listenAndStop(std::chrono::milliseconds duration)
    {
        server->listenFor(duration);
        return server->stopRecording();
    }

    // How many samples from its start the cue is sound.
    static std::size_t soundLength(const Samples &cue) { return audibleSpan(cue)->last + 1; }

    static Samples cueSound(SoundCue cue) { return readSoundFile(cueFile(cue)); }

    const Samples chime = cueSound(SoundCue::Right);
    std::optional<PrivatePulseServer> server;
    std::optional<CuePlayer> player;
};

TEST_F(CuePlayback, RightAnswerPlaysTheWholeChimeAndNothingElse)
{
    const std::size_t started = play(SoundCue::Right);
    const Samples recording = listenAndStop(2000ms);

    const CueMatch chimeAt = firstCueAfter(recording, chime, started);
    ASSERT_LT(chimeAt.mismatch, kSameSound) << "no chime";
    const std::size_t length = soundLength(chime);
    EXPECT_LT(mismatch(recording, chime, chimeAt.start, kSettled, length - kSettled), kSameSound);
    const std::optional<Span> heard = audibleSpan(recording, started);
    EXPECT_NEAR(heard->seconds(), audibleSpan(chime)->seconds(), 0.03);
    EXPECT_NEAR(heard->last, chimeAt.start + length - 1, kSameEnd);
}

// Two cues in turn: the first, the same one again or another.
struct CueAfterCue {
    const char *title;
    SoundCue first;
    SoundCue second;
};

void PrintTo(const CueAfterCue &cues, std::ostream *out)
{
    *out << cues.title;
}

class SecondCue : public CuePlayback, public ::testing::WithParamInterface<CueAfterCue>
{
};

TEST_P(SecondCue, CutsOffTheFirstAndPlaysAloneFromItsStartToItsEnd)
{
    const Samples firstSound = cueSound(GetParam().first);
    const Samples secondSound = cueSound(GetParam().second);
    const std::size_t first = play(GetParam().first);
    server->listenFor(400ms);
    const std::size_t second = play(GetParam().second);
    const Samples recording = listenAndStop(2000ms);

    const CueMatch firstAt = firstCueAfter(recording, firstSound, first);
    ASSERT_LT(firstAt.mismatch, kSameSound) << "the first cue was not heard";
    const CueMatch secondAt = findCue(recording, secondSound, second, second + samplesIn(0.3));
    ASSERT_LT(secondAt.mismatch, kSameSound) << "the second cue did not start";
    EXPECT_GT(secondAt.start, firstAt.start + samplesIn(0.2));
    // Had the first cue gone on, the two would be mixed from here on.
    const std::size_t length = soundLength(secondSound);
    EXPECT_LT(mismatch(recording, secondSound, secondAt.start, kSettled, length - kSettled),
              kSameSound);
    EXPECT_NEAR(audibleSpan(recording, first)->last, secondAt.start + length - 1, kSameEnd);
}

INSTANTIATE_TEST_SUITE_P(
    CuePlayback, SecondCue,
    ::testing::Values(CueAfterCue{"AnotherCue", SoundCue::Right, SoundCue::Wrong},
                      CueAfterCue{"TheSameCueAgain", SoundCue::Right, SoundCue::Right}),
    [](const ::testing::TestParamInfo<CueAfterCue> &info) { return info.param.title; });

// Guards against reusing one QSoundEffect: Qt 6.4 shrinks its buffer at every play, and about the
// fifth play stalls.
TEST_F(CuePlayback, TheSeventhTimeACuePlaysItIsStillWhole)
{
    for (int time = 1; time < 7; ++time) {
        play(SoundCue::Right);
        server->listenFor(300ms);
    }
    const std::size_t seventh = play(SoundCue::Right);
    const Samples recording = listenAndStop(2000ms);

    const CueMatch seventhAt = findCue(recording, chime, seventh, seventh + samplesIn(0.3));
    ASSERT_LT(seventhAt.mismatch, kSameSound) << "the seventh chime did not start";
    EXPECT_LT(mismatch(recording, chime, seventhAt.start, kSettled, soundLength(chime) - kSettled),
              kSameSound);
}

TEST_F(CuePlayback, ALowerCaseFileAnswersForTheCueName)
{
    ContentDirectory content;
    std::filesystem::copy_file(cueFile(SoundCue::Right), content.path() / "chimes.wav");
    player.emplace(content.path(), std::vector{moduleDirectory()});

    const std::size_t started = play(SoundCue::Right);
    const Samples recording = listenAndStop(2000ms);

    EXPECT_LT(firstCueAfter(recording, chime, started).mismatch, kSameSound);
}

// Guards against loading each cue at its own first use: by then its file may be gone.
TEST_F(CuePlayback, AllFourCuesAreLoadedAtTheFirstCue)
{
    ContentDirectory content;
    for (const SoundCue cue : kAllSoundCues)
        std::filesystem::copy_file(cueFile(cue), content.path() / cueFileName(cue));
    player.emplace(content.path(), std::vector{moduleDirectory()});

    play(SoundCue::Right);
    server->listenFor(1500ms);
    for (const SoundCue cue : {SoundCue::Wrong, SoundCue::Reset, SoundCue::Toggle})
        std::filesystem::remove(content.path() / cueFileName(cue));
    const std::size_t started = play(SoundCue::Toggle);
    const Samples recording = listenAndStop(1000ms);

    EXPECT_LT(firstCueAfter(recording, cueSound(SoundCue::Toggle), started).mismatch, kSameSound);
}

// What takes the place of a cue file once the cues have checked it.
enum class Replacement { AnotherCue, NamedPipe, Nothing };

struct ReplacedFile {
    const char *title;
    Replacement replacement;
};

void PrintTo(const ReplacedFile &file, std::ostream *out)
{
    *out << file.title;
}

class CueFileReplacedAfterTheCheck : public CuePlayback,
                                     public ::testing::WithParamInterface<ReplacedFile>
{
};

// Qt used to open the file again by its name when the cue was first played: it then played
// whatever was there by then, and waited in open() for good on a named pipe, so that the program
// could not end.
TEST_P(CueFileReplacedAfterTheCheck, StillPlaysTheBytesThatWereChecked)
{
    ContentDirectory content;
    const std::filesystem::path file = content.path() / cueFileName(SoundCue::Right);
    std::filesystem::copy_file(cueFile(SoundCue::Right), file);
    const std::unique_ptr<CueBank> cues = CueBank::bind({content.path()});
    ASSERT_TRUE(cues);
    std::filesystem::remove(file);
    switch (GetParam().replacement) {
    case Replacement::AnotherCue:
        std::filesystem::copy_file(cueFile(SoundCue::Wrong), file);
        break;
    case Replacement::NamedPipe:
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        break;
    case Replacement::Nothing:
        break;
    }

    const std::size_t started = server->recordedSampleCount();
    cues->PlaySoundCue(SoundCue::Right);
    const Samples recording = listenAndStop(2000ms);

    EXPECT_LT(firstCueAfter(recording, chime, started).mismatch, kSameSound);
}

INSTANTIATE_TEST_SUITE_P(Files, CueFileReplacedAfterTheCheck,
                         ::testing::Values(ReplacedFile{"ByAnotherCue", Replacement::AnotherCue},
                                           ReplacedFile{"ByANamedPipe", Replacement::NamedPipe},
                                           ReplacedFile{"ByNothing", Replacement::Nothing}),
                         [](const ::testing::TestParamInfo<ReplacedFile> &info) {
                             return info.param.title;
                         });

// A content folder without cue files of its own, as a teacher's often is.
struct ContentFolder {
    const char *title;
    const char *name;
    // A folder beside it that holds the explosion as CHIMES.WAV; null for none.
    const char *decoy = nullptr;
};

void PrintTo(const ContentFolder &folder, std::ostream *out)
{
    *out << folder.title;
}

class CueOfAContentFolderWithoutCues : public CuePlayback,
                                       public ::testing::WithParamInterface<ContentFolder>
{
};

TEST_P(CueOfAContentFolderWithoutCues, IsTheGamesOwn)
{
    ContentDirectory parent;
    const std::filesystem::path content = parent.path() / GetParam().name;
    std::filesystem::create_directory(content);
    if (GetParam().decoy) {
        std::filesystem::create_directory(parent.path() / GetParam().decoy);
        std::filesystem::copy_file(cueFile(SoundCue::Wrong),
                                   parent.path() / GetParam().decoy / cueFileName(SoundCue::Right));
    }
    StderrCapture stderrLines;
    player.emplace(content, std::vector{moduleDirectory()}, std::vector{dataDirectory()});

    const std::size_t started = play(SoundCue::Right);
    const Samples recording = listenAndStop(2000ms);

    EXPECT_LT(firstCueAfter(recording, chime, started).mismatch, kSameSound);
    EXPECT_TRUE(stderrLines.lines().isEmpty()) << stderrLines.lines().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Folders, CueOfAContentFolderWithoutCues,
    // Qt reads a name that is not UTF-8 with U+FFFD for each invalid byte: that names the decoy.
    ::testing::Values(ContentFolder{"Utf8Name", "Capitals"},
                      ContentFolder{"NameNotUtf8", "bad\xff\xfe", "bad\uFFFD\uFFFD"}),
    [](const ::testing::TestParamInfo<ContentFolder> &info) { return info.param.title; });

struct BadFile {
    const char *title;
    // What EXPLODE.WAV holds; nothing: there is no such file.
    std::optional<std::string> bytes;
    // What the line about it says after its name.
    std::string says;
    // A folder of that name instead.
    bool folder = false;
};

void PrintTo(const BadFile &file, std::ostream *out)
{
    *out << file.title;
}

std::string firstBytesOf(const std::filesystem::path &file, std::size_t count)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(count, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    return bytes;
}

class CueWithABadFile : public CuePlayback, public ::testing::WithParamInterface<BadFile>
{
};

TEST_P(CueWithABadFile, IsSilenceAndOneLineSaysWhyAndLaterCuesStillPlay)
{
    ContentDirectory content;
    std::filesystem::copy_file(cueFile(SoundCue::Right),
                               content.path() / cueFileName(SoundCue::Right));
    if (GetParam().bytes)
        content.write(cueFileName(SoundCue::Wrong), *GetParam().bytes);
    if (GetParam().folder)
        std::filesystem::create_directory(content.path() / cueFileName(SoundCue::Wrong));
    StderrCapture stderrLines;
    player.emplace(content.path(), std::vector{moduleDirectory()});

    const std::size_t bad = play(SoundCue::Wrong);
    server->listenFor(600ms);
    const std::size_t good = play(SoundCue::Right);
    const Samples recording = listenAndStop(2000ms);

    const std::optional<Span> heard = audibleSpan(recording, bad);
    ASSERT_TRUE(heard) << "not even the chime was heard";
    EXPECT_GE(heard->first, good) << "sound before the chime";
    EXPECT_LT(firstCueAfter(recording, chime, good).mismatch, kSameSound);
    const QStringList lines = stderrLines.lines().filter(u"EXPLODE.WAV");
    ASSERT_EQ(lines.size(), 1) << stderrLines.lines().join(u'\n').toStdString();
    EXPECT_TRUE(lines.first().contains(QString::fromStdString(GetParam().says)))
        << lines.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, CueWithABadFile,
    // Qt 6.4 would wait forever for the rest of the cut-short file, and hang at the end.
    ::testing::Values(BadFile{"Missing", std::nullopt, "no such file in"},
                      BadFile{"CutShort",
                              firstBytesOf(QUORINTH_SOURCE_DATA_DIR "/EXPLODE.WAV", 1000),
                              "EXPLODE.WAV is cut short ("},
                      BadFile{"Folder", std::nullopt,
                              "EXPLODE.WAV cannot be read: not a regular file (a folder)", true}),
    [](const ::testing::TestParamInfo<BadFile> &info) { return info.param.title; });

} // namespace
} // namespace quorinth::test
