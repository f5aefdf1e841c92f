#!/usr/bin/env bash
# Installs what is missing, builds, and then plays the game or runs the tests.
#   tools/dev.sh play   build and start the game
#   tools/dev.sh test   build and run every test headless, then again under AddressSanitizer
#   tools/dev.sh package  build the Debian package with debhelper and check it with lintian
#                         (build-deb/dravik-puzzles_*.deb and dravik-puzzles-data_*.deb)
set -euo pipefail

mode=${1:-play}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-svg-dev libsdl2-dev libgif-dev libzstd-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool x11-utils openbox
  dbus-daemon at-spi2-core python3-pyatspi
  desktop-file-utils appstream man-db dpkg-dev
)

# The package step builds with debhelper (debian/) and judges the result with lintian.
if [ "$mode" = package ]; then packages+=(debhelper lintian); fi

bash tools/install-missing.sh "${packages[@]}"

jobs=$(nproc 2>/dev/null || echo 2)

build() {  # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "$mode" in
  play)
    build build
    exec ./build/game/dravik-puzzles
    ;;
  test)
    build build
    ctest --test-dir build --output-on-failure -j "$jobs"
    # The same suite again with AddressSanitizer: windows unloaded during waits and
    # damaged files must never touch freed memory.
    build build-asan -DDRAVIK_ASAN=ON
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  package)
    # dpkg-buildpackage builds inside its source tree and leaves the packages beside it:
    # it gets a copy of the sources in build-deb/, so the worktree and its build folders
    # stay as they are, and everything it makes stays in build-deb/.
    rm -rf build-deb
    mkdir -p build-deb/source
    tar -C "$here" --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C build-deb/source -xf -
    (cd build-deb/source && dpkg-buildpackage -b -us -uc -j"$jobs")
    rm -rf build-deb/source
    lintian --pedantic -I --fail-on error,warning build-deb/*.changes
    ls build-deb/*.deb
    ;;
  *)
    echo "usage: $0 play|test|package" >&2
    exit 2
    ;;
esac
