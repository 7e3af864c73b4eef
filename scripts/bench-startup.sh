#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the time from starting the process to its window being mapped, and its peak
# resident memory, for the game and for a minimal Qt Widgets window of the same size with 40
# buttons (the floor Qt sets), side by side, on a private X server (Xvfb). Median of N runs each
# (default 20), run in turns so that both see the same machine. Release build in build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
source scripts/bench-display.sh

measure() { build-bench/bench/wait_for_map "$@"; }
game=() floor=()
for _ in $(seq "$runs"); do
    game+=("$(measure Quorinth build-bench/quorinth)")
    floor+=("$(measure Floor build-bench/bench/floor_window)")
done

column() { printf '%s\n' "${@:2}" | cut -d' ' -f"$1" | median; }
game_ms=$(column 1 "${game[@]}") game_kb=$(column 2 "${game[@]}")
floor_ms=$(column 1 "${floor[@]}") floor_kb=$(column 2 "${floor[@]}")
echo "median of $runs runs    to mapped window    peak resident memory"
printf 'quorinth                %8.1f ms          %8d kB\n' "$game_ms" "$game_kb"
printf 'floor (40 buttons)      %8.1f ms          %8d kB\n' "$floor_ms" "$floor_kb"
awk -v a="$game_ms" -v b="$floor_ms" -v c="$game_kb" -v d="$floor_kb" \
    'BEGIN { printf "ratio                   %8.2f             %8.2f\n", a / b, c / d }'
