#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and those named as arguments (the
# fuzz targets' compiler); does nothing when all are present.
set -euo pipefail
packages=(cmake g++ make pkg-config libwxgtk3.2-dev libglib2.0-dev libgtk-3-dev ruby ruby-dev ruby-minitest
          libgtest-dev xvfb xauth xdotool x11-xserver-utils x11-utils "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
