#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs the whole test suite there: a memory error, a leak or undefined
# behaviour fails the test that meets it. Extra arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQUORINTH_SANITIZE=ON "$@"
cmake --build build-asan --parallel "$(nproc)"
# Leaks inside system libraries that nothing in the program can free are listed in lsan.supp.
# (strict_string_checks stays off: it flags libxkbcommon's lawful strndup on an X display.)
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan
# The package test is left to the normal build: a package is made from release binaries.
ctest --output-on-failure --parallel "$(nproc)" --exclude-regex debian_package
