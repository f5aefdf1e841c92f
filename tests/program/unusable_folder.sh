#!/usr/bin/env bash
# A program folder whose name is not valid UTF-8 cannot be reached through Qt's file
# names: the game says so at start instead of losing its pages, texts and count.
set -u
game_dir=$(dirname "$1")
parent=$(mktemp -d)
trap 'rm -rf "$parent"' EXIT
folder="$parent/$(printf 'puzzles_\xff')"
cp -r "$game_dir" "$folder"
output=$(cd "$folder" && timeout 10 env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./dravik-puzzles 2>&1)
echo "$output"
grep -q "name of its folder is not valid UTF-8" <<<"$output" || { echo "FAIL: not told"; exit 1; }
echo "1 passed, 0 failed"
