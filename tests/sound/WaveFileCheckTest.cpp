// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFileCheck.h"
#include "ContentDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace quorinth::test
{
namespace
{

std::string bytesOf(const char *name)
{
    std::ifstream in(std::string(QUORINTH_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct WaveCase {
    const char *title;
    std::string bytes;
    bool playable;
};

void PrintTo(const WaveCase &row, std::ostream *out)
{
    *out << row.title;
}

class WaveFileCheck : public ::testing::TestWithParam<WaveCase>
{
};

TEST_P(WaveFileCheck, PassesOnlyWholeWaveFiles)
{
    ContentDirectory directory;
    const auto file = directory.write("CUE.WAV", GetParam().bytes);
    EXPECT_EQ(isPlayableWave(QString::fromStdString(file.string())), GetParam().playable);
}

const std::string chime = bytesOf("CHIMES.WAV");

INSTANTIATE_TEST_SUITE_P(
    Files, WaveFileCheck,
    ::testing::Values(WaveCase{"OneOfTheCues", chime, true}, WaveCase{"Empty", "", false},
                      WaveCase{"Text", "This is not a sound, but long enough for one.", false},
                      WaveCase{"CutInTheSamples", chime.substr(0, chime.size() / 2), false},
                      // A header that promises samples and none after it.
                      WaveCase{"HeaderOnly", chime.substr(0, 44), false}),
    [](const ::testing::TestParamInfo<WaveCase> &info) { return info.param.title; });

} // namespace
} // namespace quorinth::test
