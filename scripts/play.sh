#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on its bundled content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [ ! -x build/quorinth ]; then
    echo "The game is not built yet: only the engine and its tests exist so far." >&2
    exit 1
fi
exec build/quorinth "$@"
