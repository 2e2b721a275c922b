#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The CSV import's peak memory and time at 228 and at 1,000,000 rows (GNU time), in
# interleaved rounds (228, then 1,000,000, then again), for a dry run and for an import
# that changes every card. Each row of the files names a card of its catalogue (set and
# card index unique), so every row is matched, read and, when applied, written. Prints the
# medians and the median per round of the memory over the 228-row import; the goal is at
# most 32 MB (32768 kB) over.
# usage: bench/csv-import.sh BIN_FOLDER [ROUNDS] [LARGE_ROWS]
set -euo pipefail
bin=$(realpath "$1")
rounds=${2:-5}
large=${3:-1000000}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

make_case() { # folder, cards
  local folder="$scratch/$1"
  if [[ $2 == 228 ]]; then
    "$bin/zelviro-make-catalogue" "$folder" >/dev/null
  else
    "$bin/zelviro-make-catalogue" --large "$2" "$folder" >/dev/null
    # The large catalogue repeats the sample's 228 keys: made unique, as a real one is.
    sqlite3 "$folder/Zelviro2.mdb" "UPDATE tblPokemon_Info SET C_CARD_INDEX = C_CARD_INDEX || '#' || rowid"
  fi
  sqlite3 -csv -header "$folder/Zelviro2.mdb" \
    "SELECT C_SET, C_CARD_INDEX, 1 AS Caught, rowid % 999 AS C_COUNT FROM tblPokemon_Info" >"$folder/changes.csv"
}

# Appends "SECONDS KB" of one run to the log $1; the rest is the command.
measure() {
  local log=$1
  shift
  /usr/bin/time -a -o "$log" -f '%e %M' "$@" >/dev/null || {
    local status=$?
    # 3: imported with rows left out; none are left out here.
    echo "failed ($status): $*" >&2
    exit 1
  }
}

make_case small 228
make_case large "$large"
for mode in dry apply; do
  : >"$scratch/$mode.small"
  : >"$scratch/$mode.large"
done
for ((round = 1; round <= rounds; round++)); do
  for size in small large; do
    folder="$scratch/$size"
    measure "$scratch/dry.$size" "$bin/zelviro-report" --catalogue "$folder/Zelviro2.mdb" \
      --import "$folder/changes.csv" --dry-run
    cp "$folder/Zelviro2.mdb" "$folder/work.mdb"
    measure "$scratch/apply.$size" "$bin/zelviro-report" --catalogue "$folder/work.mdb" \
      --import "$folder/changes.csv"
    rm -f "$folder/work.mdb"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for mode in dry apply; do
  small="$scratch/$mode.small"
  large_log="$scratch/$mode.large"
  label=$([[ $mode == dry ]] && echo "dry run" || echo "import")
  echo "$label of 228 rows:      $(cut -d' ' -f1 "$small" | median) s, $(cut -d' ' -f2 "$small" | median) kB"
  echo "$label of $large rows:  $(cut -d' ' -f1 "$large_log" | median) s, $(cut -d' ' -f2 "$large_log" | median) kB"
  over=$(paste -d' ' <(cut -d' ' -f2 "$small") <(cut -d' ' -f2 "$large_log") | awk '{ print $2 - $1 }' | median)
  echo "  memory over 228 rows (median per round): $over kB (goal: at most 32768 kB)"
done
