#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every file in the source tree given states its copyright and licence, as reuse lint
# checks them. Build folders are left out through .gitignore, which reuse reads in a git checkout.
set -uo pipefail
root=$1

if ! command -v reuse >/dev/null; then
    echo "reuse is not installed: bash scripts/install-deps.sh installs it (Debian package reuse)"
    exit 1
fi
reuse --root "$root" lint && exit 0
cat <<'HINT'

A file listed above does not say under which licence it is. If it can hold a comment, give it
the two SPDX lines (copyright, then licence) that open every source file, in its own comment
style and below a #! line. If it cannot (a sound, an image, content or test data), add its path
to a Files line in .reuse/dep5. A licence text that no file uses any more, or one that a file
names but LICENSES/ lacks, is listed above too.
HINT
exit 1
