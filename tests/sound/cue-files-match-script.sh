#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless the WAV files in the data directory given are exactly what make-cues.sh makes now.
set -euo pipefail
data=$1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
bash "$data/sounds/make-cues.sh" "$fresh" >/dev/null
for file in "$fresh"/*.WAV; do
    cmp "$file" "$data/$(basename "$file")"
done
