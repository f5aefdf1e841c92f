#!/usr/bin/env bash
# Installs into a temporary prefix as a package would and starts the installed game
# headless: the launcher finds its program folder, the desktop files validate, and a
# player who may not write the program folder gets data.ini in their own data folder.
#   install_test.sh BUILD_DIR APP_ID
set -u
build=$1
app_id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
chmod 755 "$root"
prefix=$root/usr
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
for f in bin/dravik-puzzles lib/dravik-puzzles/dravik-puzzles lib/dravik-puzzles/data.ini \
         lib/dravik-puzzles/SOUND/CLICK.WAV lib/dravik-puzzles/1/1.gif lib/dravik-puzzles/3/X/10.gif \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/256x256/apps/$app_id.png" \
         "share/icons/hicolor/16x16/apps/$app_id.png" share/man/man6/dravik-puzzles.6; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
grep -q "Tries=0" "$prefix/lib/dravik-puzzles/data.ini" || fail "the installed data.ini is not the pristine one"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null || fail "appstreamcli validate"
fi
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man6/dravik-puzzles.6" 2>&1 | grep -q "five logic puzzles" || fail "man page"
fi

# Start the installed game through its launcher, as a player who may not write the
# program folder (nobody, when the test runs as root).
home=$root/home
mkdir -p "$home"
chmod 777 "$home"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_player[@]}" env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  XDG_RUNTIME_DIR="$home" "$prefix/bin/dravik-puzzles" >"$root/game.log" 2>&1 &
game=$!
for _ in $(seq 100); do
  [ -f "$home/.local/share/dravik-puzzles/data.ini" ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
sleep 1
kill -0 "$game" 2>/dev/null || { fail "the installed game did not keep running"; cat "$root/game.log"; }
kill -TERM "$game" 2>/dev/null
wait "$game" 2>/dev/null
if [ "$(id -u)" -ne 0 ] && [ -w "$prefix/lib/dravik-puzzles" ]; then
  echo "note: the program folder is the player's to write here; data.ini stays beside the program"
else
  cmp -s "$home/.local/share/dravik-puzzles/data.ini" "$prefix/lib/dravik-puzzles/data.ini" \
    || fail "data.ini was not begun in the player's data folder"
fi
echo "$((1 - (failed > 0))) passed, $((failed > 0)) failed"
[ "$failed" -eq 0 ]
