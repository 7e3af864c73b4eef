// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quorinth
{

namespace
{

constexpr int kClientWidth = 249;
constexpr int kClientHeight = 361;

// Whether the framed window at scale fits in room, each side rounded up to whole pixels.
bool fits(double scale, const ScreenRoom &room)
{
    const double pixels = scale * room.pixelRatio;
    return std::ceil(kClientWidth * pixels) + room.frameWidth <= room.width &&
           std::ceil(kClientHeight * pixels) + room.frameHeight <= room.height;
}

class FittingScale : public ::testing::TestWithParam<ScreenRoom>
{
};

// The projector: the scale chosen fits, title bar and panels included, and leaves at most a few
// pixels: three hundredths more would not fit.
TEST_P(FittingScale, FitsAndIsTheLargestThatDoes)
{
    const double scale = largestFittingScale(kClientWidth, kClientHeight, GetParam());
    EXPECT_TRUE(fits(scale, GetParam())) << scale;
    EXPECT_FALSE(fits(scale + 0.03, GetParam())) << scale;
}

INSTANTIATE_TEST_SUITE_P(
    ScreenFit, FittingScale,
    ::testing::Values(ScreenRoom{1024, 768, 0, 0, 1},   // no window manager
                      ScreenRoom{1024, 728, 8, 27, 1},  // a 40-pixel panel and a frame
                      ScreenRoom{1920, 1080, 8, 27, 1}, // a full HD projector
                      ScreenRoom{3840, 2160, 8, 54, 2}, // Xft.dpi 192
                      ScreenRoom{400, 1600, 2, 20, 1}), // a tall screen: the width decides
    [](const auto &info) {
        const ScreenRoom &room = info.param;
        return std::to_string(room.width) + "x" + std::to_string(room.height) + "Frame" +
               std::to_string(room.frameWidth) + "x" + std::to_string(room.frameHeight) + "Ratio" +
               std::to_string(static_cast<int>(room.pixelRatio));
    });

} // namespace
} // namespace quorinth
