#!/usr/bin/env bash
# Sets up the Windows target when needed, builds it, and runs its tests under Wine (and Xvfb
# when there is no display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_WINDOWS_BUILD:-$root/build-windows}
jobs=${TAPWIRE_WINDOWS_JOBS:-$(nproc)}
start=$SECONDS
"$root/scripts/build-windows.sh"
echo "test-windows: set up and built in $((SECONDS - start)) s"
cd "$build"

# The first programs of a Wine session start its system processes, which inherit their standard
# handles, and the Wine server holds those until the session ends: ctest then waited for the end
# of the first tests' output for the whole run, and one of them timed out when the run took
# longer than its limit. So the session is started first, away from ctest's pipes, and kept
# until the tests have run.
run_tests() {
  local wineserver=(env WINEPREFIX="$build/wine" /usr/lib/wine/wineserver)
  "${wineserver[@]}" -p </dev/null >/dev/null 2>&1
  "$build/wine-run" wineboot </dev/null >/dev/null 2>&1
  local status=0
  ctest --output-on-failure --no-tests=error -j "$jobs" "$@" || status=$?
  "${wineserver[@]}" -k </dev/null >/dev/null 2>&1 || true
  return "$status"
}
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c \
    "$(declare -f run_tests); build=$(printf %q "$build"); jobs=$jobs; run_tests \"\$@\"" run "$@"
else
  run_tests "$@"
fi
echo "test-windows: done in $((SECONDS - start)) s"
