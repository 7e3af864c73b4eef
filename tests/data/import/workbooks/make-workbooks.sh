#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the workbooks beside this script from their CSV files (and a flat OpenDocument file, where
# cells need formats of their own) with LibreOffice Calc, as a teacher's "Save As" would: run once,
# and commit what it writes. Needs Debian's libreoffice-calc-nogui.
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
# Formulas with their computed values (numbers, texts, booleans, an error), dates, times and an
# elapsed time in their formats, texts beyond Latin-1, a shared-string table longer than one
# record, an empty first sheet and a chart on the sheet: written as Excel 97 from the flat
# OpenDocument file beside it, then that workbook's own sheet saved as CSV (sheet 2 of 3).
soffice --headless --convert-to 'xls:MS Excel 97' --outdir . formulas-dates.fods
soffice --headless --convert-to \
  'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,2' \
  --outdir . formulas-dates.xls
mv formulas-dates-Quiz.csv formulas-dates.csv
# A table that starts at B3, with a note beside it.
for format in xlsx ods; do
  soffice --headless --infilter="CSV:44,34,76,1" --convert-to "$format" --outdir . offset-table.csv
done
# Dates with and without their times, and elapsed times, each in a format of its own; what
# LibreOffice's own CSV export shows of them is kept beside them.
for format in xlsx ods; do
  soffice --headless --convert-to "$format" --outdir . dates-times.fods
done
shown=$(mktemp -d)
soffice --headless --convert-to "csv:Text - txt - csv (StarCalc):44,34,76,1" --outdir "$shown" \
  dates-times.ods
mv "$shown/dates-times.csv" dates-times-shown.csv
rmdir "$shown"
