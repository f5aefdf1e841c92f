#!/usr/bin/env bash
# Installs what is missing, builds, and then plays the game or runs the tests.
#   tools/dev.sh play   build and start the game
#   tools/dev.sh test   build and run every test headless, then again under AddressSanitizer
#   tools/dev.sh package  build a release and make the .deb (build-release/dravik-puzzles_*.deb)
set -euo pipefail

mode=${1:-play}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"

packages=(
  g++ make cmake pkg-config
  qt6-base-dev qt6-svg-dev libsdl2-dev libgif-dev
  fonts-dejavu-core fonts-dejavu-extra
  xvfb xauth xdotool x11-utils
  dbus-daemon at-spi2-core python3-pyatspi
  desktop-file-utils appstream man-db dpkg-dev
)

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
    build build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    (cd build-release && cpack -G DEB)
    ls build-release/*.deb
    ;;
  *)
    echo "usage: $0 play|test|package" >&2
    exit 2
    ;;
esac
