#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test through CTest; exits non-zero on any failure.
# --sanitize builds and runs the same tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/. The builds are the "default" and "asan"
# presets of CMakePresets.json.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
preset=default
if [[ "${1:-}" == "--sanitize" ]]; then
  preset=asan
fi
jobs=$(nproc)
cd "$top"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
