#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the workbooks beside this script from their CSV files with LibreOffice Calc, as a teacher's
# "Save As" would: run once, and commit what it writes. Needs Debian's libreoffice-calc-nogui.
# LibreOffice 7.4 (Debian 12) made the committed files.
set -euo pipefail
cd "$(dirname "$0")"
export HOME=$(mktemp -d) # a profile of its own, removed at the end
trap 'rm -rf "$HOME"' EXIT
# Separator 44 (comma), quote 34, UTF-8 (76), from line 1; texts stay texts.
for format in xlsx ods xls; do
  soffice --headless --infilter="CSV:44,34,76,1" --convert-to "$format" --outdir . capitals-40.csv
done
soffice --headless --infilter="CSV:44,34,76,1" --convert-to xlsx --outdir . capitals-80.csv quiz-template.csv \
  quiz-template-max-characters.csv quiz-template-numbered.csv
# Numbers and dates detected as such, stored as a spreadsheet stores them.
for format in xlsx ods xls; do
  soffice --headless --infilter="CSV:44,34,76,1,,0,false,true,true" --convert-to "$format" \
    --outdir . numbers-dates.csv
done
