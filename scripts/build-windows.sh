#!/usr/bin/env bash
# Configures and builds the Windows target into build-windows/ (or $TAPWIRE_WINDOWS_BUILD)
# with the toolchain file that scripts/setup-windows.sh wrote into the dependency prefix: the
# TapWire.so of the test Ruby and, when TAPWIRE_SKETCHUP_SDK names SketchUp's ThirdParty folder,
# one TapWire.so per SketchUp Ruby in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps=${TAPWIRE_WINDOWS_DEPS:-$HOME/.cache/tapwire-windows}
build=${TAPWIRE_WINDOWS_BUILD:-$root/build-windows}
jobs=${TAPWIRE_WINDOWS_JOBS:-$(nproc)}
sdk=${TAPWIRE_SKETCHUP_SDK:-}
if [ -n "$sdk" ]; then
  sdk=$(cd "$sdk" && pwd)
else
  echo "build-windows: building for the test Ruby alone; TAPWIRE_SKETCHUP_SDK=<SketchUp's" \
       "ThirdParty folder> adds one TapWire.so per SketchUp Ruby"
fi
"$root/scripts/setup-windows.sh"
# The SDK folder is given on every run, so that the build follows the environment.
cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$deps/toolchain.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DTAPWIRE_SKETCHUP_SDK="$sdk" >/dev/null
cmake --build "$build" -j "$jobs"
