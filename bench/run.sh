#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release and prints their figures, at 228, 100,000, 1,000,000
# and 10,000,000 cards: process start to the first painted window on an X server of its
# own (Xvfb), against a bare Qt window and a window of the same controls with no database;
# a selection switch, a move, the name picker's list opened and a letter typed into the
# picker in the open window; the copies dialog opened against a move; the peak memory,
# and the memory after 200 switches; the find box's keystroke, the window's thread choosing
# a view, and the memory the find box adds; all in interleaved rounds, as ratios within this
# one run. Then the in-process figures of Google Benchmark (medians of 5 repetitions), the
# report and export tool against sqlite3 at 100,000, and the CSV import against sqlite3
# at 1,000,000 rows; and 1,000,000 cards with 1,000,000 copies against the same cards
# without them (copies-at-scale.sh). The machine's load average is printed before and
# after: the ratios hold only as far as the load let them.
#   bench/run.sh [ROUNDS]     (15 rounds unless told)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$top/build-bench"
rounds=${1:-15}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_browser bench_memory bench_startup bench_switch bench_picture_lookup bench_copies \
  bench_find bench_view bench_ledger zelviro-make-catalogue zelviro-report -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))" >/dev/null
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
scratch=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

# An X server of our own, on the first free display.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
[[ -s $scratch/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")" QT_QPA_PLATFORM=xcb

sizes=(228 100000 1000000 10000000)
folders=()
for cards in "${sizes[@]}"; do
  if [[ $cards == 228 ]]; then
    "$build/bin/zelviro-make-catalogue" "$scratch/$cards" >/dev/null
  else
    "$build/bin/zelviro-make-catalogue" --large "$cards" "$scratch/$cards" >/dev/null
  fi
  folders+=("$scratch/$cards")
done

"$build/bench/bench_startup" compare "$rounds" "${folders[@]}" 2>/dev/null
"$build/bench/bench_switch" compare "$(( (rounds + 2) / 3 ))" "${folders[@]}" 2>/dev/null
"$build/bench/bench_picture_lookup" "$rounds"

# Peak memory, interleaved too; the medians of each size and their distance from 228.
declare -A peaks
for _ in 1 2 3; do
  for cards in "${sizes[@]}"; do
    peaks[$cards]+="$("$build/bench/bench_memory" "$scratch/$cards" 2>/dev/null) "
  done
done
median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
base=$(median <<<"${peaks[228]}")
echo "peak memory, the window and every selection once with all its keys in (median of 3):"
for cards in "${sizes[@]}"; do
  peak=$(median <<<"${peaks[$cards]}")
  awk -v c="$cards" -v p="$peak" -v b="$base" \
    'BEGIN { printf "  %-9s cards: %6.1f MB (%+.1f MB over 228)\n", c, p / 1024, (p - b) / 1024 }'
done
# A collector going through the selections again and again: 200 switches, each with all
# its keys in, at 1,000,000 and at 10,000,000 cards (one run each: they take minutes).
echo "memory after 200 switches (peak, then resident at the end):"
for cards in 1000000 10000000; do
  read -r peak now < <("$build/bench/bench_memory" "$scratch/$cards" 200 2>/dev/null)
  awk -v c="$cards" -v p="$peak" -v n="$now" 'BEGIN { printf "  %-9s cards: %6.1f MB peak, %6.1f MB at the end\n", c, p / 1024, n / 1024 }'
done

"$build/bench/bench_browser" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_min_time=0.2 2>/dev/null | grep -E '^Benchmark|_median'
"$top/bench/report-and-export.sh" "$build/bin" "$scratch/100000"
# The find box's keystroke against SQLite's LIKE scan; the window's thread choosing Show
# Caught Cards; the peak memory with the find box used, against the same without it.
"$build/bench/bench_find" compare "$(( (rounds + 2) / 3 ))" "$scratch/228" "$scratch/1000000" 2>/dev/null
"$build/bench/bench_view" compare "$(( (rounds + 2) / 3 ))" "$scratch/228" "$scratch/1000000" 2>/dev/null
echo "peak memory with the find box used, less the same without it (median of 3 rounds, kB):"
for cards in 228 1000000; do
  more=()
  for _ in 1 2 3; do
    plain=$("$build/bench/bench_memory" "$scratch/$cards" 2>/dev/null)
    found=$("$build/bench/bench_memory" --find "$scratch/$cards" 2>/dev/null)
    more+=("$((found - plain))")
  done
  echo "  $cards cards: +$(printf '%s\n' "${more[@]}" | sort -n | sed -n 2p)"
done
# A million copies against none, on a copy of the 1,000,000-card catalogue as it is here,
# before the step below gives it copies.
"$top/bench/copies-at-scale.sh" "$build" "$(( (rounds + 2) / 3 ))" "$scratch/1000000"
# The copies dialog against the move onto each card; the catalogues are given copies
# first, after the benchmarks above that measure them without.
for cards in 228 1000000; do "$build/bench/bench_copies" add-copies "$scratch/$cards"; done
"$build/bench/bench_copies" compare "$(( (rounds + 2) / 3 ))" "$scratch/228" "$scratch/1000000" 2>/dev/null
rm -rf "${scratch:?}/10000000" # 3 GB
"$top/bench/csv-import.sh" "$build/bin" "$(( (rounds + 2) / 3 ))"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
