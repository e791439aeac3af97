#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; under Xvfb when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_BUILD:-$root/build}
"$root/scripts/build.sh"
"$root/scripts/ctest-xvfb.sh" "$build" "$@"
