// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/CaptionButton.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

class CaptionButtonKeys : public ::testing::TestWithParam<Qt::Key>
{
};

// Players of Windows programs and screen reader users press Enter; each press clicks once.
TEST_P(CaptionButtonKeys, KeyClicksTheFocusedButtonOnce)
{
    CaptionButton button("Hydrogen");
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::keyClick(&button, GetParam());
    EXPECT_EQ(clicks.size(), 1);
    QKeyEvent held(QEvent::KeyPress, GetParam(), Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&button, &held);
    EXPECT_EQ(clicks.size(), 1) << "a held key clicked again";
}

INSTANTIATE_TEST_SUITE_P(Keys, CaptionButtonKeys,
                         ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space));

} // namespace
} // namespace quorinth
