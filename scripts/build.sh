#!/usr/bin/env bash
# Configures and builds everything into build/ (or $TAPWIRE_BUILD).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_BUILD:-$root/build}
"$root/scripts/setup.sh"
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)"
