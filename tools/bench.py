#!/usr/bin/env python3
"""Runs every benchmark program of a build and prints one table of the figures that matter.

    tools/bench.py [BUILD_DIR]        (what `make bench` runs)

Each program writes its Google Benchmark JSON to BUILD_DIR/bench-results/; repeated benchmarks are
read by their median. Ours and a peer are always measured in the same run, their repetitions
interleaved, so their ratio holds on a busy machine even where the times themselves do not. The
single-threaded programs run pinned to one core, so a migration between cores does not land in
one repetition and not the other: the core that ran a short loop fastest, since on a shared host
some cores share their hardware with busier neighbours than others. The render benchmark runs under a virtual display (xvfb-run)
when there is no display. A figure whose program or peer is missing is shown as "-".
"""
import json
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

build = Path(sys.argv[1] if len(sys.argv) > 1 else "build")
bench_dir = build / "bench"
out_dir = build / "bench-results"
out_dir.mkdir(exist_ok=True)
UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def quietest_core():
    """The core this process may run on that runs a short loop fastest, best of a few tries."""
    allowed = os.sched_getaffinity(0)
    best, best_time = max(allowed), None
    for core in sorted(allowed):
        os.sched_setaffinity(0, {core})
        took = None
        for _ in range(3):
            start = time.perf_counter()
            x = 0
            for i in range(100000):
                x += i * i
            took = min(took or 1e9, time.perf_counter() - start)
        if best_time is None or took < best_time:
            best, best_time = core, took
    os.sched_setaffinity(0, allowed)
    return best


def run(program):
    binary = bench_dir / program
    if not binary.exists():
        return None
    out = out_dir / f"{program}.json"
    command = [str(binary), f"--benchmark_out={out}", "--benchmark_out_format=json",
               "--benchmark_repetitions=5", "--benchmark_enable_random_interleaving=true",
               "--benchmark_report_aggregates_only=true"]
    pin = None
    if program.startswith("render_"):
        # The software rasteriser draws on every core: not pinned.
        if not os.environ.get("DISPLAY"):
            if not shutil.which("xvfb-run"):
                return None
            command = ["xvfb-run", "-a", "-s", "-screen 0 540x960x24"] + command
    else:
        pin = {quietest_core()}
    print(f"tools/bench.py: running {program}" + (f" on core {min(pin)}" if pin else ""), file=sys.stderr,
          flush=True)
    subprocess.run(command, check=False, stdout=subprocess.DEVNULL,
                   preexec_fn=(lambda: os.sched_setaffinity(0, pin)) if pin else None)
    if not out.exists():
        return None
    results = {}
    for b in json.loads(out.read_text())["benchmarks"]:
        if b.get("error_occurred"):
            continue
        name = b.get("run_name", b["name"])
        # The median of repetitions when there are some; a single run otherwise.
        if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
            continue
        if b.get("run_type") == "aggregate" or name not in results:
            b["seconds"] = b["real_time"] * UNIT[b["time_unit"]]
            results[name] = b
    return results


def find(results, prefix):
    """The result whose name starts with prefix (names carry iteration and repeat suffixes)."""
    if not results:
        return None
    for name, b in results.items():
        if name == prefix or name.startswith(prefix + "/"):
            return b
    return None


def seconds(results, prefix):
    b = find(results, prefix)
    return b["seconds"] if b else None


def ratio(a, b):
    return a / b if a is not None and b else None


rows = []


def row(figure, ours, peer, value, goal, met):
    rows.append((figure, ours, peer, value, goal, met))


def fmt(x, unit="", scale=1.0, digits=2):
    return "-" if x is None else f"{x * scale:.{digits}f}{unit}"


def scaling_row(figure, results, name_of, small_n, large_n, unit, scale, goal, most):
    """The cost per item at large_n against that at small_n."""
    small = ratio(seconds(results, name_of(small_n)), small_n)
    large = ratio(seconds(results, name_of(large_n)), large_n)
    r = ratio(large, small)
    row(figure, fmt(large, unit, scale), fmt(small, unit, scale), fmt(r, "x"), goal, r is not None and r <= most)


dispatch = run("dispatch")
if dispatch is not None:
    for n in (1000, 10000, 100000):
        ours = seconds(dispatch, f"RuntimeStep/entities:{n}/crowded:0")
        raw = seconds(dispatch, f"RawVirtualLoop/entities:{n}")
        r = ratio(ours, raw)
        row(f"dispatch per entity, {n} entities", fmt(ours, " ns", 1e9 / n), fmt(raw, " ns raw", 1e9 / n),
            fmt(r, "x"), "<= 1.5x", r is not None and r <= 1.5)
    scaling_row("dispatch per entity, 100k vs 1k", dispatch, lambda n: f"RuntimeStep/entities:{n}/crowded:0", 1000,
                100000, " ns", 1e9, "flat (<= 1.5x)", 1.5)
    plain = seconds(dispatch, "RuntimeStep/entities:10000/crowded:0")
    crowded = seconds(dispatch, "RuntimeStep/entities:10000/crowded:1")
    r = ratio(crowded, plain)
    row("dispatch, entities with hookless and inactive company", fmt(crowded, " us", 1e6),
        fmt(plain, " us plain", 1e6), fmt(r, "x"), "<= 1.1x", r is not None and r <= 1.1)

frame = run("gameplay_frame")
if frame is not None:
    per_person = {}
    for n in (250, 1000, 2000, 4000, 8000):
        per_person[n] = ratio(seconds(frame, f"GameplayFrame/{n}"), n)
    two = seconds(frame, "GameplayFrame/2000")
    row("headless frame, 2,000 people", fmt(two, " ms", 1e3), "", "", "<= 1 ms", two is not None and two <= 1e-3)
    r = ratio(per_person[8000], per_person[250])
    row("per person, 8,000 vs 250 people", fmt(per_person[8000], " us", 1e6), fmt(per_person[250], " us", 1e6),
        fmt(r, "x"), "<= 1.3x", r is not None and r <= 1.3)
    row("per person at 250 / 1k / 2k / 4k / 8k", " / ".join(fmt(per_person[n], "", 1e6) for n in per_person) + " us",
        "", "", "", None)

allocations = run("frame_allocations")
if allocations is not None:
    b = find(allocations, "SteadyFrameAllocations")
    if b:
        levels = {k: v for k, v in b.items() if k.startswith("Level")}
        worst = max(levels.values()) if levels else None
        allocating = sorted(((v, k) for k, v in levels.items() if v > 0), reverse=True)
        listed = " ".join(f"{k} {v:.2f}" for v, k in allocating[:3])
        others = f" (+{len(allocating) - 3} more)" if len(allocating) > 3 else ""
        row("allocations per steady frame (worst level)", fmt(worst, "", 1, 2),
            f"{len(levels)} levels; above 0: {listed or 'none'}{others}", "", "0", worst == 0)

tweens = run("tweens")
if tweens is not None:
    ours, peer = find(tweens, "OurTweens/10000"), find(tweens, "Tweeny/10000")
    r = ratio(ours and ours["seconds"], peer and peer["seconds"])
    row("10,000 tweens, 1,000 steps, vs tweeny", fmt(ours and ours["seconds"], " ms", 1e3),
        fmt(peer and peer["seconds"], " ms", 1e3), fmt(r, "x"), "<= 1.0x", r is not None and r <= 1.0)
    row("allocations to start a tween, vs tweeny", fmt(ours and ours["allocations_per_tween"], "", 1, 1),
        fmt(peer and peer["allocations_per_tween"], "", 1, 1), "", "0", bool(ours) and ours["allocations_per_tween"] == 0)

physics = run("physics_step")
if physics is not None:
    for scene, sizes in (("BoxGrid", (100, 1000, 5000)), ("Walls", (4, 40))):
        for n in sizes:
            ours, peer = seconds(physics, f"Ours{scene}/{n}"), seconds(physics, f"Bullet{scene}/{n}")
            bodies = find(physics, f"Ours{scene}/{n}")
            label = f"{int(bodies['bodies'])} bodies" if bodies else str(n)
            r = ratio(ours, peer)
            row(f"physics step, {scene}, {label}, vs Bullet", fmt(ours, " ms", 1e3), fmt(peer, " ms", 1e3), fmt(r, "x"),
                "<= 1.0x", r is not None and r <= 1.0)
    scaling_row("physics per body, 5,000 vs 100 boxes", physics, lambda n: f"OursBoxGrid/{n}", 100, 5000, " us", 1e6,
                "linear (<= 1.3x)", 1.3)

pooler = run("pooler_spawn")
if pooler is not None:
    scaling_row("pool return with 1,000 vs 100 out", pooler, lambda n: f"ReturnN/{n}", 100, 1000, " ns", 1e9,
                "O(1) (<= 1.3x)", 1.3)

render = run("render_frame")
if render is not None:
    level = seconds(render, "RenderFrame/people:0/packed:1")
    for packed, label in ((1, "packed"), (0, "spread")):
        crowd = seconds(render, f"RenderFrame/people:2000/packed:{packed}")
        r = ratio(crowd, level)
        fps = 1 / crowd if crowd else None
        row(f"render 540x960, 2,000 people {label}, vs the level alone", fmt(crowd, " ms", 1e3),
            fmt(level, " ms", 1e3), fmt(r, "x") + f" ({fmt(fps, ' fps', 1, 0)})", ">= 60 fps, <= 2.5x",
            fps is not None and fps >= 60 and r <= 2.5)
    collect = seconds(render, "CollectScene/people:2000/impostors:1")
    posed = seconds(render, "CollectScene/people:2000/impostors:0")
    row("render CPU side, 2,000 people (collect), far ones as pictures vs all posed", fmt(collect, " ms", 1e3),
        fmt(posed, " ms", 1e3), fmt(ratio(collect, posed), "x"), "", None)

load = os.getloadavg()[0]
headers = ("figure", "ours", "peer / reference", "ratio", "goal", "met")
table = [headers] + [(f, o, p, v, g, "" if m is None else ("yes" if m else "NO")) for f, o, p, v, g, m in rows]
widths = [max(len(r[i]) for r in table) for i in range(len(headers))]
print(f"\nSwell benchmarks ({build}), load average {load:.1f} on {os.cpu_count()} cores\n")
for i, r in enumerate(table):
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    if i == 0:
        print("  ".join("-" * w for w in widths))
