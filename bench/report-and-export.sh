#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The collection report and the CSV export of a catalogue against sqlite3 -csv of the same
# table: the medians of 5 runs of wall time and peak memory (GNU time).
# usage: bench/report-and-export.sh BIN_FOLDER CATALOGUE_FOLDER
set -euo pipefail
bin=$(realpath "$1")
folder=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Prints "SECONDS s, KB kB": the median time and the median peak memory of five runs.
median_of_five() {
  local log="$scratch/times"
  : >"$log"
  for _ in 1 2 3 4 5; do
    (cd "$folder" && /usr/bin/time -a -o "$log" -f '%e %M' "$@" >/dev/null) || {
      echo "failed: $*" >&2
      exit 1
    }
  done
  echo "$(sort -n -k1 "$log" | sed -n 3p | cut -d' ' -f1) s, $(sort -n -k2 "$log" | sed -n 3p | cut -d' ' -f2) kB"
}

sqlite=$(median_of_five sqlite3 -csv Zelviro2.mdb 'SELECT * FROM tblPokemon_Info')
report=$(median_of_five "$bin/zelviro-report" "$scratch/report.html")
export=$(median_of_five "$bin/zelviro-report" --export "$scratch/collection.csv")
echo "sqlite3 -csv of the card table: $sqlite"
echo "zelviro-report:                 $report"
echo "zelviro-report --export:        $export"
