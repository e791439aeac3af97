#!/usr/bin/env bash
# Prepares everything the Windows target needs: the mingw-w64 cross toolchain and Wine from
# Debian, wxMSW and an x64-mingw32 Ruby cross-built from Debian's own source packages, a Wine
# prefix, and a CMake toolchain file. All of it goes into a dependency prefix outside the
# checkout (TAPWIRE_WINDOWS_DEPS), which later runs reuse: a prefix marked complete makes this
# script only check the Debian packages. Each stage prints its elapsed time, since from nothing
# this takes many minutes.
set -euo pipefail

deps=${TAPWIRE_WINDOWS_DEPS:-$HOME/.cache/tapwire-windows}
jobs=${TAPWIRE_WINDOWS_JOBS:-$(nproc)}
wx_version=3.2.2+dfsg-2
ruby_version=3.1.2-7+deb12u1
# A prefix made by another recipe is rebuilt rather than half reused.
recipe="wxwidgets3.2=$wx_version ruby3.1=$ruby_version recipe=1"
host=x86_64-w64-mingw32
wine=/usr/lib/wine/wine64

packages=(cmake make pkg-config ruby googletest dpkg-dev xvfb xauth
          g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
          binutils-mingw-w64-x86-64 libz-mingw-w64-dev wine wine64)

start=$SECONDS
stage_start=$SECONDS
stage() {
  stage_start=$SECONDS
  echo "setup-windows: [$(date +%H:%M:%S)] $*"
}
stage_done() {
  echo "setup-windows:   done in $((SECONDS - stage_start)) s (total $((SECONDS - start)) s)"
}
# A finished stage leaves a mark, so a run that was stopped resumes after its last whole stage.
finished() { [ -f "$deps/.stage-$1" ]; }
mark() { touch "$deps/.stage-$1"; stage_done; }

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

install_packages() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  stage "installing Debian packages: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  stage_done
}

# deb-src stanzas for the same archives as the deb ones, so apt-get source serves the same release.
enable_sources() {
  local list=/etc/apt/sources.list.d/tapwire-deb-src.sources
  [ -f "$list" ] && return 0
  sed -n '/^Types:/!p; /^Types:/s/.*/Types: deb-src/p' /etc/apt/sources.list.d/debian.sources |
    $SUDO tee "$list" >/dev/null
  $SUDO apt-get update -qq
}

fetch_sources() {
  finished sources && return 0
  stage "fetching source packages wxwidgets3.2=$wx_version and ruby3.1=$ruby_version"
  enable_sources
  rm -rf "$deps/src"
  mkdir -p "$deps/src"
  (cd "$deps/src" && apt-get source -qq "wxwidgets3.2=$wx_version" "ruby3.1=$ruby_version" >/dev/null)
  mark sources
}

build_wx() {
  finished wx && return 0
  stage "building wxMSW (static) with -j$jobs"
  local src
  src=$(echo "$deps"/src/wxwidgets3.2-*/)
  rm -rf "$deps/work/wx" "$deps/wx"
  mkdir -p "$deps/work/wx"
  local disabled=(xrc html htmlhelp webview mediactrl stc richtext aui propgrid ribbon webrequest svg
                  help sockets debugreport secretstore)
  (cd "$deps/work/wx" &&
    "$src/configure" --host=$host --prefix="$deps/wx" --with-msw --disable-shared --disable-tests \
      --disable-debug_info --with-zlib=sys --without-libpng --without-libjpeg --without-libtiff \
      --without-expat --without-liblzma --without-libcurl --without-opengl --with-regex=builtin \
      "${disabled[@]/#/--disable-}" >configure.log 2>&1 &&
    make -j"$jobs" >make.log 2>&1 && make install >install.log 2>&1) ||
    { echo "setup-windows: wxMSW failed; logs in $deps/work/wx" >&2; exit 1; }
  mark wx
}

build_ruby() {
  finished ruby && return 0
  stage "building Ruby for $host with -j$jobs"
  local src
  src=$(echo "$deps"/src/ruby3.1-*/)
  rm -rf "$deps/work/ruby" "$deps/ruby"
  mkdir -p "$deps/work/ruby"
  # Debian's patches leave configure.ac newer than configure; make would then want autoconf.
  touch "$src/configure"
  local without=(fiddle openssl readline win32ole psych ripper socket pty syslog nkf racc/cparse)
  local IFS_SAVE=$IFS
  IFS=,
  local without_list="${without[*]}"
  IFS=$IFS_SAVE
  # The install must not register gems in the build machine's own gem folders.
  (cd "$deps/work/ruby" &&
    "$src/configure" --host=$host --prefix="$deps/ruby" --with-baseruby=/usr/bin/ruby \
      --enable-shared --disable-install-doc --without-gmp --with-zlib-dir=/usr/$host \
      --with-out-ext="$without_list" debugflags=-g0 >configure.log 2>&1 &&
    make -j"$jobs" main >make.log 2>&1 &&
    DEBIAN_DISABLE_RUBYGEMS_INTEGRATION=1 make install-nodoc >install.log 2>&1) ||
    { echo "setup-windows: Ruby failed; logs in $deps/work/ruby" >&2; exit 1; }
  mark ruby
}

make_wine_prefix() {
  finished wine && return 0
  stage "creating the Wine prefix"
  rm -rf "$deps/wine"
  WINEPREFIX="$deps/wine" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all \
    xvfb-run -a "$wine" wineboot -i >"$deps/wineboot.log" 2>&1
  WINEPREFIX="$deps/wine" /usr/lib/wine/wineserver -w
  mark wine
}

# Runs a Windows program of the build under Wine in the prefix's own Wine prefix, where it finds
# the Ruby DLL (and through it Ruby's library) in the prefix.
write_wine_runner() {
  local ruby_bin="Z:${deps//\//\\}\\ruby\\bin"
  cat >"$deps/wine-run" <<EOF
#!/bin/sh
# Written by scripts/setup-windows.sh.
export WINEPREFIX="$deps/wine" WINEDEBUG=\${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH='$ruby_bin'
exec $wine "\$@"
EOF
  chmod +x "$deps/wine-run"
}

write_toolchain() {
  stage "writing $deps/toolchain.cmake and $deps/wine-run"
  write_wine_runner
  cat >"$deps/toolchain.cmake" <<EOF
# Written by scripts/setup-windows.sh: cross-builds TapWire for x64 Windows against the
# dependency prefix $deps and runs the tests through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER $host-gcc-posix)
set(CMAKE_CXX_COMPILER $host-g++-posix)
set(CMAKE_RC_COMPILER $host-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$host "$deps/wx" "$deps/ruby")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(wxWidgets_CONFIG_EXECUTABLE "$deps/wx/bin/wx-config" CACHE FILEPATH "" FORCE)
# Another Ruby's .pc folder can be given with -DTAPWIRE_RUBY_PC_DIR (see the README).
if(NOT TAPWIRE_RUBY_PC_DIR)
  set(TAPWIRE_RUBY_PC_DIR "$deps/ruby/lib/pkgconfig")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "\${TAPWIRE_RUBY_PC_DIR}")
set(ENV{PKG_CONFIG_PATH} "")
set(CMAKE_CROSSCOMPILING_EMULATOR "$deps/wine-run")
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)
set(TAPWIRE_WINDOWS_DEPS "$deps")
set(TAPWIRE_WINE_PREFIX "$deps/wine")
EOF
  stage_done
}

main() {
  install_packages
  if [ "$(cat "$deps/.complete" 2>/dev/null)" = "$recipe" ]; then
    echo "setup-windows: $deps is complete ($recipe)"
    return 0
  fi
  mkdir -p "$deps"
  if [ "$(cat "$deps/.recipe" 2>/dev/null)" != "$recipe" ]; then
    rm -f "$deps"/.stage-*
    echo "$recipe" >"$deps/.recipe"
  fi
  fetch_sources
  build_wx
  build_ruby
  make_wine_prefix
  write_toolchain
  rm -rf "$deps/work" "$deps/src"
  echo "$recipe" >"$deps/.complete"
  echo "setup-windows: complete in $((SECONDS - start)) s: $deps"
}

main
