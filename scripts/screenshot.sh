#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the game's window as a player sees it, on a private X server with the real
# fonts: scripts/screenshot.sh [OUTPUT.png] (default docs/screenshot.png). Needs a built game.
set -euo pipefail
cd "$(dirname "$0")/.."
output=${1:-docs/screenshot.png}
program=${QUORINTH_PROGRAM:-build/quorinth}

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset &
xvfb=$!
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do
    DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done

DISPLAY=$display "$program" &
game=$!
window=$(DISPLAY=$display timeout 20 xdotool search --sync --name '^Quorinth$' | head -n 1)
sleep 0.5 # let the first paint finish
mkdir -p "$(dirname "$output")"
DISPLAY=$display import -window "$window" -depth 8 "$output"
echo "$output: $(identify -format '%wx%h' "$output")"
