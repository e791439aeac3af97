#!/usr/bin/env bash
# Sets up the Windows target when needed, builds it, and runs its tests under Wine (and Xvfb
# when there is no display).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_WINDOWS_BUILD:-$root/build-windows}
start=$SECONDS
"$root/scripts/build-windows.sh"
echo "test-windows: set up and built in $((SECONDS - start)) s"
cd "$build"
run=(ctest --output-on-failure --no-tests=error -j "${TAPWIRE_WINDOWS_JOBS:-$(nproc)}" "$@")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
echo "test-windows: done in $((SECONDS - start)) s"
