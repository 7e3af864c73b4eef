#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian 12 package that building, running and testing Quorinth needs.
# The README's commands and CI both call this one script, so the list lives only here.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkgconf clang-format
  qt6-base-dev qt6-multimedia-dev libgl-dev
  # the translations: lupdate and lrelease, and the CMake functions that run them
  qt6-l10n-tools qt6-tools-dev
  # the sound module asks the sound server whether its output is muted
  libpulse-dev
  # the program asks Xlib whether the display opens before Qt's X11 platform would abort
  libx11-dev
  # workbooks: the ZIP container of .xlsx and .ods, and the Compound File of the binary .xls
  libzip-dev libgsf-1-dev
  # fonts the window was drawn for (metric-compatible Arial and Arial Narrow)
  fonts-liberation
  # tests and benchmarks
  googletest libgtest-dev libbenchmark-dev
  # the licence check: every file states its copyright and licence
  reuse
  # Qt's private headers: a widget test turns accessibility on without a screen reader
  qt6-base-private-dev
  # workbooks written as Excel writes them, in the import tests
  libxlsxwriter-dev
  # a real X server, screenshots and start-up timing; a window manager that frames the window
  xvfb x11-utils xdotool imagemagick openbox
  # the screen reader test: Orca on a private session and accessibility bus, in a private PID
  # namespace (unshare, from util-linux)
  orca python3-pyatspi at-spi2-core dbus util-linux
  # real sound without a sound card, and the tool that makes the cues
  pulseaudio pulseaudio-utils sox
  # fuzzing and sanitizers (llvm gives llvm-symbolizer, which puts names in sanitizer reports)
  clang libclang-rt-14-dev llvm
  # packaging and its checks
  dpkg-dev file desktop-file-utils appstream lintian
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
