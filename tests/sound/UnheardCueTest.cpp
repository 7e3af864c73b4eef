// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTest.h"
#include "StderrCapture.h"
#include "sound/CuePlayer.h"
#include "support/PrivatePulseServer.h"

#include <QTest>

#include <optional>
#include <ostream>
#include <vector>

namespace quorinth::test
{
namespace
{

// How the server's output stands before the first cue.
enum class Output { Playing, Muted, AtZeroVolume };

struct UnheardCase {
    const char *name;
    bool hasServer;
    bool hasModule;
    std::optional<SoundCue> missingFile;
    std::vector<SoundCue> unheard; // of Right, Wrong, Reset, Toggle played in turn
    Output output = Output::Playing;
};

void PrintTo(const UnheardCase &unheardCase, std::ostream *out)
{
    *out << unheardCase.name;
}

class UnheardCues : public SoundTest, public ::testing::WithParamInterface<UnheardCase>
{
};

// The window shows exactly the cues that a player cannot hear, the first one of a run included,
// which waits for the sound module.
TEST_P(UnheardCues, AreToldOnceEachAndHeardOnesNever)
{
    const UnheardCase &param = GetParam();
    std::optional<PrivatePulseServer> server;
    std::optional<AbsentPulseServer> noServer;
    if (param.hasServer)
        server.emplace();
    else
        noServer.emplace();
    if (param.output == Output::Muted)
        server->setOutputMuted(true);
    if (param.output == Output::AtZeroVolume)
        server->setOutputVolume(0);
    const StderrCapture quiet;
    const ContentDirectory content;
    for (const SoundCue cue : kAllSoundCues) {
        if (cue != param.missingFile)
            std::filesystem::copy_file(cueFile(cue), content.path() / cueFileName(cue));
    }
    CuePlayer player(content.path(), param.hasModule ? std::vector{moduleDirectory()}
                                                     : std::vector<std::filesystem::path>{});
    std::vector<SoundCue> told;
    player.setUnheardCueHandler([&told](SoundCue cue) { told.push_back(cue); });

    for (const SoundCue cue : kAllSoundCues) {
        player.PlaySoundCue(cue);
        // Longer than the binding takes, shorter than the player waits for it.
        QTest::qWait(static_cast<int>((kLongestCueWait / 2).count()));
    }
    EXPECT_EQ(told, param.unheard);
}

constexpr SoundCue kRight = SoundCue::Right;
constexpr SoundCue kWrong = SoundCue::Wrong;
constexpr SoundCue kReset = SoundCue::Reset;
constexpr SoundCue kToggle = SoundCue::Toggle;

INSTANTIATE_TEST_SUITE_P(
    CuePlayer, UnheardCues,
    ::testing::Values(
        UnheardCase{"SoundWorks", true, true, std::nullopt, {}},
        UnheardCase{"NoSoundServer", false, true, std::nullopt, {kRight, kWrong, kReset, kToggle}},
        UnheardCase{"NoSoundModule", true, false, std::nullopt, {kRight, kWrong, kReset, kToggle}},
        UnheardCase{"FirstCueFileMissing", true, true, kRight, {kRight}},
        UnheardCase{"WrongCueFileMissing", true, true, kWrong, {kWrong}},
        UnheardCase{"OutputMuted",
                    true,
                    true,
                    std::nullopt,
                    {kRight, kWrong, kReset, kToggle},
                    Output::Muted},
        UnheardCase{"OutputAtZeroVolume",
                    true,
                    true,
                    std::nullopt,
                    {kRight, kWrong, kReset, kToggle},
                    Output::AtZeroVolume}),
    [](const auto &info) { return std::string(info.param.name); });

using OutputChanges = SoundTest;

// A player mutes the classroom's speakers in the middle of a game, or turns them down to nothing
// and up again: each cue after a change is told as the output then stands.
TEST_F(OutputChanges, AreFollowedFromOneCueToTheNext)
{
    PrivatePulseServer server;
    const StderrCapture quiet;
    CuePlayer player(dataDirectory(), {moduleDirectory()});
    std::vector<SoundCue> told;
    player.setUnheardCueHandler([&told](SoundCue cue) { told.push_back(cue); });
    // Longer than the binding takes, or the server's notice of a change.
    const auto play = [&player](SoundCue cue) {
        player.PlaySoundCue(cue);
        QTest::qWait(static_cast<int>(kLongestCueWait.count() / 2));
    };

    play(kRight);
    server.setOutputMuted(true);
    QTest::qWait(static_cast<int>(kLongestCueWait.count() / 2));
    play(kWrong);
    server.setOutputMuted(false);
    server.setOutputVolume(0);
    QTest::qWait(static_cast<int>(kLongestCueWait.count() / 2));
    play(kReset);
    server.setOutputVolume(100);
    QTest::qWait(static_cast<int>(kLongestCueWait.count() / 2));
    play(kToggle);
    EXPECT_EQ(told, (std::vector{kWrong, kReset}));
}

} // namespace
} // namespace quorinth::test
