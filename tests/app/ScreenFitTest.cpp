// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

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
    ::testing::Values(ScreenRoom{1024, 768, 0, 0, 1, 96},    // no window manager
                      ScreenRoom{1024, 728, 8, 27, 1, 96},   // a 40-pixel panel and a frame
                      ScreenRoom{1920, 1080, 8, 27, 1, 96},  // a full HD projector
                      ScreenRoom{3840, 2160, 8, 54, 2, 192}, // Xft.dpi 192
                      ScreenRoom{400, 1600, 2, 20, 1, 96}),  // a tall screen: the width decides
    [](const auto &info) {
        const ScreenRoom &room = info.param;
        return std::to_string(room.width) + "x" + std::to_string(room.height) + "Frame" +
               std::to_string(room.frameWidth) + "x" + std::to_string(room.frameHeight) + "Ratio" +
               std::to_string(static_cast<int>(room.pixelRatio));
    });

// What another program on the display may have set, on a 1280 x 1024 screen, and the room the
// game takes from it.
struct ScreenSaying {
    const char *title;
    ScreenProperties properties;
    ScreenRoom room;
};

void PrintTo(const ScreenSaying &row, std::ostream *out)
{
    *out << row.title;
}

auto fieldsOf(const ScreenRoom &room)
{
    return std::tuple(room.width, room.height, room.frameWidth, room.frameHeight, room.pixelRatio,
                      room.fontDpi);
}

class ScreenProperty : public ::testing::TestWithParam<ScreenSaying>
{
};

// Properties taken as truth crashed the game (a desktop index of 2^32 - 1 read far outside the
// work areas), or made a window that no screen holds (a work area of 100000 x 100000, Xft.dpi
// 96000), or one too large for this screen (Xft.dpi 72, by which Qt does not scale down).
TEST_P(ScreenProperty, IsBelievedOnlyWhereSaneAndTheWindowFitsTheScreen)
{
    ScreenProperties properties = GetParam().properties;
    properties.screenWidth = 1280;
    properties.screenHeight = 1024;

    const ScreenRoom room = screenRoomOf(properties);
    EXPECT_EQ(fieldsOf(room), fieldsOf(GetParam().room));
    const double zoom = std::max(1.0, largestFittingScale(kClientWidth, kClientHeight, room));
    EXPECT_TRUE(fits(zoom, room)) << zoom;
}

// Xlib hands 0xFFFFFFFF over as -1.
INSTANTIATE_TEST_SUITE_P(
    ScreenFit, ScreenProperty,
    ::testing::Values(
        ScreenSaying{"NothingSet", {}, {1280, 1024, 0, 0, 1, 96}},
        ScreenSaying{
            "NoSuchDesktopNoWorkArea", {.currentDesktop = {-1}}, {1280, 1024, 0, 0, 1, 96}},
        ScreenSaying{"NoSuchDesktop",
                     {.currentDesktop = {-1}, .workAreas = {0, 0, 1280, 1000}},
                     {1280, 1000, 0, 0, 1, 96}},
        ScreenSaying{"DesktopPastTheWorkAreas",
                     {.currentDesktop = {2}, .workAreas = {0, 0, 1280, 1000, 0, 0, 1280, 990}},
                     {1280, 1000, 0, 0, 1, 96}},
        ScreenSaying{"SecondDesktop",
                     {.currentDesktop = {1}, .workAreas = {0, 0, 1280, 1000, 0, 30, 1280, 994}},
                     {1280, 994, 0, 0, 1, 96}},
        ScreenSaying{"PanelAtTheTop", {.workAreas = {0, 40, 1280, 984}}, {1280, 984, 0, 0, 1, 96}},
        ScreenSaying{"WorkAreaLargerThanTheScreen",
                     {.workAreas = {0, 0, 100000, 100000}},
                     {1280, 1024, 0, 0, 1, 96}},
        ScreenSaying{"WorkAreaPastTheEdge",
                     {.workAreas = {1000, 900, 1280, 1024}},
                     {1280, 1024, 0, 0, 1, 96}},
        ScreenSaying{"WorkAreaCutShort", {.workAreas = {0, 0, 1280}}, {1280, 1024, 0, 0, 1, 96}},
        ScreenSaying{"Dpi72", {.dpiSetting = "72"}, {1280, 1024, 0, 0, 1, 72}},
        ScreenSaying{"Dpi192", {.dpiSetting = "192"}, {1280, 1024, 0, 0, 2, 192}},
        ScreenSaying{"Dpi96000", {.dpiSetting = "96000"}, {1280, 1024, 0, 0, 1, 96}},
        ScreenSaying{"Dpi1e9", {.dpiSetting = "1e9"}, {1280, 1024, 0, 0, 1, 96}},
        ScreenSaying{"DpiNotANumber", {.dpiSetting = "nan"}, {1280, 1024, 0, 0, 1, 96}},
        ScreenSaying{"ManagersFrame",
                     {.windowManager = true, .frameExtents = {1, 1, 24, 4}},
                     {1280, 1024, 2, 28, 1, 96}},
        ScreenSaying{"FrameWiderThanTheScreen",
                     {.windowManager = true, .frameExtents = {0, 0, 100000, 0}},
                     {1280, 1024, 10, 40, 1, 96}},
        ScreenSaying{"EverythingAtOnce",
                     {.currentDesktop = {-1},
                      .workAreas = {0, 0, 100000, 100000},
                      .windowManager = true,
                      .frameExtents = {-1, -1, -1, -1},
                      .dpiSetting = "96000"},
                     {1280, 1024, 10, 40, 1, 96}}),
    [](const ::testing::TestParamInfo<ScreenSaying> &info) { return info.param.title; });

} // namespace
} // namespace quorinth
