#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the content fuzzer with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/, and runs it for the given number of seconds
# (default 60) from the seed files in fuzz/corpus/. New inputs that reach new code collect in
# build-fuzz/corpus/; an input that crashes or hangs is kept in build-fuzz/findings/ and the
# script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/install-deps.sh
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DQUORINTH_BUILD_GAME=OFF -DBUILD_TESTING=OFF -DQUORINTH_BUILD_FUZZER=ON
cmake --build build-fuzz --parallel "$(nproc)"
mkdir -p build-fuzz/corpus build-fuzz/findings
# Every input is written as content files several times over: in memory (tmpfs) that costs no
# disk writes.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# A real content file of 500 long pairs is about 50 KB: -max_len leaves room past the limits of 36
# names and 500 pairs. An input that takes 10 s is a hang: the largest one takes milliseconds.
build-fuzz/fuzz/content_fuzzer build-fuzz/corpus fuzz/corpus -dict=fuzz/content.dict \
    -max_len=65536 -timeout=10 -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/findings/
