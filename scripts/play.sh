#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game on its bundled content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/quorinth "$@"
