// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on every broken file of the table: a clear error naming the file (and the line, where
// there is one), or a game the player can finish. Never a hang or a crash. The set toggle meets
// the same files in SetToggleTest.
#include "support/BrokenContent.h"
#include "content/ContentCheck.h"
#include "support/GameFixture.h"

#include "text/RuntimeError.h"

namespace quorinth::test
{
namespace
{

class StartUpOnBrokenContent : public GameFixture,
                               public ::testing::WithParamInterface<BrokenContent>
{
};

TEST_P(StartUpOnBrokenContent, RefusesItNamingTheFileOrPlaysIt)
{
    const BrokenContent &broken = GetParam();
    writeSet(1, namesText(36), pairsText(3));
    const char *fileName = broken.kind == ContentKind::Names ? kFirstNamesFile : kFirstPairsFile;
    if (!place(broken, dir, fileName))
        GTEST_SKIP() << "running as root: permissions do not stop reading";

    try {
        engine->Form_Load();
    } catch (const RuntimeError &error) {
        ASSERT_TRUE(broken.error) << "refused a file the game can play: " << error.what();
        EXPECT_EQ(error.what(), expectedError(broken, dir.path() / fileName));
        EXPECT_EQ(error.file(), dir.path() / fileName);
        return;
    }
    ASSERT_FALSE(broken.error) << "loaded a file it must refuse";
    const std::string fullScore = std::to_string(broken.playablePairs);
    EXPECT_EQ(window.score, "Score =  0 / " + fullScore);
    EXPECT_TRUE(window.boardEnabled());
    for (int i = 0; i < broken.playablePairs; ++i)
        answerRight();
    EXPECT_EQ(window.score, "Score =  " + fullScore + " / " + fullScore);
    EXPECT_EQ(window.clue, kGameOverText);
}

// The content check and the game agree: an error in exactly the files the game refuses.
TEST_P(StartUpOnBrokenContent, CheckFindsAnErrorExactlyWhenTheGameRefuses)
{
    const BrokenContent &broken = GetParam();
    writeSet(1, namesText(36), pairsText(3));
    writeSet(2, namesText(36), pairsText(3));
    const char *fileName = broken.kind == ContentKind::Names ? kFirstNamesFile : kFirstPairsFile;
    if (!place(broken, dir, fileName))
        GTEST_SKIP() << "running as root: permissions do not stop reading";
    const auto fits = [](const std::string &) { return true; };
    EXPECT_EQ(checkContent(dir.path(), fits, fits).count(Severity::Error) > 0,
              broken.error != nullptr);
}

INSTANTIATE_TEST_SUITE_P(StartUp, StartUpOnBrokenContent, ::testing::ValuesIn(brokenContent()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorinth::test
