// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>

namespace quorinth::layout
{

// The window was designed in twips (1/1440 inch); 15 twips make one device-independent pixel, and
// Qt scales those for high-DPI screens. Every position and size is converted on its own, rounded
// to the nearest pixel (half up), so the only fractional value, the name buttons' 250-twip height,
// becomes 17 pixels.
constexpr int pixelsFromTwips(int twips)
{
    return (twips * 2 + 15) / 30;
}

struct TwipRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect pixelsFromTwips(TwipRect r)
{
    return {pixelsFromTwips(r.left), pixelsFromTwips(r.top), pixelsFromTwips(r.width),
            pixelsFromTwips(r.height)};
}

inline constexpr int kClientWidthTwips = 3735;
inline constexpr int kClientHeightTwips = 5415;

inline constexpr TwipRect kText1{120, 120, 3495, 510};
inline constexpr TwipRect kText2{120, 720, 1695, 255};
inline constexpr TwipRect kCommand3{1920, 720, 495, 255};
inline constexpr TwipRect kCommand2{2520, 720, 1095, 255};

inline constexpr int kBoardColumns = 3;

// Name button i (1 to 36): three to a row, numbered along the rows from the top left.
constexpr TwipRect nameButton(int i)
{
    const int column = (i - 1) % kBoardColumns;
    const int row = (i - 1) / kBoardColumns;
    return {120 + 1200 * column, 1080 + 360 * row, 1095, 250};
}

// The design's colours.
inline constexpr QColor kWindowRed(255, 0, 0);
inline constexpr QColor kNameYellow(255, 255, 0);
inline constexpr QColor kResetGreen(0, 255, 0);
inline constexpr QColor kToggleCyan(0, 255, 255);
inline constexpr QColor kScorePink(255, 192, 255);
inline constexpr QColor kClueBlue(0, 0, 255);

// The design's font families, for the text boxes and for the buttons.
inline constexpr const char *kTextBoxFontFamily = "Arial";
inline constexpr const char *kButtonFontFamily = "Arial Narrow";

// Point sizes of the design's fonts; all are bold.
inline constexpr double kNameButtonPointSize = 8.25;
inline constexpr double kCommandPointSize = 9.75;
inline constexpr double kTextBoxPointSize = 8.25;

} // namespace quorinth::layout
