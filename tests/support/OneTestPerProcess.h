// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorinth::test
{

// Tests that bind Qt to a sound server need a process each: Qt binds once per process. A test
// program built on this runs, when started by hand, each test that its command line selects in a
// child process of its own, and fails if any child fails. ctest gives each test a process itself
// (kOneTestVariable set), and so does test listing; then the tests run here.
inline constexpr const char *kOneTestVariable = "QUORINTH_ONE_TEST_PER_PROCESS";

// Whether this process runs its tests itself. Call after ::testing::InitGoogleTest.
bool runsTestsHere();

// Runs each selected test as `program ARGUMENTS --gtest_filter=TEST` with kOneTestVariable set, and
// returns the exit status for the whole: 0 when every child passed. arguments are the program's
// own, before InitGoogleTest took the GoogleTest flags out of them.
int runEachTestInItsOwnProcess(int argc, char **arguments);

} // namespace quorinth::test
