#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; under Xvfb when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_BUILD:-$root/build}
"$root/scripts/build.sh"
cd "$build"
run=(ctest --output-on-failure --no-tests=error -j "$(nproc)" "$@")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
