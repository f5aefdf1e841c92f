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
for line in open(results_path):
    key, _, value = line.strip().partition(" ")
    if value:
        samples[key].append(float(value))


def med(key):
    return statistics.median(samples[key]) if samples.get(key) else float("nan")


def spread(key, fmt):
    v = samples.get(key)
    if not v:
        return "-"
    return f"{fmt.format(statistics.median(v))} ({fmt.format(min(v))}-{fmt.format(max(v))})"


def ok(flag):
    return "yes" if flag else "**no**"


peers = [("fifteen", "sgt-puzzles fifteen"), ("taquin", "gnome-taquin")]
rows = []
out = []
add = out.append

load_before = med("load_before")
load_after = med("load_after")
add(f"Taken {datetime.datetime.now():%Y-%m-%d %H:%M} under Xvfb on {int(med('cores'))} cores; "
    f"load average {load_before:.2f} before and {load_after:.2f} after the run"
    + (" (the machine was shared: timings are comparable within this table only)." if load_before > 1 else "."))
add("")
add(f"### Against the floor and the peers ({len(samples['start_ms.dravik'])} runs each; median (min-max))")
add("")
add("| measure | Dravik | bare Qt window (floor) | " + " | ".join(p[1] for p in peers)
    + " | Dravik / floor | " + " | ".join(f"Dravik / {p[0]}" for p in peers) + " | target | met |")
add("|---|---|---|" + "---|" * len(peers) + "---|" + "---|" * len(peers) + "---|---|")


def compare_row(label, key, fmt, scale, ratio_target, note):
    d = med(f"{key}.dravik") * scale
    f = med(f"{key}.floor") * scale
    ps = [med(f"{key}.{p}") * scale for p, _ in peers]
    cells = [spread(f"{key}.{n}", fmt) if scale == 1 else
             f"{fmt.format(med(f'{key}.{n}') * scale)}" for n in ["dravik", "floor"] + [p for p, _ in peers]]
    ratios = [f"{d / f:.2f}x"] + [f"{d / p:.2f}x" for p in ps]
    if ratio_target is None:
        met = "-"
    else:
        # The two halves apart: a peer below the floor itself is out of reach of any
        # program on this toolkit, and the table says so rather than hiding the ratio.
        beaten = [name for (name, _), p in zip(peers, ps) if d >= p]
        met = f"within: {ok(d <= ratio_target * f)}; below every peer: " + (
            ok(True) if not beaten else
            ok(False) + " (" + ", ".join(
                f"{name}{', itself below the floor' if med(f'{key}.{name}') * scale < f else ''}"
                for name in beaten) + ")")
    add(f"| {label} | " + " | ".join(cells) + " | " + " | ".join(ratios) + f" | {note} | {met} |")


compare_row("first window mapped (ms)", "start_ms", "{:.1f}", 1, 1.25,
            "within 1.25x of the floor, faster than every peer")
compare_row("resident memory 2 s after mapping (MB)", "rss_kb", "{:.1f}", 1 / 1024, 1.2,
            "within 1.2x of the floor, below every peer")
compare_row("proportional memory 2 s after mapping (MB)", "pss_kb", "{:.1f}", 1 / 1024, None,
            "none (shared pages split with whatever else runs)")
idle = {n: med(f"idle_cpu_ms.{n}") for n in ["dravik", "floor"] + [p for p, _ in peers]}
add("| processor time while idle 10 s (ms) | " + " | ".join(
    spread(f"idle_cpu_ms.{n}", "{:.2f}") for n in ["dravik", "floor"] + [p for p, _ in peers])
    + " | - | - | - | none measurable (under one 10 ms tick) | "
    + ok(idle["dravik"] < 10 and max(samples["idle_ticks.dravik"]) == 0) + " |")
add("")

add("### The game alone")
add("")
add("| measure | figure | target | met |")
add("|---|---|---|---|")
r0 = med("round_rss_kb.0") / 1024
r1 = med("round_rss_kb.1") / 1024
rounds = int(med("rounds"))
rn = med(f"round_rss_kb.{rounds}") / 1024
add(f"| resident memory (MB): at start / after round 1 / 10 / 50 / {rounds} through the five windows "
    f"| {r0:.1f} / {r1:.1f} / {med('round_rss_kb.10') / 1024:.1f} / {med('round_rss_kb.50') / 1024:.1f} / {rn:.1f} "
    f"({int(med('rounds_switched'))} of {rounds} rounds seen switching) "
    f"| no growth past the first round (within 1 MB) | {ok(rn - r1 <= 1.0 and med('rounds_switched') == rounds)} |")
add(f"| proportional memory (MB): after round 1 / {rounds} | {med('round_pss_kb.1') / 1024:.1f} / "
    f"{med(f'round_pss_kb.{rounds}') / 1024:.1f} | (shown) | - |")
waits = [("flash", "Raceway wrong-answer flash"), ("counters_new_game", "8 Rezazado New Game"),
         ("blocks_new_game", "Dediv Ozorav New Game"), ("bishops_refused", "Vuduzu'd Evozad refused move")]
for key, label in waits:
    pct = med(f"wait.{key}.cpu_percent")
    add(f"| {label}: processor time over its {med(f'wait.{key}.wall_ms') / 1000:.1f} s "
        f"| {pct:.2f}% of one core ({med(f'wait.{key}.cpu_ms'):.1f} ms) | under 1% | {ok(pct < 1)} |")
names = [("raceway", "Raceway"), ("counters", "8 Rezazado"), ("convoy", "Zizev Azevaz"),
         ("blocks", "Dediv Ozorav"), ("bishops", "Vuduzu'd Evozad")]
all_wall = [v for n, _ in names for v in samples.get(f"switch.wall_ms.{n}", [])]
all_cpu = [v for n, _ in names for v in samples.get(f"switch.cpu_ms.{n}", [])]
first_cpu = [v for n, _ in names for v in samples.get(f"switch_first.cpu_ms.{n}", [])]
if all_cpu:
    add(f"| puzzle switch, menu choice to window drawn ({len(all_cpu)} switches after the first round): "
        f"wall / processor time (ms) | {statistics.median(all_wall):.2f} ({min(all_wall):.2f}-{max(all_wall):.2f}) / "
        f"{statistics.median(all_cpu):.2f} ({min(all_cpu):.2f}-{max(all_cpu):.2f}); first round "
        f"{statistics.median(first_cpu):.2f} ms processor time | processor time within one 60 Hz frame (16.7 ms) "
        f"| {ok(max(all_cpu + first_cpu) < 16.7)} |")
for n, label in names:
    key = f"click_ms.{n}"
    what = "page arrow (reads and shows a page)" if n == "raceway" else "board control"
    m = med(f"{key}.median")
    add(f"| {label} {what}: click until repainted, {int(med(f'{key}.n'))} clicks (ms) "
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
# The sound library is loaded at the game's first sound, with the libraries behind it:
# that is one click's work, once. Its opens are set apart here and must all fall in one step.
library = re.compile(r"^(/etc/ld\.so\.cache|/(usr/)?lib/.*\.so(\.\d+)*)$")
library_opens = collections.Counter()
library_steps = set()
for step, files in steps.items():
    if not any(step.startswith(k) for k in allowed):
        continue
    for path in [p for p in files if library.match(p)]:
        library_opens[path] += files.pop(path)
        library_steps.add(step)

add("")
add("### Files opened per click (strace -f -e trace=openat, scripted game through all five windows)")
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
    once = len(library_steps) == 1
    clean = clean and once
    add(f"The sound library (`{', '.join(sdl) or '?'}`) and the {len({p.rsplit('/', 1)[-1] for p in library_opens}) - len(sdl)} "
        f"files behind it (libraries, the loader's cache; {sum(library_opens.values())} opens, tried paths included) are "
        f"opened at the game's first sound, in {', '.join(sorted(library_steps))}: "
        f"{'once, and by no other click' if once else '**in more than one step**'}; they are left out of the rows above.")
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
