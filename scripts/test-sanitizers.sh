#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ (or
# $TAPWIRE_ASAN_BUILD) and runs them; any report fails the run. Only leaks inside the libraries
# named in scripts/sanitizer-leaks.supp are let through.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_ASAN_BUILD:-$root/build-asan}
"$root/scripts/setup.sh"

# Ruby leaves C frames by longjmp without unpoisoning their stack, which ASan would later report
# as stack-buffer overflows in unrelated frames: stack instrumentation is off. -O1 keeps the
# build and the run short enough for CI. The toolkit's checked cast, wxDynamicCast, static-casts
# before it checks the class, which the vptr check reports for every object of another class.
flags="-O1 -g -DNDEBUG -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize=vptr"
flags+=" -fno-sanitize-recover=all --param asan-stack=0"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_FLAGS_RELWITHDEBINFO="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" \
      -DTAPWIRE_TIMEOUT_SCALE=3 >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# Ruby's garbage collector looks for live objects on the machine stack; the fake frames of
# use-after-return detection would hide them from it. Each allocation keeps only the frame that
# asked for it, which the leak suppressions match (to see more of a report's stack, run again
# with a larger malloc_context_size). Ruby gives each of its threads a signal stack of its own
# allocation; the sanitizer, left to manage signal stacks, unmaps that one as its own when the
# thread ends and aborts when it cannot (seen with hosts started from several threads at once).
export ASAN_OPTIONS="detect_stack_use_after_return=0:use_sigaltstack=0:detect_leaks=1:malloc_context_size=2:halt_on_error=1:exitcode=86"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:exitcode=87"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitizer-leaks.supp:print_suppressions=0:exitcode=88"
"$root/scripts/ctest-xvfb.sh" "$build" "$@"
