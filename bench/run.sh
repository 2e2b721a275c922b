#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release and prints their figures: times from Google Benchmark
# (medians of 5 repetitions), the peak memory at 228 and 100,000 cards, and the report
# and export tool against sqlite3 at 100,000.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_browser bench_memory bench_startup zelviro-make-catalogue zelviro-report -j "$(nproc)" >/dev/null
"$build/bench/bench_browser" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 "$@" 2>/dev/null | grep -E '^Benchmark|_median'
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for cards in 228 100000; do
  if [[ $cards == 228 ]]; then
    "$build/bin/zelviro-make-catalogue" "$scratch/$cards" >/dev/null
  else
    "$build/bin/zelviro-make-catalogue" --large "$cards" "$scratch/$cards" >/dev/null
  fi
  echo "peak memory, every selection once, $cards cards: $("$build/bench/bench_memory" "$scratch/$cards" 2>/dev/null) kB"
done
"$build/bench/bench_startup" compare 15 "$scratch/228" "$scratch/100000"
"$top/bench/report-and-export.sh" "$build/bin" "$scratch/100000"
