#!/usr/bin/env bash
# Without a display the game says so in one line and ends with status 1: no abort, no
# core dump, no advice to reinstall.
set -u
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1"; exit 1; }
grep -q "no usable display" <<<"$output" || { echo "FAIL: no clear message"; exit 1; }
if grep -qi "reinstall" <<<"$output"; then echo "FAIL: misleading advice shown"; exit 1; fi
echo "1 passed, 0 failed"
