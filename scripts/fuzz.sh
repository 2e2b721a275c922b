#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang in build-fuzz/ (AddressSanitizer and
# UndefinedBehaviorSanitizer on) and runs each for the given seconds (default 60) from its
# seed corpus in fuzz/corpus/<target>/. Exits non-zero on any finding; the input that
# caused it is left in build-fuzz/findings/<target>/. The build is the "fuzz" preset of
# CMakePresets.json.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build="$top/build-fuzz"
targets=(count_check picture_load catalogue_open csv_import)
cd "$top"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

export QT_QPA_PLATFORM=offscreen
# The decoders' warnings about broken pictures are expected here and slow the runs.
export QT_LOGGING_RULES="*.debug=false;*.warning=false"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in "${targets[@]}"; do
  work="$build/corpus/$target"      # what the run learns, kept between runs
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  echo "fuzz_$target: $seconds s"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
         -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 \
         "$work" "$top/fuzz/corpus/$target" 2>"$build/fuzz_$target.log"; then
    echo "fuzz_$target: FINDING, see $build/fuzz_$target.log and $findings/" >&2
    tail -40 "$build/fuzz_$target.log" >&2
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb' "$build/fuzz_$target.log" || true
done
exit $status
