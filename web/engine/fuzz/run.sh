#!/bin/sh
# Builds the engine's libFuzzer targets with clang (address and undefined-behaviour sanitizers) in
# a build folder of their own and runs each on its committed seeds, the G-code target also on the
# shared corpus of real part programs. New inputs go to a corpus inside the build folder, never
# into the repository.
#   run.sh          each target for 25 s (the test command runs this)
#   run.sh --long   each target for 10 minutes, or MERIDEX_FUZZ_SECONDS
# MERIDEX_FUZZ_BUILD_DIR chooses the build folder (default: build-fuzz at the repository root),
# MERIDEX_GCODE_CORPUS the real programs (default: ../shared/corpus/gcode beside the repository).
# Without them the G-code target runs on its seeds alone, unless they are required: CI sets
# MERIDEX_GCODE_CORPUS_REQUIRED=1, and a folder named by MERIDEX_GCODE_CORPUS_NAMED=1 (the build's
# own flag) must exist too.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../.." && pwd)
build_dir=${MERIDEX_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=25
if [ "${1:-}" = "--long" ]; then seconds=${MERIDEX_FUZZ_SECONDS:-600}; fi
shared_programs=${MERIDEX_GCODE_CORPUS:-$root/../shared/corpus/gcode}
if [ -d "$shared_programs" ]; then
  set -- "$shared_programs"
elif [ "${MERIDEX_GCODE_CORPUS_REQUIRED:-0}" = 1 ] || [ "${MERIDEX_GCODE_CORPUS_NAMED:-0}" = 1 ]; then
  echo "run.sh: the G-code corpus $shared_programs is missing and required" >&2
  exit 1
else
  echo "run.sh: the G-code corpus $shared_programs is missing: the G-code target runs on its seeds only"
  set --
fi

cmake -S "$here/targets" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build_dir" -j"$(nproc)" >/dev/null

run_target() {
  target=$1 max_len=$2
  shift 2
  work="$build_dir/corpus/$target"
  mkdir -p "$work"
  echo "fuzzing $target for ${seconds} s"
  "$build_dir/${target}_fuzz" -max_total_time="$seconds" -timeout=10 -max_len="$max_len" \
    -print_final_stats=1 "$work" "$here/corpus/$target" "$@"
}

run_target gcode_analysis 65536 "$@"
run_target js_number 16
