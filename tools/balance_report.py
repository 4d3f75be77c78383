#!/usr/bin/env python3
"""Turns the autoplayer's battle log (CSV from `autoplay report FILE`) into a
Markdown table of every stage and an SVG plot, so a designer sees where the
curve is too steep: tries per stage, time, health left, what was earned and
what was bought.

    tools/balance_report.py LOG.csv OUT.md OUT.svg

Only the standard library; the plot is drawn by hand.
"""
import csv
import sys
from collections import OrderedDict
from xml.sax.saxutils import escape


def read(path):
    with open(path, newline="") as f:
        rows = list(csv.DictReader(f))
    for r in rows:
        for k in ("stage", "attempt", "stars", "coins", "gems"):
            r[k] = int(r[k])
        for k in ("seconds", "health_left", "heap_mb"):
            r[k] = float(r[k])
    return rows


def by_stage(rows):
    stages = OrderedDict()
    for r in rows:
        s = stages.setdefault(r["stage"], {"tries": [], "upgrades": {}})
        s["tries"].append(r)
        for part in filter(None, (p.strip() for p in r["upgrades"].split(";"))):
            what, _, n = part.rpartition(" ")
            s["upgrades"][what] = s["upgrades"].get(what, 0) + int(n)
    return stages


def deciding(s):
    """The first won try of a stage (later tries are replays for coins), else its last try."""
    return next((t for t in s["tries"] if t["result"] == "won"), s["tries"][-1])


def split(s):
    """The tries up to and including the first win, and the replays after it."""
    for i, t in enumerate(s["tries"]):
        if t["result"] == "won":
            return s["tries"][: i + 1], s["tries"][i + 1:]
    return s["tries"], []


def markdown(stages):
    out = []
    held = [(stage, len(split(s)[0]) - 1) for stage, s in stages.items() if len(split(s)[0]) > 1]
    if held:
        out.append("Lost and tried again: " + ", ".join(
            f"stage {st} ({n} {'loss' if n == 1 else 'losses'}{'' if deciding(stages[st])['result'] == 'won' else ', not won'})"
            for st, n in held) + ".\n")
    out += ["| stage | tries to win | result | stars | time (s) | health left | replays | coins | gems | upgrades bought before |",
            "|---:|---:|---|---:|---:|---:|---:|---:|---:|---|"]
    for stage, s in stages.items():
        last = deciding(s)
        until, replays = split(s)
        coins = sum(t["coins"] for t in s["tries"])
        gems = sum(t["gems"] for t in s["tries"])
        ups = ", ".join(f"{w} {n}" for w, n in sorted(s["upgrades"].items())) or "-"
        out.append(f"| {stage} | {len(until)} | {last['result']} | {last['stars']} | {last['seconds']:.0f} | "
                   f"{last['health_left'] * 100:.0f}% | {len(replays)} | {coins} | {gems} | {ups} |")
    return "\n".join(out) + "\n"


def svg(stages):
    W, H = 1200, 760
    left, right = 70, 30
    panels = [("tries until the first win (red: lost, orange: given up, green: won); grey: replays for coins and pieces", 30, 200), ("battle time of the first won try, else the last (s)", 250, 200),
              ("hero health left at the win (%) and upgrades bought on the way (bars)", 500, 200)]
    xs = list(stages.keys())
    n = max(75, max(xs) if xs else 1)
    step = (W - left - right) / n

    def x(stage):
        return left + (stage - 0.5) * step

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" '
             'font-family="sans-serif" font-size="12">',
             f'<rect width="{W}" height="{H}" fill="#ffffff"/>']
    for title, top, height in panels:
        parts.append(f'<text x="{left}" y="{top - 8}" font-size="14" font-weight="bold">{escape(title)}</text>')
        parts.append(f'<rect x="{left}" y="{top}" width="{W - left - right}" height="{height}" fill="none" stroke="#888"/>')
        for s in range(5, n + 1, 5):
            parts.append(f'<line x1="{x(s)}" y1="{top}" x2="{x(s)}" y2="{top + height}" stroke="#eee"/>')
    # Panel 1: the tries until the first win, stacked; above them in grey
    # the replays for coins and pieces, cut at the top with their count.
    top, height = 30, 200
    most = max([len(split(s)[0]) for s in stages.values()] + [1])
    unit = height / (most + 4)
    for stage, s in stages.items():
        until, replays = split(s)
        for i, t in enumerate(until):
            colour = "#3a3" if t["result"] == "won" else ("#c33" if t["result"] == "lost" else "#e90")
            y = top + height - (i + 1) * unit
            parts.append(f'<rect x="{x(stage) - step * 0.4:.1f}" y="{y:.1f}" width="{step * 0.8:.1f}" '
                         f'height="{max(unit - 1, 1):.1f}" fill="{colour}"/>')
        if replays:
            base = top + height - len(until) * unit
            h = min(len(replays) * unit, base - top)
            parts.append(f'<rect x="{x(stage) - step * 0.4:.1f}" y="{base - h:.1f}" width="{step * 0.8:.1f}" '
                         f'height="{h:.1f}" fill="#bbb"/>')
            if len(replays) * unit > base - top:
                parts.append(f'<text x="{x(stage):.1f}" y="{top + 10}" text-anchor="middle" font-size="9">'
                             f'{len(replays)}</text>')
    parts.append(f'<text x="{left - 8}" y="{top + height - most * unit + 10:.1f}" text-anchor="end">{most}</text>')
    parts.append(f'<text x="{left - 8}" y="{top + height}" text-anchor="end">0</text>')
    # Panel 2: time line.
    top, height = 250, 200
    longest = max([deciding(s)["seconds"] for s in stages.values()] + [1])
    pts = " ".join(f'{x(st):.1f},{top + height - deciding(s)["seconds"] / longest * height:.1f}'
                   for st, s in stages.items())
    parts.append(f'<polyline points="{pts}" fill="none" stroke="#36c" stroke-width="2"/>')
    parts.append(f'<text x="{left - 8}" y="{top + 10}" text-anchor="end">{longest:.0f}</text>')
    parts.append(f'<text x="{left - 8}" y="{top + height}" text-anchor="end">0</text>')
    # Panel 3: health left (line) and upgrades (bars).
    top, height = 500, 200
    most_up = max([sum(s["upgrades"].values()) for s in stages.values()] + [1])
    for st, s in stages.items():
        u = sum(s["upgrades"].values())
        h = u / most_up * height
        parts.append(f'<rect x="{x(st) - step * 0.35:.1f}" y="{top + height - h:.1f}" width="{step * 0.7:.1f}" '
                     f'height="{h:.1f}" fill="#cbd"/>')
    pts = " ".join(f'{x(st):.1f},{top + height - deciding(s)["health_left"] * height:.1f}'
                   for st, s in stages.items())
    parts.append(f'<polyline points="{pts}" fill="none" stroke="#c60" stroke-width="2"/>')
    parts.append(f'<text x="{left - 8}" y="{top + 10}" text-anchor="end">100%</text>')
    parts.append(f'<text x="{W - right + 4}" y="{top + 10}" font-size="10">{most_up}</text>')
    # Stage axis.
    for s in range(5, n + 1, 5):
        parts.append(f'<text x="{x(s):.1f}" y="{720}" text-anchor="middle">{s}</text>')
    won = sum(1 for s in stages.values() if deciding(s)["result"] == "won")
    tries = sum(len(s["tries"]) for s in stages.values())
    parts.append(f'<text x="{W / 2}" y="{745}" text-anchor="middle">stage — {won} of {len(stages)} stages won '
                 f'in {tries} battles</text>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main(argv):
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    rows = read(argv[1])
    if not rows:
        print(f"{argv[1]}: no battles in the log", file=sys.stderr)
        return 1
    stages = by_stage(rows)
    with open(argv[2], "w") as f:
        f.write(markdown(stages))
    with open(argv[3], "w") as f:
        f.write(svg(stages))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
