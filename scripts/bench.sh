#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the engine's benchmarks in a Release build of their own
# (build-bench/) and runs them. Extra arguments go to the benchmark program, for example
# --benchmark_filter=Shuffle or --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DBUILD_TESTING=OFF -DQUORINTH_BUILD_BENCHMARKS=ON
cmake --build build-bench --parallel "$(nproc)"
exec build-bench/bench/engine_benchmarks "$@"
