#!/usr/bin/env bash
# Runs ctest in the build folder given first, with the rest of the arguments, under Xvfb when
# there is no display: the toolkit's tests need one, and nothing may wait for a person.
set -euo pipefail
cd "$1"
shift
run=(ctest --output-on-failure --no-tests=error -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@")
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}"
fi
exec "${run[@]}"
