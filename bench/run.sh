#!/usr/bin/env bash
# The benchmark: the game against a bare Qt 6 Widgets window (the floor) and two Debian
# puzzle games, all in one run on one private Xvfb display with a private sound server
# (a PulseAudio null sink). Writes bench/results.md and the table in README.md. Not part
# of the tests: its timings are only ever compared within one run.
#
#   bash bench/run.sh
#
# BENCH_RUNS (21) interleaved start-ups per program, BENCH_IDLE_RUNS (3) of them also
# idle 10 s, BENCH_ROUNDS (100) rounds through the five windows, BENCH_CLICKS (3000)
# in-process clicks per puzzle, BENCH_SOUND_RUNS (5) processes timing their sounds' start,
# BENCH_DISPLAY the Xvfb display (default: a free one).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
runs=${BENCH_RUNS:-21}
idle_runs=${BENCH_IDLE_RUNS:-3}
rounds=${BENCH_ROUNDS:-100}
clicks=${BENCH_CLICKS:-3000}
sound_runs=${BENCH_SOUND_RUNS:-5}

packages=(g++ make cmake pkg-config qt6-base-dev qt6-svg-dev libsdl2-dev libgif-dev libzstd-dev libxcb1-dev
          libxcb-xtest0-dev fonts-dejavu-core fonts-dejavu-extra xvfb xauth x11-utils dbus strace
          procps python3 pulseaudio pulseaudio-utils sgt-puzzles gnome-taquin)
bash tools/install-missing.sh "${packages[@]}"

echo "Building"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target dravik-puzzles bench_bare_window bench_map_watch bench_window_step \
  puzzle_bench >/dev/null

out=build/bench/results
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
results=$out/results.txt
log=$out/programs.log
: >"$results"
record() { echo "$*" >>"$results"; }

# A display of our own (a free number unless BENCH_DISPLAY names one), a session bus as a
# desktop has one (the GTK peer wants it), and a sound server with a null sink: the game
# plays its sounds through PulseAudio as on a desktop, into a sink that discards them.
if [ -n "${BENCH_DISPLAY:-}" ]; then
  Xvfb "$BENCH_DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  display=$BENCH_DISPLAY
else
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.1; done
  display=:$(head -1 "$out/display")
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
bus_pid=
cleanup() {
  XDG_RUNTIME_DIR=$runtime pulseaudio --kill 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export DISPLAY=$display
echo "Display $DISPLAY"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
bus_pid=$(sed -n 2p <<<"$bus")
export XDG_RUNTIME_DIR=$runtime
if pulseaudio -n --daemonize=yes --exit-idle-time=-1 --log-target=file:"$out/pulseaudio.log" \
     --load="module-null-sink sink_name=bench" \
     --load="module-native-protocol-unix auth-anonymous=1" && pactl info >/dev/null 2>&1; then
  export SDL_AUDIODRIVER=pulseaudio PULSE_SERVER=unix:$runtime/pulse/native
  echo "info audio_driver PulseAudio $(pulseaudio --version | awk '{print $2}'), null sink" >>"$results"
else
  export SDL_AUDIODRIVER=dummy
  echo "info audio_driver SDL dummy (no PulseAudio could start)" >>"$results"
fi
echo "Sound: $(sed -n 's/^info audio_driver //p' "$results")"

declare -A program=(
  [dravik]=build/game/dravik-puzzles
  [floor]=build/bench/bench_bare_window
  [fifteen]=/usr/games/sgt-fifteen
  [taquin]=/usr/games/gnome-taquin
)
names=(dravik floor fifteen taquin)
step=build/bench/bench_window_step

# CPU time of a process: each thread's nanoseconds (schedstat), and the kernel's tick
# count for the whole process (ended threads included) as a cross-check.
# Threads that end meanwhile take their time with them, so the ns figure counts only
# threads alive at both readings (the tick count keeps them).
cpu_ns() { for t in /proc/"$1"/task/*; do echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)"; done; }
cpu_ms_between() {  # cpu_ms_between "BEFORE" "AFTER"
  awk 'NR == FNR {a[$1] = $2; next} ($1 in a) {s += $2 - a[$1]} END {printf "%.3f", s / 1e6}' \
    <(echo "$1") <(echo "$2")
}
cpu_ticks() { awk '{print $14 + $15}' /proc/"$1"/stat; }
memory() {  # prints "rss_kb pss_kb"
  awk '/^Rss:/ {r = $2} /^Pss:/ {p = $2} END {print r, p}' /proc/"$1"/smaps_rollup
}
idle() {  # idle PID KEY: processor time over 10 s
  local n0 n1 t0 t1
  n0=$(cpu_ns "$1"); t0=$(cpu_ticks "$1")
  sleep 10
  n1=$(cpu_ns "$1"); t1=$(cpu_ticks "$1")
  record "$2_cpu_ms $(cpu_ms_between "$n0" "$n1")"
  record "$2_ticks $((t1 - t0))"
}
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
field() { sed -n "s/.*\b$1=\([0-9.-]*\).*/\1/p" <<<"$2"; }
start() {  # start NAME: runs the program, sets pid, window and its geometry
  local line
  line=$(build/bench/bench_map_watch 30 "${program[$1]}" 2>>"$log" </dev/null)
  map_ms=$(field map_ms "$line"); map_cpu_ms=$(field cpu_ms "$line"); pid=$(field pid "$line"); wid=$(field wid "$line")
  win_x=$(field x "$line"); win_y=$(field y "$line"); win_w=$(field w "$line"); win_h=$(field h "$line")
}
# The game's steps, sent through the X server and checked there (bench_window_step): a
# puzzle chosen in the File menu (its mnemonic key), and a click on the 8 Rezazado counter
# at point 2, which moves it into the empty centre and plays the click sound. Places from
# app/frame_layout.h (menu bar 20 px) and puzzles/counters/counters_layout.h.
steps_failed=0
switch_to() {  # switch_to KEY: sets wid and the geometry to the new window's
  local line
  if ! line=$("$step" "$pid" 10 menu $((win_x + 18)) $((win_y + 10)) "$1" "$wid" 2>>"$log"); then
    steps_failed=$((steps_failed + 1)); return 1
  fi
  step_cpu_ms=$(field cpu_ms "$line"); step_wall_ms=$(field wall_ms "$line"); step_ticks=$(field ticks "$line")
  wid=$(field wid "$line"); win_x=$(field x "$line"); win_y=$(field y "$line")
}
click_counter() {
  "$step" "$pid" 5 click $((win_x + 638 + 22)) $((win_y + 20 + 76 + 22)) >/dev/null 2>>"$log" \
    || { steps_failed=$((steps_failed + 1)); return 1; }
}
# The game's connection to the sound server: there while its sound device is open.
sound_client() { pactl list clients 2>/dev/null | grep -c "application.process.id = \"$1\"" || true; }
# After a click: the game's connection to the sound server comes (the sound is played)
# and goes again (the device closed); prints the milliseconds until it went. Under the
# dummy driver neither can be seen from outside.
sound_played_and_closed() {
  local t0 i
  t0=$(date +%s%N)
  if [ "$SDL_AUDIODRIVER" = pulseaudio ]; then
    for i in $(seq 100); do [ "$(sound_client "$1")" -gt 0 ] && break; sleep 0.02; done
    [ "$(sound_client "$1")" -gt 0 ] || return 1
  fi
  for i in $(seq 200); do [ "$(sound_client "$1")" -eq 0 ] && break; sleep 0.05; done
  [ "$(sound_client "$1")" -eq 0 ] || return 1
  echo $((($(date +%s%N) - t0) / 1000000))
}

echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
record "load_before $(cut -d' ' -f1 /proc/loadavg)"
record "cores $(nproc)"

echo "Start-up, memory and idle: $runs interleaved runs of each program"
for name in "${names[@]}"; do  # warm the file cache
  start "$name"; sleep 1; stop "$pid"
done
for run in $(seq "$runs"); do
  # Each run in another order, so no program always follows the same one.
  shift_by=$(((run - 1) % ${#names[@]}))
  order=("${names[@]:shift_by}" "${names[@]:0:shift_by}")
  for name in "${order[@]}"; do
    start "$name"
    record "start_ms.$name $map_ms"
    record "start_cpu_ms.$name $map_cpu_ms"
    record "window_w.$name $win_w"
    record "window_h.$name $win_h"
    sleep 2
    read -r rss pss < <(memory "$pid")
    record "rss_kb.$name $rss"
    record "pss_kb.$name $pss"
    if ((run <= idle_runs)); then
      sleep 1  # the game's splash has gone by now
      idle "$pid" "idle.$name"
    fi
    if [ "$name" = dravik ]; then
      # The state a player is in: another puzzle chosen, and one move with its sound.
      ((run <= idle_runs)) || sleep 1.5  # the splash, modal, has gone
      if switch_to c; then
        sleep 1.5
        read -r rss pss < <(memory "$pid")
        record "switched_rss_kb.dravik $rss"
        if click_counter && closed_ms=$(sound_played_and_closed "$pid"); then
          record "sound_closed_ms.dravik $closed_ms"
          sleep 1
          read -r rss pss < <(memory "$pid")
          record "sound_rss_kb.dravik $rss"
          record "sound_pss_kb.dravik $pss"
          ((run <= idle_runs)) && idle "$pid" "sound_idle.dravik"
        else
          record "sound_failed.dravik 1"
        fi
      fi
    fi
    stop "$pid"
  done
  echo "  run $run of $runs done"
done

echo "Memory and switches over $rounds rounds through the windows (File menu, through the X server)"
start dravik
sleep 3
read -r rss pss < <(memory "$pid")
record "round_rss_kb.0 $rss"
record "round_pss_kb.0 $pss"
rounds_done=0
switches=0
# Every registered puzzle's File-menu mnemonic, in number order: a round goes from the
# second puzzle (8 Rezazado: one move, its sound) through the others back to the first.
menu_keys=()
while read -r _ key; do menu_keys+=("$key"); done < <(
  for registration in puzzles/*/CMakeLists.txt; do
    awk 'match($0, /NUMBER [0-9]+/) { n = substr($0, RSTART + 7, RLENGTH - 7) }
         match($0, /CAPTION "[^"]*"/) { c = substr($0, RSTART + 9, RLENGTH - 10); k = tolower(substr(c, index(c, "&") + 1, 1)) }
         END { if (n != "") print n, k }' "$registration"
  done | sort -n)
round_keys=("${menu_keys[@]:1}" "${menu_keys[0]}")
counter_key=${menu_keys[1]}
for round in $(seq "$rounds"); do
  ok=1
  for key in "${round_keys[@]}"; do
    if ! switch_to "$key"; then ok=0; break; fi
    switches=$((switches + 1))
    record "switch_cpu_ms $step_cpu_ms"
    record "switch_wall_ms $step_wall_ms"
    record "switch_ticks $step_ticks"
    if [ "$key" = "$counter_key" ]; then
      sleep 0.3
      click_counter || { ok=0; break; }
    fi
    sleep 0.1
  done
  ((ok)) || break
  rounds_done=$round
  if ((round == 1 || round == 10 || round == 50 || round == rounds)); then
    sleep 1.5
    read -r rss pss < <(memory "$pid")
    record "round_rss_kb.$round $rss"
    record "round_pss_kb.$round $pss"
  fi
done
record "switches $switches"
record "rounds $rounds"
record "rounds_done $rounds_done"
record "steps_failed $steps_failed"
stop "$pid"

echo "In-process: clicks, sound start and waits"
# soundStart in processes of their own: each one's first sound must be its run's first.
: >"$out/sound_start.txt"
for _ in $(seq "$sound_runs"); do
  build/bench/puzzle_bench soundStart >>"$out/sound_start.txt" 2>&1 \
    || echo "puzzle_bench soundStart failed: see $out/sound_start.txt"
done
build/bench/puzzle_bench -iterations "$clicks" clickCost waitingCpu \
  >"$out/puzzle_bench.txt" 2>&1 || echo "puzzle_bench failed: see $out/puzzle_bench.txt"
grep -h '^BENCH ' "$out/sound_start.txt" "$out/puzzle_bench.txt" | cut -d' ' -f2- >>"$results"

echo "File opens during a scripted game (strace)"
strace -f -e trace=openat -o "$out/openat.txt" \
  build/bench/puzzle_bench scriptedGame >"$out/scripted_game.txt" 2>&1 \
  || echo "scripted game failed: see $out/scripted_game.txt"

record "load_after $(cut -d' ' -f1 /proc/loadavg)"
echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 bench/report.py "$results" "$out/openat.txt" bench/results.md README.md
echo "Table written to bench/results.md and README.md"
