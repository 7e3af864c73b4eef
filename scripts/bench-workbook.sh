#!/usr/bin/env bash
# Opening a teacher's workbook: the time from starting "quorinth FILE" to its window being mapped,
# for the same 500 rows as .xlsx and as CSV (bench/MakeWorkbook.cpp writes both), on a private X
# server (Xvfb). Each run imports the file afresh into the cache, as every opening does. Median of
# N runs each (default 20), in turns. Release build in build-bench/, as scripts/bench-startup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
bash scripts/install-deps.sh
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DBUILD_TESTING=OFF -DQUORINTH_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" >/dev/null

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work XDG_CACHE_HOME=$work/cache
export DISPLAY=:$((100 + RANDOM % 800))
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset &
xvfb=$!
trap 'kill $xvfb; rm -rf "$work"' EXIT
for _ in $(seq 50); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
build-bench/bench/make_workbook "$work"

measure() { build-bench/bench/wait_for_map Quorinth build-bench/quorinth "$1" | cut -d' ' -f1; }
csv=() xlsx=()
for _ in $(seq "$runs"); do
    csv+=("$(measure "$work/quiz.csv")")
    xlsx+=("$(measure "$work/quiz.xlsx")")
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
csv_ms=$(printf '%s\n' "${csv[@]}" | median)
xlsx_ms=$(printf '%s\n' "${xlsx[@]}" | median)
echo "median of $runs runs, 500 rows    to mapped window"
printf 'quorinth quiz.csv               %8.1f ms\n' "$csv_ms"
printf 'quorinth quiz.xlsx              %8.1f ms\n' "$xlsx_ms"
awk -v a="$xlsx_ms" -v b="$csv_ms" 'BEGIN { printf "ratio                           %8.2f\n", a / b }'
