#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Opening a teacher's workbook: the time from starting "quorinth FILE" to its window being mapped,
# for the same 500 rows as .xlsx, .xls and CSV (bench/MakeWorkbook.cpp writes them), on a private X
# server (Xvfb). Each run imports the file afresh into the cache, as every opening does. Median of
# N runs each (default 20), in turns. Release build in build-bench/, as scripts/bench-startup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
source scripts/bench-display.sh
export XDG_CACHE_HOME=$work/cache
build-bench/bench/make_workbook "$work"

measure() { build-bench/bench/wait_for_map Quorinth build-bench/quorinth --no-header "$1" | cut -d' ' -f1; }
csv=() xlsx=() xls=()
for _ in $(seq "$runs"); do
    csv+=("$(measure "$work/quiz.csv")")
    xlsx+=("$(measure "$work/quiz.xlsx")")
    xls+=("$(measure "$work/quiz.xls")")
done

csv_ms=$(printf '%s\n' "${csv[@]}" | median)
echo "median of $runs runs, 500 rows    to mapped window   against CSV"
printf 'quorinth quiz.csv               %8.1f ms\n' "$csv_ms"
for format in xlsx xls; do
    declare -n times=$format
    ms=$(printf '%s\n' "${times[@]}" | median)
    awk -v name="quiz.$format" -v a="$ms" -v b="$csv_ms" \
        'BEGIN { printf "quorinth %-22s %8.1f ms %12.2f\n", name, a, a / b }'
done
