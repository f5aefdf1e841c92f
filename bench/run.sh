#!/usr/bin/env bash
# The benchmark: the game against a bare Qt 6 Widgets window (the floor) and two Debian
# puzzle games, all in one run on one private Xvfb display. Writes bench/results.md and
# the table in README.md. Not part of the tests: its timings are only ever compared as
# ratios within one run.
#
#   bash bench/run.sh
#
# BENCH_RUNS (9) start-ups per program, BENCH_IDLE_RUNS (3) of them also idle 10 s,
# BENCH_ROUNDS (100) rounds through the five windows, BENCH_CLICKS (3000) clicks per
# puzzle, BENCH_DISPLAY (:94) the Xvfb display.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$here"
runs=${BENCH_RUNS:-9}
idle_runs=${BENCH_IDLE_RUNS:-3}
rounds=${BENCH_ROUNDS:-100}
clicks=${BENCH_CLICKS:-3000}
display=${BENCH_DISPLAY:-:94}

packages=(g++ make cmake pkg-config qt6-base-dev qt6-svg-dev libsdl2-dev libgif-dev libxcb1-dev
          fonts-dejavu-core fonts-dejavu-extra xvfb xauth xdotool x11-utils dbus strace procps
          python3 sgt-puzzles gnome-taquin)
bash tools/install-missing.sh "${packages[@]}"

echo "Building"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target dravik-puzzles bench_bare_window bench_map_watch puzzle_bench >/dev/null

out=build/bench/results
rm -rf "$out"
mkdir -p "$out"
results=$out/results.txt
log=$out/programs.log
: >"$results"
record() { echo "$*" >>"$results"; }

# A display of our own, and a session bus as a desktop has one (the GTK peer wants it).
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
bus_pid=
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
bus_pid=$(sed -n 2p <<<"$bus")
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

declare -A program=(
  [dravik]=build/game/dravik-puzzles
  [floor]=build/bench/bench_bare_window
  [fifteen]=/usr/games/sgt-fifteen
  [taquin]=/usr/games/gnome-taquin
)
order=(dravik floor fifteen taquin)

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
stop() {
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
}
start() {  # start NAME: runs the program, sets pid and map geometry
  local line
  line=$(build/bench/bench_map_watch 30 "${program[$1]}" 2>>"$log" </dev/null)
  map_ms=$(sed 's/.*map_ms=\([0-9.]*\).*/\1/' <<<"$line")
  pid=$(sed 's/.*pid=\([0-9]*\).*/\1/' <<<"$line")
  win_x=$(sed 's/.* x=\([0-9-]*\).*/\1/' <<<"$line")
  win_y=$(sed 's/.* y=\([0-9-]*\).*/\1/' <<<"$line")
}

echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg)"
record "load_before $(cut -d' ' -f1 /proc/loadavg)"
record "cores $(nproc)"

echo "Start-up, memory and idle: $runs runs of each program"
for name in "${order[@]}"; do  # warm the file cache
  start "$name"; sleep 1; stop "$pid"
done
for run in $(seq "$runs"); do
  for name in "${order[@]}"; do
    start "$name"
    record "start_ms.$name $map_ms"
    sleep 2
    read -r rss pss < <(memory "$pid")
    record "rss_kb.$name $rss"
    record "pss_kb.$name $pss"
    if ((run <= idle_runs)); then
      sleep 1  # the game's splash has gone by now
      n0=$(cpu_ns "$pid"); t0=$(cpu_ticks "$pid")
      sleep 10
      n1=$(cpu_ns "$pid"); t1=$(cpu_ticks "$pid")
      record "idle_cpu_ms.$name $(cpu_ms_between "$n0" "$n1")"
      record "idle_ticks.$name $((t1 - t0))"
    fi
    stop "$pid"
  done
  echo "  run $run of $runs done"
done

echo "Memory over $rounds rounds through the five windows (File menu, by mouse and key)"
start dravik
sleep 3
read -r rss pss < <(memory "$pid")
record "round_rss_kb.0 $rss"
record "round_pss_kb.0 $pss"
menu_x=$((win_x + 18)); menu_y=$((win_y + 10))
switched=0
window=$(xdotool search --onlyvisible --name 'Dravik Puzzle Quintet' | head -1)
for round in $(seq "$rounds"); do
  # Raceway -> 8 Rezazado -> Zizev Azevaz -> Dediv Ozorav -> Vuduzu'd Evozad -> Raceway
  for key in c z d v r; do
    xdotool mousemove "$menu_x" "$menu_y" click 1 sleep 0.05 key "$key" sleep 0.08
  done
  now=$(xdotool search --onlyvisible --name 'Dravik Puzzle Quintet' | head -1)
  [ "$now" != "$window" ] && switched=$((switched + 1))
  window=$now
  if ((round == 1 || round == 10 || round == 50 || round == rounds)); then
    sleep 0.5
    read -r rss pss < <(memory "$pid")
    record "round_rss_kb.$round $rss"
    record "round_pss_kb.$round $pss"
  fi
done
record "rounds $rounds"
record "rounds_switched $switched"
stop "$pid"

echo "In-process: clicks, switches and waits"
SDL_AUDIODRIVER=dummy build/bench/puzzle_bench -iterations "$clicks" clickCost switching waitingCpu \
  >"$out/puzzle_bench.txt" 2>&1
grep '^BENCH ' "$out/puzzle_bench.txt" | cut -d' ' -f2- >>"$results"

echo "File opens during a scripted game (strace)"
SDL_AUDIODRIVER=dummy strace -f -e trace=openat -o "$out/openat.txt" \
  build/bench/puzzle_bench scriptedGame >"$out/scripted_game.txt" 2>&1

record "load_after $(cut -d' ' -f1 /proc/loadavg)"
echo "Load after: $(cut -d' ' -f1-3 /proc/loadavg)"
python3 bench/report.py "$results" "$out/openat.txt" bench/results.md README.md
echo "Table written to bench/results.md and README.md"
