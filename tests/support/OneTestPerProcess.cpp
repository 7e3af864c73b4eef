// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OneTestPerProcess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace quorinth::test
{
namespace
{

// Runs this program with the arguments, waits for it, and returns its exit status
// (a death by signal counts as failure). With output set, collects its stdout there.
int runChild(const std::vector<std::string> &arguments, std::string *output)
{
    std::vector<char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        if (pipe(pipeEnds) != 0)
            return EXIT_FAILURE;
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    }
    pid_t child = 0;
    // This very program, wherever it was started from.
    const int spawned =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            output->append(buffer, static_cast<std::size_t>(got));
        close(pipeEnds[0]);
    }
    if (spawned != 0)
        return EXIT_FAILURE;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return EXIT_FAILURE;
    return WEXITSTATUS(status);
}

// The full names of the tests that --gtest_list_tests prints: a suite per line ending in a dot,
// then its tests indented, each perhaps followed by a comment.
std::vector<std::string> listedTests(const std::string &listing)
{
    std::vector<std::string> tests;
    std::string suite;
    std::size_t start = 0;
    while (start < listing.size()) {
        std::size_t end = listing.find('\n', start);
        if (end == std::string::npos)
            end = listing.size();
        const std::string line = listing.substr(start, end - start);
        start = end + 1;
        const std::string name = line.substr(0, line.find("  #", 2));
        if (name.empty())
            continue;
        if (name.front() != ' ')
            suite = name;
        else
            tests.push_back(suite + name.substr(name.find_first_not_of(' ')));
    }
    return tests;
}

} // namespace

bool runsTestsHere()
{
    return std::getenv(kOneTestVariable) || GTEST_FLAG_GET(list_tests);
}

int runEachTestInItsOwnProcess(int argc, char **arguments)
{
    setenv(kOneTestVariable, "1", 1);
    const std::vector<std::string> command(arguments, arguments + argc);
    std::vector<std::string> listCommand = command;
    listCommand.emplace_back("--gtest_list_tests");
    std::string listing;
    if (runChild(listCommand, &listing) != 0) {
        std::fprintf(stderr, "cannot list the tests of %s\n", arguments[0]);
        return EXIT_FAILURE;
    }

    const std::vector<std::string> tests = listedTests(listing);
    std::vector<std::string> failed;
    for (const std::string &test : tests) {
        std::vector<std::string> testCommand = command;
        testCommand.push_back("--gtest_filter=" + test);
        std::fflush(stdout);
        if (runChild(testCommand, nullptr) != 0)
            failed.push_back(test);
    }
    std::printf("\n%zu tests, each in a process of its own: %zu passed, %zu failed\n", tests.size(),
                tests.size() - failed.size(), failed.size());
    for (const std::string &test : failed)
        std::printf("FAILED %s\n", test.c_str());
    return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace quorinth::test
