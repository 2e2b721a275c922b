#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A catalogue of 1,000,000 cards with 1,000,000 copies against the same catalogue without
# them: start to first paint (bench_startup), and a selection switch and a move in the open
# window (bench_switch), in interleaved rounds; the ratios are medians of each round's, the
# catalogue without copies the floor. The copies are recorded through the program's own
# ledger (bench_ledger), then exported by zelviro-report, which also shows the ledger is
# one the program takes. Runs on $DISPLAY, or on an X server of its own when none is set.
# usage: bench/copies-at-scale.sh BUILD_FOLDER ROUNDS [CATALOGUE_FOLDER]
#   CATALOGUE_FOLDER: a catalogue of 1,000,000 cards made by zelviro-make-catalogue --large
#   (made here when not given)
set -euo pipefail
build=$(realpath "$1")
rounds=$2
scratch=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
if [[ -z ${DISPLAY:-} ]]; then
  exec 3>"$scratch/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
  [[ -s $scratch/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
  display=$(cat "$scratch/display")
  export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
fi

plain="$scratch/1000000"
copies="$scratch/1000000+copies"
if [[ $# -ge 3 ]]; then
  cp -r "$3" "$plain"
else
  "$build/bin/zelviro-make-catalogue" --large 1000000 "$plain" >/dev/null
fi
cp -r "$plain" "$copies"
echo "the ledger: $("$build/bench/bench_ledger" add "$copies" 1000000)"
start=$(date +%s.%N)
exported=$(cd "$copies" && "$build/bin/zelviro-report" --export-copies "$scratch/copies.csv")
echo "zelviro-report --export-copies: $exported in $(echo "$(date +%s.%N) - $start" | bc) s"
[[ $exported == *": 1,000,000 copies"* || $exported == *": 1000000 copies"* ]] ||
  { echo "the ledger was not taken: $exported" >&2; exit 1; }
rm -f "$scratch/copies.csv"
echo "catalogue without copies: $(du -m "$plain/Zelviro2.mdb" | cut -f1) MB, with: $(du -m "$copies/Zelviro2.mdb" | cut -f1) MB"

"$build/bench/bench_startup" compare "$rounds" "$plain" "$copies" 2>/dev/null
"$build/bench/bench_switch" compare "$rounds" "$plain" "$copies" 2>/dev/null
