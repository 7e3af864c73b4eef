#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Unpacks the example files of Debian's kwordquiz package into $1/examples, for the import tests.
# Always succeeds: without the package (no network, no apt lists) the tests that need it skip.
set -uo pipefail
target=$1
[ -n "$(ls "$target"/examples/*.kvtml 2>/dev/null)" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! (cd "$work" && apt-get download kwordquiz >/dev/null 2>&1); then
  echo "kwordquiz cannot be downloaded here; the tests on its examples will skip"
  exit 0
fi
dpkg-deb -x "$work"/kwordquiz_*.deb "$work/root"
mkdir -p "$target/examples"
# Plain XML in the package, not compressed as some documentation is.
cp "$work"/root/usr/share/doc/kwordquiz/examples/*.kvtml "$target/examples/"
echo "kwordquiz examples in $target/examples"
