#!/usr/bin/env python3
"""Turns one run of bench/run.sh into the Markdown table.

    report.py RESULTS OPENAT_TRACE RESULTS_MD README_MD

RESULTS holds "key value" lines (a key repeats once per sample); OPENAT_TRACE is the
strace output of the scripted game. The table goes to RESULTS_MD whole and into README_MD
between the bench markers.
"""
import collections
import datetime
import re
import statistics
import sys

results_path, trace_path, md_path, readme_path = sys.argv[1:5]

samples = collections.defaultdict(list)
info = {}
for line in open(results_path):
    key, _, value = line.strip().partition(" ")
    if key == "info":
        name, _, text = value.partition(" ")
        info[name] = text
    elif value:
        samples[key].append(float(value))


def med(key):
    return statistics.median(samples[key]) if samples.get(key) else float("nan")


def spread_of(v, fmt):
    if not v:
        return "-"
    return f"{fmt.format(statistics.median(v))} ({fmt.format(min(v))}-{fmt.format(max(v))})"


def spread(key, fmt, scale=1.0):
    return spread_of([x * scale for x in samples.get(key, [])], fmt)


def quartiles(v):
    q = statistics.quantiles(v, n=4, method="inclusive") if len(v) > 1 else [v[0]] * 3
    return q[0], q[2]


def ok(flag):
    return "yes" if flag else "**no**"


def verdict_by_spread(ratios, target):
    """A verdict only where the middle half of the per-run ratios lies on one side."""
    low, high = quartiles(ratios)
    if high <= target:
        return "yes"
    if low > target:
        return "**no**"
    return "undecided (the middle half of the runs spans the target)"


peers = [("fifteen", "sgt-puzzles fifteen"), ("taquin", "gnome-taquin")]
programs = ["dravik", "floor"] + [p for p, _ in peers]
out = []
add = out.append

load_before = med("load_before")
load_after = med("load_after")
add(f"Taken {datetime.datetime.now():%Y-%m-%d %H:%M} under Xvfb on {int(med('cores'))} cores; "
    f"load average {load_before:.2f} before and {load_after:.2f} after the run"
    + (" (the machine was shared: timings are comparable within this table only)." if max(load_before, load_after) > 1 else ".")
    + f" Sound: {info.get('audio_driver', 'unknown')}.")
add("")
n_runs = len(samples["start_ms.dravik"])
add(f"### Against the floor and the peers ({n_runs} interleaved runs each, the order rotated from run to run; "
    "median (min-max))")
add("")
add("| measure | Dravik | bare Qt window (floor) | " + " | ".join(p[1] for p in peers)
    + " | Dravik / floor | " + " | ".join(f"Dravik / {p[0]}" for p in peers) + " | target | met |")
add("|---|---|---|" + "---|" * len(peers) + "---|" + "---|" * len(peers) + "---|---|")
add("| window size (pixels) | " + " | ".join(
    f"{int(med(f'window_w.{n}'))} x {int(med(f'window_h.{n}'))}" for n in programs)
    + " | - | - | - | (the peers as installed, at their own default size) | - |")

# Start-up: the ratio taken run by run (the programs of one run follow each other).
starts = {n: samples[f"start_ms.{n}"] for n in programs}
per_run = {n: [d / x for d, x in zip(starts["dravik"], starts[n])] for n in programs[1:]}


def ratio_cell(r):
    low, high = quartiles(r)
    return f"{statistics.median(r):.2f}x (middle half {low:.2f}-{high:.2f}, all {min(r):.2f}-{max(r):.2f})"


floor_verdict = verdict_by_spread(per_run["floor"], 1.15)
peer_verdicts = {p: verdict_by_spread(per_run[p], 1.0) for p, _ in peers}
add("| first window mapped (ms); ratio per run | " + " | ".join(spread(f"start_ms.{n}", "{:.1f}") for n in programs)
    + " | " + " | ".join(ratio_cell(per_run[n]) for n in programs[1:])
    + " | within 1.15x of the floor, faster than every peer (by the per-run ratio) | within: " + floor_verdict
    + "; faster than " + "; ".join(f"{p}: {v}" for p, v in peer_verdicts.items()) + " |")
# The same start-ups by the processor time they took: far less at the mercy of what else
# the machine is doing than the wall time, so it can decide where the wall time cannot.
cpu_starts = {n: [x for x in samples.get(f"start_cpu_ms.{n}", []) if x > 0] for n in programs}
if all(len(cpu_starts[n]) == n_runs for n in programs):
    cpu_per_run = {n: [d / x for d, x in zip(cpu_starts["dravik"], cpu_starts[n])] for n in programs[1:]}
    add("| processor time until the first window was mapped, all threads (ms); ratio per run | "
        + " | ".join(spread(f"start_cpu_ms.{n}", "{:.1f}") for n in programs)
        + " | " + " | ".join(ratio_cell(cpu_per_run[n]) for n in programs[1:])
        + " | (shown: the work behind the start-up above) | - |")


def memory_row(label, key, target, note):
    vals = {n: [x / 1024 for x in samples.get(f"{key}.{n}", [])] for n in programs}
    d = statistics.median(vals["dravik"])
    cells = [spread_of(vals[n], "{:.1f}") for n in programs]
    ratios = [f"{d / statistics.median(vals[n]):.2f}x" for n in programs[1:]]
    met = "-" if target is None else f"within: {ok(d <= target * statistics.median(vals['floor']))}"
    add(f"| {label} | " + " | ".join(cells) + " | " + " | ".join(ratios) + f" | {note} | {met} |")


memory_row("resident memory 2 s after mapping (MB)", "rss_kb", 1.1, "within 1.1x of the floor")
memory_row("proportional memory 2 s after mapping (MB)", "pss_kb", None,
           "none (shared pages split with whatever else runs)")
add("| processor time while idle 10 s, 3 s after mapping (ms) | " + " | ".join(
    spread(f"idle.{n}_cpu_ms", "{:.2f}") for n in programs)
    + " | - | - | - | none measurable (under one 10 ms tick) | "
    + ok(med("idle.dravik_cpu_ms") < 1 and max(samples["idle.dravik_ticks"]) == 0) + " |")
add("")

add("### The state a player is in: another puzzle chosen, one move made and its sound played")
add("")
add("Each Dravik run above goes on: 8 Rezazado chosen in the File menu and one counter moved by a click, "
    "both through the X server; the floor and the peers are as above (they play no sound).")
add("")
add("| measure | Dravik | Dravik / floor | target | met |")
add("|---|---|---|---|---|")
floor_rss = med("rss_kb.floor") / 1024
n_sound = len(samples.get("sound_rss_kb.dravik", []))
failed = len(samples.get("sound_failed.dravik", []))
sw = [x / 1024 for x in samples.get("switched_rss_kb.dravik", [])]
sd = [x / 1024 for x in samples.get("sound_rss_kb.dravik", [])]
if sw:
    add(f"| resident memory after the switch, before the move (MB) | {spread_of(sw, '{:.1f}')} "
        f"| {statistics.median(sw) / floor_rss:.2f}x | (shown) | - |")
if sd:
    add(f"| resident memory after the move and its sound, device closed again (MB; {n_sound} runs) "
        f"| {spread_of(sd, '{:.1f}')} | {statistics.median(sd) / floor_rss:.2f}x | within 1.15x of the floor "
        f"| {ok(statistics.median(sd) <= 1.15 * floor_rss)} |")
    add(f"| proportional memory after the sound (MB) | {spread('sound_pss_kb.dravik', '{:.1f}', 1 / 1024)} "
        f"| {med('sound_pss_kb.dravik') / med('pss_kb.floor'):.2f}x | (shown) | - |")
if samples.get("sound_closed_ms.dravik"):
    closed = samples["sound_closed_ms.dravik"]
    add(f"| the game's connection to the sound server gone, after the click (ms) | {spread_of(closed, '{:.0f}')} "
        f"| - | closed when silent | {ok(len(closed) == n_runs and failed == 0)} |")
if samples.get("sound_idle.dravik_cpu_ms"):
    add(f"| processor time while idle 10 s after the sound (ms) | {spread('sound_idle.dravik_cpu_ms', '{:.2f}')} "
        f"| - | none measurable (under one 10 ms tick) "
        f"| {ok(med('sound_idle.dravik_cpu_ms') < 1 and max(samples['sound_idle.dravik_ticks']) == 0)} |")
if failed:
    add(f"| runs whose move or sound could not be confirmed | {failed} | - | none | **no** |")
for key, label in [("first", "the first sound of the run (opens the device; the library was loaded when the window opened)"),
                   ("open", "a sound while the device is open"),
                   ("reopen", "a sound after a quiet spell (the device opened again)")]:
    v = samples.get(f"sound_start_ms.{key}")
    if v:
        slow = sum(1 for x in v if x > 10)
        add(f"| {label}: click until the sound is queued on a running device, in process ({len(v)}; ms) "
            f"| {spread_of(v, '{:.2f}')}; {slow} of {len(v)} over 10 ms | - | within 10 ms (by the median; "
            f"the slow ones are shown) | {ok(statistics.median(v) <= 10)} |")
add("")

add("### The game alone")
add("")
add("| measure | figure | target | met |")
add("|---|---|---|---|")
rounds = int(med("rounds"))
done = int(med("rounds_done"))
r0 = med("round_rss_kb.0") / 1024
r1 = med("round_rss_kb.1") / 1024
rn = med(f"round_rss_kb.{done}") / 1024 if samples.get(f"round_rss_kb.{done}") else float("nan")
marks = [m for m in (1, 10, 50, rounds) if samples.get(f"round_rss_kb.{m}")]
add(f"| resident memory (MB): at start / after round " + " / ".join(str(m) for m in marks)
    + f" through the five windows (each round one move in 8 Rezazado) | {r0:.1f} / "
    + " / ".join(f"{med(f'round_rss_kb.{m}') / 1024:.1f}" for m in marks)
    + f" ({done} of {rounds} rounds, every step checked through the X server; {int(med('steps_failed'))} steps failed) "
    f"| no growth past the first round (within 1 MB) | {ok(rn - r1 <= 1.0 and done == rounds and med('steps_failed') == 0)} |")
add(f"| proportional memory (MB): after round 1 / {done} | {med('round_pss_kb.1') / 1024:.1f} / "
    f"{med(f'round_pss_kb.{done}') / 1024:.1f} | (shown) | - |")
sw_cpu = samples.get("switch_cpu_ms", [])
if sw_cpu:
    mean_all = sum(samples.get("switch_ticks", [])) * 10 / len(sw_cpu)
    add(f"| puzzle switch through the real File menu (its key pressed through the X server) until the new window "
        f"is mapped and the old one destroyed, {len(sw_cpu)} switches: wall / processor time (ms) "
        f"| {spread('switch_wall_ms', '{:.1f}')} / {spread('switch_cpu_ms', '{:.1f}')} (threads alive throughout); "
        f"all threads, by the kernel's 10 ms ticks summed over the switches: {mean_all:.1f} on average "
        f"| processor time within one 60 Hz frame (16.7 ms) | {ok(statistics.median(sw_cpu) < 16.7 and mean_all < 16.7)} |")
waits = [("flash", "Raceway wrong-answer flash"), ("counters_new_game", "8 Rezazado New Game"),
         ("blocks_new_game", "Dediv Ozorav New Game"), ("bishops_refused", "Vuduzu'd Evozad refused move")]
for key, label in waits:
    pct = med(f"wait.{key}.cpu_percent")
    add(f"| {label} (in process): processor time over its {med(f'wait.{key}.wall_ms') / 1000:.1f} s "
        f"| {pct:.2f}% of one core ({med(f'wait.{key}.cpu_ms'):.1f} ms) | under 1% | {ok(pct < 1)} |")
names = [("raceway", "Raceway"), ("counters", "8 Rezazado"), ("convoy", "Zizev Azevaz"),
         ("blocks", "Dediv Ozorav"), ("bishops", "Vuduzu'd Evozad")]
for n, label in names:
    key = f"click_ms.{n}"
    if not samples.get(f"{key}.median"):
        continue
    what = "page arrow (reads and shows a page)" if n == "raceway" else "board control"
    m = med(f"{key}.median")
    add(f"| {label} {what}: click injected in process until repainted, {int(med(f'{key}.n'))} clicks (ms) "
        f"| {m:.3f} (10%-90%: {med(f'{key}.p10'):.3f}-{med(f'{key}.p90'):.3f}) | well under 1 ms | {ok(m < 1)} |")

# File opens per step of the scripted game.
mark = re.compile(r'openat\([^"]*"/dravik-bench-mark/([^"]+)"')
opened = re.compile(r'openat\([^"]*"([^"]+)"')
steps = collections.defaultdict(collections.Counter)
step_count = collections.Counter()
current = None
for line in open(trace_path):
    m = mark.search(line)
    if m:
        current = m.group(1)
        step_count[current] += 1
        continue
    m = opened.search(line)
    if m and current:
        steps[current][m.group(1)] += 1

# The bench's private copy of the program folder.
folder = re.compile(r"^.*/puzzle_bench-[^/]+/?")


def short(path):
    return folder.sub("", path) if folder.match(path) else path


allowed = {
    "click-page": re.compile(r"^[1-5]/\d+\.gif$"),
    "click-board": re.compile(r"^(3/X/\d+\.gif|SOUND/APPLAUS\.WAV)$"),
    "click-send": re.compile(r"^(\.?data\.ini(\..*\.tmp)?|SOUND/APPLAUS\.WAV|)$"),
}
# Libraries (the sound library with those behind it, loaded in the background when a
# window with a click sound opens; Qt's plugins) are set apart; no click may open one.
library = re.compile(r"^(/etc/ld\.so\.cache|/(usr/)?lib/.*\.so(\.\d+)*)$")
library_opens = collections.Counter()
library_steps = set()
for step, files in steps.items():
    for path in [p for p in files if library.match(p)]:
        library_opens[path] += files.pop(path)
        library_steps.add(step)

add("")
add("### Files opened per click (strace -f -e trace=openat, scripted game through all five windows, "
    f"sound: {info.get('audio_driver', 'unknown')})")
add("")
add("| step | steps | files opened (times) | only what the game reads on purpose |")
add("|---|---|---|---|")
clean = True
for step in sorted(step_count):
    files = steps.get(step, {})
    rule = next((r for k, r in allowed.items() if step.startswith(k)), None)
    listing = ", ".join(f"`{short(p) or '(program folder)'}` ({c})" for p, c in sorted(files.items())) or "none"
    if rule is None:
        if step in ("start", "end"):
            continue  # Qt's own start-up, and removing the private folder
        # Loading a window reads its page 1, icon and click sound; Qt's first use of a
        # font or a picture format reads more. Only counted here.
        listing = f"{sum(files.values())} opens of {len(files)} files"
        verdict = "- (not a click)"
    else:
        good = all(rule.match(short(p).rstrip("/")) for p in files)
        clean = clean and good
        verdict = ok(good)
    add(f"| {step} | {step_count[step]} | {listing} | {verdict} |")
add("")
if library_opens:
    sdl = sorted(p.rsplit("/", 1)[-1] for p in library_opens if "libSDL2" in p)
    clicked = [s for s in library_steps if s.startswith("click")]
    clean = clean and not clicked
    add(f"Libraries (the loader's cache and {len({p.rsplit('/', 1)[-1] for p in library_opens})} libraries, the sound "
        f"library `{', '.join(sdl) or '-'}` and those behind it among them; {sum(library_opens.values())} opens, tried "
        f"paths included) are opened in {', '.join(sorted(library_steps))}: "
        + ("by no click" if not clicked else f"**by a click** ({', '.join(sorted(clicked))})")
        + "; they are left out of the rows above. The sound library loads in the background when the first window "
        "with a click sound opens. What the first sound and a sound after a quiet spell open (the sound server's "
        "client reading its configuration as the device opens) stays in their rows.")
    add("")
add("Pages (`n/p.gif`), score strips (`3/X/k.gif`), the applause and `data.ini` (with its folder, "
    "locked while the count is written, and the temporary file it is written through) are the files "
    "the game reads on purpose; nothing else may be opened by a click.")

table = "\n".join(out) + "\n"
with open(md_path, "w") as f:
    f.write("# Benchmark results\n\nWritten by `bash bench/run.sh`; what each figure measures: "
            "`bench/README.md`.\n\n" + table)
readme = open(readme_path).read()
begin, end = "<!-- bench table begin -->", "<!-- bench table end -->"
if begin in readme and end in readme:
    head, rest = readme.split(begin, 1)
    _, tail = rest.split(end, 1)
    open(readme_path, "w").write(head + begin + "\n" + table + end + tail)
print(table)
