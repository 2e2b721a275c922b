#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the program, makes the sample catalogue in ./catalogue (an existing one is kept:
# a collector's ticks live there) and starts the program in that folder. Without a
# display it runs the program under Xvfb just long enough to save a screenshot.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
# A Release build of its own (preset "run", folder build-run/), so the tests' build in
# build/ is left as it was and the next test run compiles nothing again.
cd "$top"
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)"
bin="$top/build-run/bin"
folder="$top/catalogue"
if [[ -e "$folder/Zelviro2.mdb" ]]; then
  echo "Keeping the catalogue in $folder"
else
  "$bin/zelviro-make-catalogue" "$folder"
fi
cd "$folder"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$bin/zelviro"
fi
shot="$top/zelviro-first-card.png"
echo "No display: running the program under Xvfb to take a screenshot."
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 50); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"Zelviro TCG\"" && break
    sleep 0.2
  done
  sleep 1
  import -window root "$2"
  kill "$pid"; wait "$pid" 2>/dev/null || true
' _ "$bin/zelviro" "$shot"
echo "Screenshot of the first card: $shot"
