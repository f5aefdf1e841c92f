#!/usr/bin/env bash
# Under a window manager (openbox) the game's windows are centred as whole windows, title
# bar and borders included: the puzzle window, and the about window from its Help menu.
#   window_manager.sh PROGRAM
set -u
program=$1
for tool in Xvfb openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

display=:$((200 + ($$ + 250) % 500))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do
  xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done
# openbox now and then fails to open a display that has only just come up: it is started
# again until it runs the display.
wm=
for _ in $(seq 50); do
  if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
    openbox >/dev/null 2>&1 &
    wm=$!
    pids+=("$wm")
  fi
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

passed=0
failed=0
# centred NAME WINDOW: the framed window's middle is the screen's, to a pixel.
centred() {
  local name=$1 window=$2 x y w h left right top bottom
  x=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  # The window manager frames a window a moment after it is mapped; a loaded machine may
  # take longer.
  for _ in $(seq 50); do
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= ' && break
    sleep 0.1
  done
  read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | grep '= ' | sed 's/.*= //; s/,//g')
  if [ -z "${top:-}" ] || [ "$top" -eq 0 ]; then
    echo "FAIL: $name: the window manager did not frame it"
    failed=$((failed + 1))
    return
  fi
  local dx=$((2 * (x - left) + w + left + right - 1024)) dy=$((2 * (y - top) + h + top + bottom - 768))
  if [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]; then
    passed=$((passed + 1))
  else
    echo "FAIL: $name: framed window at $((x - left)),$((y - top)) size $((w + left + right))x$((h + top + bottom)) is not centred on 1024x768"
    failed=$((failed + 1))
  fi
}

env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM SDL_AUDIODRIVER=dummy "$program" >/dev/null 2>&1 &
game=$!
pids+=("$game")
board=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" --name '^Dravik Puzzle Quintet$' | head -1)
[ -n "$board" ] || { echo "FAIL: no window"; exit 1; }
sleep 3  # the splash closes itself after 2 s
board=$(xdotool search --onlyvisible --pid "$game" --name '^Dravik Puzzle Quintet$' | head -1)
centred "puzzle window" "$board"

xdotool windowactivate --sync "$board" >/dev/null 2>&1
xdotool key --window "$board" alt+h Return
about=$(timeout 10 xdotool search --sync --onlyvisible --pid "$game" --name '^About ' | head -1)
if [ -n "$about" ]; then
  sleep 0.5
  centred "about window" "$about"
else
  echo "FAIL: the about window did not open"
  failed=$((failed + 1))
fi
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
