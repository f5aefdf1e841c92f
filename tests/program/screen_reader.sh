#!/usr/bin/env bash
# What a screen reader hears from the real program over AT-SPI: the window named after
# its puzzle, "NOT CORRECT" spoken as a notification after Enter in the answer box, and
# a move telling about the two points it changed and no other piece.
#   screen_reader.sh PROGRAM
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() { echo "FAIL: $*"; [ -n "${log:-}" ] && [ -f "$log" ] && tail -40 "$log"; exit 1; }

# Waits until the listener's log has a line matching the pattern after line `from`.
wait_for() {  # pattern [from]
  local from=${2:-0}
  for _ in $(seq 300); do
    tail -n +"$((from + 1))" "$log" | grep -q -- "$1" && return 0
    sleep 0.1
  done
  fail "never heard: $1"
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.2; }

if [ "${1:-}" = --inside ]; then
  program=$2 log=$3
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  /usr/bin/python3 "$here/screen_reader_listener.py" >"$log" 2>&1 &
  wait_for '^ready'
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 &
  game=$!
  trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null' EXIT
  # The title bar stays the product's; the screen reader hears the puzzle.
  wait_for '^window:activate|.*|frame|Raceway - Dravik Puzzle Quintet$'
  wait_for '^object:state-changed:showing|0|dialog|'  # the splash is gone
  window=$(xdotool search --onlyvisible --pid "$game" | head -1)
  [ -n "$window" ] || fail "no window"
  for page in 2 3 4; do
    click "$window" 148 470
    wait_for "accessible-name|0|image|Instructions, page $page of 4\$"
  done
  click "$window" 142 247
  xdotool type 12
  mark=$(wc -l <"$log")
  xdotool key Return
  wait_for '^object:state-changed:showing|1|notification|NOT CORRECT$' "$mark"
  sleep 4.5  # the flash ends
  xdotool key alt+f
  sleep 0.3
  xdotool key c
  wait_for '^object:state-changed:showing|1|frame|8 Rezazado - Dravik Puzzle Quintet$'
  sleep 1
  window=$(xdotool search --onlyvisible --pid "$game" | head -1)
  mark=$(wc -l <"$log")
  click "$window" 660 118  # counter 5 into the empty centre
  wait_for '^object:property-change:accessible-description|0|label|Move count$' "$mark"
  sleep 1
  told=$(tail -n +"$((mark + 1))" "$log" | grep '^object:property-change:accessible-name|0|push button|' | sort -u)
  expected=$'object:property-change:accessible-name|0|push button|Centre point: counter 5\nobject:property-change:accessible-name|0|push button|Upper right point: empty'
  [ "$told" = "$expected" ] || fail "a move told about: $told"
  exit 0
fi

program=$1
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
# A copy of the program folder: the answers sent are counted in its data.ini.
cp -a "$(dirname "$program")" "$work/game"
for _ in $(seq 50); do
  DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
env -u DBUS_SESSION_BUS_ADDRESS -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$work" \
  dbus-run-session -- bash "${BASH_SOURCE[0]}" --inside "$work/game/$(basename "$program")" "$work/heard.log"
