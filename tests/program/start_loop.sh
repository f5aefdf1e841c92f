#!/usr/bin/env bash
# Starts the game again and again under load with no session bus: every start must show
# its window. Starting the sound library's bus connection beside the toolkit's once
# deadlocked some starts for good.
#   start_loop.sh PROGRAM [RUNS]
set -u
program=$1
runs=${2:-15}
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

display=:$((200 + $$ % 500))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
busy=()
cleanup() {
  kill "${busy[@]}" "$xvfb" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
for _ in 1 2; do
  ( while :; do :; done ) &
  busy+=($!)
done
for _ in $(seq 50); do
  DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1 && break
  sleep 0.1
done

passed=0
failed=0
for run in $(seq "$runs"); do
  env -u DBUS_SESSION_BUS_ADDRESS -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM DISPLAY="$display" \
    "$program" >/dev/null 2>&1 &
  game=$!
  if DISPLAY=$display timeout 30 xdotool search --sync --onlyvisible --pid "$game" >/dev/null 2>&1; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "start $run: no window within 30 s"
  fi
  kill -TERM "$game" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then
    echo "start $run: the game did not end on SIGTERM"
    kill -KILL "$game" 2>/dev/null
    failed=$((failed + 1))
  fi
  wait "$game" 2>/dev/null
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
