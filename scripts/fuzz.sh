#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ (or $TAPWIRE_FUZZ_BUILD) and runs
# each for SECONDS (default 20) on its seed corpus in fuzz/corpus/; the corpus each run grows is
# kept in the build folder, so a longer run goes on from it. Any finding fails the run and
# leaves the input that shows it in build-fuzz/findings/<target>/. SECONDS of 0 only builds.
#   scripts/fuzz.sh [SECONDS] [target...]     targets: key_macro user_command_file key_text menu_mirror
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_FUZZ_BUILD:-$root/build-fuzz}
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(key_macro user_command_file key_text menu_mirror)

"$root/scripts/setup.sh" clang libclang-rt-14-dev
cmake -S "$root/fuzz" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
# Every target is built, also those not run, so that none falls behind the code it drives.
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
[ "$seconds" -eq 0 ] && exit 0

export ASAN_OPTIONS="detect_stack_use_after_return=0:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer-leaks.supp:print_suppressions=0"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$corpus" "$findings"
  run=("$build/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048
       -max_len=4096 -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$root/fuzz/corpus/$target")
  [ -f "$root/fuzz/$target.dict" ] && run+=(-dict="$root/fuzz/$target.dict")
  echo "fuzz: $target for ${seconds}s"
  # The toolkit of the targets that start it needs a display.
  [ -z "${DISPLAY:-}" ] && run=(xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}")
  if "${run[@]}" 2>"$build/$target.log"; then
    grep -E "^stat::(number_of_executed_units|new_units_added)" "$build/$target.log" || true
  else
    status=1
    tail -n 40 "$build/$target.log"
  fi
done
exit $status
