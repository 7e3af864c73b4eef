#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the game alone (the program, its sound module; the content is
# copied beside it when CMake configures), and starts it on its bundled content. The test suite is
# not built: scripts/test.sh does that. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build --parallel "$(nproc)" --target quorinth quorinth_sound_module
exec build/quorinth "$@"
