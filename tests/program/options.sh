#!/usr/bin/env bash
# --help and --version answer without a display and end with 0; anything unknown is
# named and ends with 2, before any window is tried.
#   options.sh PROGRAM
set -u
program=$1
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
failed=0
passed=0
check() {  # check NAME EXPECTED_STATUS STREAM PATTERN ARGS...
  local name=$1 expected=$2 stream=$3 pattern=$4
  shift 4
  local out err status
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@" 2>"$errors")
  status=$?
  err=$(cat "$errors")
  local text=$out
  [ "$stream" = stderr ] && text=$err
  if [ "$status" -ne "$expected" ] || ! grep -q -- "$pattern" <<<"$text" || grep -q "display" <<<"$err"; then
    echo "FAIL: $name: status $status (expected $expected); stdout: $out; stderr: $err"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}
check "--version" 0 stdout '^dravik-puzzles [0-9]' --version
check "-v" 0 stdout '^dravik-puzzles [0-9]' -v
check "--help" 0 stdout '--version' --help
check "-h after a toolkit option" 0 stdout 'Usage: dravik-puzzles' -platform offscreen -h
check "unknown option" 2 stderr "unknown option '--fullscreen'" --fullscreen
check "unknown single-dash option" 2 stderr "unknown option '-x'" -x
check "argument" 2 stderr "unexpected argument 'game.ini'" game.ini
check "value of a toolkit option is not an argument" 2 stderr "unknown option '--nope'" -platform xcb --nope
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
