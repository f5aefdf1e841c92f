#!/usr/bin/env bash
# Takes the README's and the AppStream entry's screenshot from the real program under a
# private Xvfb: the Raceway window as it opens, once the splash has gone.
#   tools/screenshot.sh [GAME] [OUT.png]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
game=${1:-$here/build/game/dravik-puzzles}
out=${2:-$here/docs/screenshot.png}
display=:$((300 + $$ % 500))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" ${pid:-} 2>/dev/null; wait 2>/dev/null' EXIT
for _ in $(seq 50); do DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display SDL_AUDIODRIVER=dummy "$game" >/dev/null 2>&1 &
pid=$!
window=$(DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
sleep 3  # the splash closes after two seconds
# No window manager draws a frame: the capture is the client area, menu bar included.
DISPLAY=$display import -window "$window" "$out"
echo "$out"
