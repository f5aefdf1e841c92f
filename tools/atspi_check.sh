#!/usr/bin/env bash
# Plays a few moves from the keyboard on a private X display and session bus, with the
# AT-SPI bridge on, and prints what a screen reader sees before and after.
#   tools/atspi_check.sh [build folder] [display]
# Needs at-spi2-core, dbus, python3-dbus, Xvfb and xdotool.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build}
display=${2:-:97}
game="$build/game/dravik-puzzles"

if [ -z "${DRAVIK_ATSPI_INNER:-}" ]; then
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  # A display already in use belongs to someone else: play on none but our own.
  kill -0 $xvfb 2>/dev/null || { echo "display $display is taken" >&2; exit 1; }
  trap 'kill $xvfb' EXIT
  DRAVIK_ATSPI_INNER=1 DISPLAY=$display dbus-run-session -- "$0" "$build" "$display"
  exit
fi

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
sleep 1
"$game" 2>/dev/null &
pid=$!
xdotool search --sync --name "Dravik" >/dev/null
sleep 3  # the splash closes itself
echo "== Raceway as loaded"
/usr/bin/python3 "$here/tools/atspi_tree.py"
# File menu, "8 &Counters"; then Tab to the board, up to the top point, right to point 2
# and Space: counter 5 slides into the centre.
left=$(((1024 - 786) / 2)) top=$(((768 - 494) / 2))
xdotool mousemove $((left + 18)) $((top + 9)) sleep 0.3 click 1 sleep 0.7 key c sleep 3
xdotool key Tab Up Right space sleep 1
echo "== 8 Rezazado after Tab, Up, Right, Space"
/usr/bin/python3 "$here/tools/atspi_tree.py"
kill $pid $launcher 2>/dev/null || true
