#!/usr/bin/env bash
# Configures and builds the Windows target into build-windows/ (or $TAPWIRE_WINDOWS_BUILD)
# with the toolchain file that scripts/setup-windows.sh wrote into the dependency prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps=${TAPWIRE_WINDOWS_DEPS:-$HOME/.cache/tapwire-windows}
build=${TAPWIRE_WINDOWS_BUILD:-$root/build-windows}
jobs=${TAPWIRE_WINDOWS_JOBS:-$(nproc)}
"$root/scripts/setup-windows.sh"
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$deps/toolchain.cmake" \
      -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$jobs"
