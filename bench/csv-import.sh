#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The CSV import at 228 and at 1,000,000 rows against SQLite's own command-line tool doing
# the same, in interleaved rounds (each round: 228 rows, then the large file; ours, then
# the floor): the import against sqlite3 `.import` into a temporary table (set and card
# index compared without regard to letter case, as ours compares them) and one
# `UPDATE ... FROM` at synchronous=EXTRA, and the dry run against the same `.import` and
# the join counted. Each row of the files names a card of its catalogue (set and card
# index unique), so every row is matched, read and, when applied, written. Prints wall
# times and peak memory (GNU time, medians), the medians of each round's ratio to the
# floor, and the memory over the 228-row import (the goal is at most 32 MB over).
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

# The floors' scripts, run in the catalogue's folder.
floor_load='PRAGMA synchronous=EXTRA;
CREATE TEMP TABLE changes (C_SET TEXT COLLATE NOCASE, C_CARD_INDEX TEXT COLLATE NOCASE, Caught, C_COUNT);
.import --csv --skip 1 --schema temp changes.csv changes'
floor_apply="$floor_load
UPDATE tblPokemon_Info SET Caught = c.Caught, C_COUNT = c.C_COUNT FROM temp.changes AS c
  WHERE tblPokemon_Info.C_SET = c.C_SET AND tblPokemon_Info.C_CARD_INDEX = c.C_CARD_INDEX;"
floor_dry="$floor_load
SELECT count(*) FROM tblPokemon_Info AS t JOIN temp.changes AS c
  ON t.C_SET = c.C_SET AND t.C_CARD_INDEX = c.C_CARD_INDEX
  WHERE t.Caught IS NOT c.Caught OR t.C_COUNT IS NOT c.C_COUNT;"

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
for log in dry apply floor-dry floor-apply; do
  : >"$scratch/$log.small"
  : >"$scratch/$log.large"
done
for ((round = 1; round <= rounds; round++)); do
  for size in small large; do
    folder="$scratch/$size"
    measure "$scratch/dry.$size" "$bin/zelviro-report" --catalogue "$folder/Zelviro2.mdb" \
      --import "$folder/changes.csv" --dry-run
    (cd "$folder" && measure "$scratch/floor-dry.$size" sqlite3 Zelviro2.mdb <<<"$floor_dry")
    cp "$folder/Zelviro2.mdb" "$folder/work.mdb"
    measure "$scratch/apply.$size" "$bin/zelviro-report" --catalogue "$folder/work.mdb" \
      --import "$folder/changes.csv"
    cp "$folder/Zelviro2.mdb" "$folder/work.mdb"
    (cd "$folder" && measure "$scratch/floor-apply.$size" sqlite3 work.mdb <<<"$floor_apply")
    rm -f "$folder/work.mdb"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# The median of the rounds' ratios; rounds whose floor is under the clock's 10 ms count not.
ratio() {
  local r
  r=$(paste -d' ' <(cut -d' ' -f1 "$1") <(cut -d' ' -f1 "$2") | awk '$2 > 0 { print $1 / $2 }' | median)
  echo "${r:-n/a}"
}
for mode in dry apply; do
  label=$([[ $mode == dry ]] && echo "dry run" || echo "import")
  for size in small large; do
    rows=$([[ $size == small ]] && echo 228 || echo "$large")
    log="$scratch/$mode.$size"
    floor="$scratch/floor-$mode.$size"
    printf '%s of %s rows: %s s, %s kB; sqlite3: %s s, %s kB; %sx sqlite3 (median of the rounds)\n' \
      "$label" "$rows" "$(cut -d' ' -f1 "$log" | median)" "$(cut -d' ' -f2 "$log" | median)" \
      "$(cut -d' ' -f1 "$floor" | median)" "$(cut -d' ' -f2 "$floor" | median)" "$(ratio "$log" "$floor")"
  done
  over=$(paste -d' ' <(cut -d' ' -f2 "$scratch/$mode.small") <(cut -d' ' -f2 "$scratch/$mode.large") |
    awk '{ print $2 - $1 }' | median)
  echo "  $label memory over 228 rows (median per round): $over kB (goal: at most 32768 kB)"
done
