#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the installed PNG icons from the 16-colour pixel art (quorinth-16.xpm, quorinth-32.xpm),
# scaled by whole numbers without smoothing so every size keeps the same 16 colours.
set -euo pipefail
cd "$(dirname "$0")"
convert quorinth-16.xpm -define png:format=png32 quorinth-16.png
convert quorinth-32.xpm -define png:format=png32 quorinth-32.png
convert quorinth-16.xpm -filter point -resize 300% -define png:format=png32 quorinth-48.png
convert quorinth-32.xpm -filter point -resize 200% -define png:format=png32 quorinth-64.png
convert quorinth-32.xpm -filter point -resize 400% -define png:format=png32 quorinth-128.png
