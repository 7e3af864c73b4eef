// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/WaveFileCheck.h"
#include "support/ContentDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <sys/stat.h>

namespace quorinth::test
{
namespace
{

std::string bytesOf(const char *name)
{
    std::ifstream in(std::string(QUORINTH_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string chime = bytesOf("CHIMES.WAV");

// The chime with another format tag in its header: a whole WAV file in that format, to its reader.
std::string withFormatTag(std::string wave, char tag)
{
    wave[20] = tag;
    return wave;
}

// A folder of that name is in CuePlaybackTest, which checks the line about it.
enum class Kind { File, LinkToNamedPipe, LinkToDevice, HugeFile };

struct WaveCase {
    const char *title;
    Kind kind;
    std::string bytes;
    // What the message says after the path; empty for a file that plays.
    std::string problem;
};

void PrintTo(const WaveCase &row, std::ostream *out)
{
    *out << row.title;
}

class WaveFileCheck : public ::testing::TestWithParam<WaveCase>
{
};

TEST_P(WaveFileCheck, PassesOnlyWholeWaveFilesAndSaysWhatIsWrongWithTheRest)
{
    const WaveCase &row = GetParam();
    ContentDirectory directory;
    const std::filesystem::path file = directory.path() / "CUE.WAV";
    switch (row.kind) {
    case Kind::File:
        directory.write("CUE.WAV", row.bytes);
        break;
    case Kind::LinkToNamedPipe:
        ASSERT_EQ(::mkfifo((directory.path() / "pipe").c_str(), 0600), 0);
        std::filesystem::create_symlink(directory.path() / "pipe", file);
        break;
    case Kind::LinkToDevice:
        std::filesystem::create_symlink("/dev/zero", file);
        break;
    case Kind::HugeFile:
        // A valid header before 500 MB of samples, most of them a hole that takes no disk.
        directory.write("CUE.WAV", row.bytes);
        std::filesystem::resize_file(file, 500'000'000);
        break;
    }

    const CheckedWave checked = checkedWaveFile(QString::fromStdString(file.string()));
    EXPECT_EQ(checked.problem.toStdString(), row.problem);
    // Only a cue's bytes are handed on, for Qt to play instead of the file.
    EXPECT_EQ(checked.bytes.toStdString(), row.problem.empty() ? row.bytes : "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, WaveFileCheck,
    ::testing::Values(
        WaveCase{"OneOfTheCues", Kind::File, chime, ""},
        WaveCase{"Empty", Kind::File, "", "is not a WAV file"},
        WaveCase{"Text", Kind::File, "This is not a sound, but long enough for one.",
                 "is not a WAV file"},
        WaveCase{"CutInTheSamples", Kind::File, chime.substr(0, 1000),
                 "is cut short (956 of the 123480 bytes of samples its header announces)"},
        WaveCase{"Float", Kind::File, withFormatTag(chime, 3),
                 "is in a WAV format that Qt cannot play (16-bit float)"},
        WaveCase{"MuLaw", Kind::File, withFormatTag(chime, 7),
                 "is in a WAV format that Qt cannot play (µ-law)"},
        WaveCase{"Adpcm", Kind::File, withFormatTag(chime, 2),
                 "is in a WAV format that Qt cannot play (ADPCM)"},
        // Opening a pipe without O_NONBLOCK waits for a writer for ever.
        WaveCase{"LinkToNamedPipe", Kind::LinkToNamedPipe, "",
                 "cannot be read: not a regular file (a named pipe)"},
        WaveCase{"LinkToDevice", Kind::LinkToDevice, "",
                 "cannot be read: not a regular file (a device)"},
        WaveCase{"HugeWithAValidHeader", Kind::HugeFile, chime.substr(0, 44),
                 "cannot be read: 477 MiB is too large for a sound cue (at most 2 MiB)"}),
    [](const ::testing::TestParamInfo<WaveCase> &info) { return info.param.title; });

} // namespace
} // namespace quorinth::test
