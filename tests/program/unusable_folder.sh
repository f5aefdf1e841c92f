#!/usr/bin/env bash
# A program folder whose name is not valid UTF-8 cannot be reached through Qt's file
# names: the game says so at start instead of losing its pages, texts and count, in the
# player's language.
set -u
game_dir=$(dirname "$1")
parent=$(mktemp -d)
trap 'rm -rf "$parent"' EXIT
folder="$parent/$(printf 'puzzles_\xff')"
cp -r "$game_dir" "$folder"
# Both at once: each waits on its message box until the timeout ends it.
(cd "$folder" && timeout 10 env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ./dravik-puzzles >"$parent/en.txt" 2>&1) &
(cd "$folder" && timeout 10 env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy LANGUAGE=de LANG=de_DE.UTF-8 \
    ./dravik-puzzles >"$parent/de.txt" 2>&1) &
wait
cat "$parent/en.txt" "$parent/de.txt"
failed=0
grep -q "name of its folder is not valid UTF-8" "$parent/en.txt" || { echo "FAIL: not told"; failed=1; }
grep -q "Name seines Ordners ist kein gültiger UTF-8-Text" "$parent/de.txt" || { echo "FAIL: not told in German"; failed=1; }
[ "$failed" = 0 ] && echo "2 passed, 0 failed"
exit "$failed"
