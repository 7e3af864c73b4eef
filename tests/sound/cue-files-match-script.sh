#!/usr/bin/env bash
# Fails unless the WAV files in the data directory given are exactly what make-cues.sh makes now.
set -euo pipefail
data=$1
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
bash "$data/sounds/make-cues.sh" "$fresh" >/dev/null
for file in "$fresh"/*.WAV; do
    cmp "$file" "$data/$(basename "$file")"
done
