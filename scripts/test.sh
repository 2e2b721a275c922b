#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything and runs every test through CTest; exits non-zero on any failure.
# --sanitize builds and runs the same tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh"
build="$top/build"
options=(-DZELVIRO_WERROR=ON)
if [[ "${1:-}" == "--sanitize" ]]; then
  build="$top/build-asan"
  options=(-DZELVIRO_WERROR=ON -DZELVIRO_SANITIZE=ON -DZELVIRO_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
jobs=$(nproc)
cmake -S "$top" -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs"
