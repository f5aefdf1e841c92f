#!/usr/bin/env bash
# Installs into a temporary prefix as the package does and starts the installed game
# headless: it finds its data folder from its own place, the desktop files validate, and
# the player's count is begun in their own data folder, never in the installed folder,
# even where the player (root) could write there.
#   install_test.sh BUILD_DIR APP_ID
set -u
build=$1
app_id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
chmod 755 "$root"
prefix=$root/usr
data=$prefix/share/games/dravik-puzzles
failed=0
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
for f in games/dravik-puzzles share/games/dravik-puzzles/data.ini \
         share/games/dravik-puzzles/SOUND/CLICK.WAV share/games/dravik-puzzles/1/1.gif \
         share/games/dravik-puzzles/3/X/10.gif share/games/dravik-puzzles/rules.txt \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$app_id.svg" "share/icons/hicolor/256x256/apps/$app_id.png" \
         "share/icons/hicolor/16x16/apps/$app_id.png" share/man/man6/dravik-puzzles.6; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -e "$data/dravik-puzzles" ] && fail "the program is installed among its data"
# A language's pictures are its words' patches, installed with its other files.
compgen -G "$data/de/art/background_1+*@2x.png" >/dev/null || fail "de/art (the German window pictures) is not installed"
grep -q "Tries=0" "$data/data.ini" || fail "the installed data.ini is not the pristine one"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "desktop-file-validate"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null || fail "appstreamcli validate"
fi
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man6/dravik-puzzles.6" 2>&1 | grep -q "five logic puzzles" || fail "man page"
fi

# Start the installed game as the one running the test (its installed folder is theirs
# to write, as it is root's on a real system), and, when that is root, also as a player
# who may not write it (nobody).
listing() { (cd "$data" && find . -printf '%p %s %m %T@\n' | sort); }
before=$(listing)
play() {  # play NAME [runner...]
  local name=$1
  shift
  local home=$root/home-$name
  mkdir -p "$home"
  chmod 777 "$home"
  "$@" env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
    XDG_RUNTIME_DIR="$home" "$prefix/games/dravik-puzzles" >"$root/game-$name.log" 2>&1 &
  local game=$!
  for _ in $(seq 100); do
    [ -f "$home/.local/share/dravik-puzzles/data.ini" ] && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  sleep 1
  kill -0 "$game" 2>/dev/null || { fail "$name: the installed game did not keep running"; cat "$root/game-$name.log"; }
  kill -TERM "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  cmp -s "$home/.local/share/dravik-puzzles/data.ini" "$data/data.ini" \
    || fail "$name: data.ini was not begun in the player's data folder"
  [ "$(listing)" = "$before" ] || fail "$name: the installed folder was changed"
}
play owner
if [ "$(id -u)" -eq 0 ]; then
  play nobody setpriv --reuid=65534 --regid=65534 --clear-groups
fi
echo "$((1 - (failed > 0))) passed, $((failed > 0)) failed"
[ "$failed" -eq 0 ]
