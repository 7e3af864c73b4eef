// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundTest.h"
#include "support/OneTestPerProcess.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

// The cue player runs on a Qt event loop, as in the game; the window's sound tests need widgets,
// on Qt's offscreen platform when there is no display.
int main(int argc, char **argv)
{
    const std::vector<char *> arguments(argv, argv + argc);
    ::testing::InitGoogleTest(&argc, argv);
    if (!quorinth::test::runsTestsHere())
        return quorinth::test::runEachTestInItsOwnProcess(static_cast<int>(arguments.size()),
                                                          const_cast<char **>(arguments.data()));
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int status = RUN_ALL_TESTS();
    if (quorinth::test::SoundTest::leftASoundThreadWaiting) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
