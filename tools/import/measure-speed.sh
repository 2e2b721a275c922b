#!/bin/bash
# SPDX-License-Identifier: MIT
# Conversion time and peak memory of zelviro-import against the usual hand route
# (mdb-schema and mdb-export of the same tables piped into sqlite3, one transaction per
# table; OLE columns as hex text, since raw bytes break the SQL mdb-export writes
# there), side by side on the same files. Not a test: it prints a table of medians.
#
#   tools/import/measure-speed.sh build/bin/zelviro-import tests/import/data [RUNS]
set -eu
tool=$1
data=$2
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/hand-route.sh" <<'HAND'
#!/bin/bash
set -eu
rm -f "$2"
mdb-schema "$1" sqlite | sqlite3 "$2"
mdb-tables -1 "$1" | while IFS= read -r table; do
    { echo 'BEGIN;'; mdb-export -I sqlite -b hex -D '%Y-%m-%d %H:%M:%S' "$1" "$table"; echo 'COMMIT;'; } | sqlite3 "$2"
done
HAND

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
column() { cut -d' ' -f"$1" "$2" | median; }

printf '%-24s %10s %10s %14s %10s\n' file "import s" "import MB" "hand route s" "hand MB"
for file in nwind.mdb DateTestDatabase.mdb ASampleDatabase.accdb; do
    cp "$data/$file" "$work/$file"
    : > "$work/tool"
    : > "$work/hand"
    for ((i = 0; i < runs; ++i)); do
        rm -f "$work/out.sqlite"
        /usr/bin/time -f '%e %M' -a -o "$work/tool" "$tool" "$work/$file" "$work/out.sqlite" > /dev/null
        /usr/bin/time -f '%e %M' -a -o "$work/hand" bash "$work/hand-route.sh" "$work/$file" "$work/hand.sqlite" > /dev/null 2>&1
    done
    printf '%-24s %10s %10.1f %14s %10.1f\n' "$file" "$(column 1 "$work/tool")" \
        "$(echo "$(column 2 "$work/tool") / 1024" | bc -l)" "$(column 1 "$work/hand")" \
        "$(echo "$(column 2 "$work/hand") / 1024" | bc -l)"
done
