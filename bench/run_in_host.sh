#!/bin/sh
# Runs a command (the test host with a benchmark script) under Xvfb when there is no display.
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
exec "$@"
