#!/usr/bin/env bash
# The main job: the test host with the plugins folder the build assembles (the keyboard-commands
# extension and the example plugins), unattended; it exits by itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TAPWIRE_BUILD:-$root/build}
"$root/scripts/build.sh"
run=("$build/testhost/testhost" --plugins "$build/plugins" --quit-after 3)
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
else
  "${run[@]}"
fi
