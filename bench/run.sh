#!/usr/bin/env bash
# Runs the benchmarks and writes their figures, with the machine they ran
# on, into the README's benchmark section (between the bench markers).
#   bench/run.sh [--no-readme]
# Figures: battle frame cost with 8 and 200 enemies, simulation only and
# with drawing (Google Benchmark, bench/battle_bench.cpp); one save and one
# load of the whole state (bench/save_bench.cpp); and, from the game binary
# itself, run headless: simulation speed in game seconds per wall second
# with the autoplayer fighting (with and without drawing every frame), the
# wall time from process start to the interactive hub, and the peak memory
# of a battle.
set -euo pipefail
cd "$(dirname "$0")/.."
readme=1
[[ "${1:-}" == "--no-readme" ]] && readme=0

cmake --preset default >/dev/null
cmake --build build -j "${BG_JOBS:-6}" --target bladeguard bladeguard_bench >/dev/null
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

build/bladeguard_bench --benchmark_filter='BM_BattleFrame|BM_SaveGame|BM_LoadGame' \
  --benchmark_min_time=0.5 --benchmark_format=json >"$work/gbench.json" 2>/dev/null

now_ms() { date +%s%3N; }
game() {  # script text -> runs it headless in a fresh data folder, prints its output
  rm -rf "$work/data"
  printf '%b' "$1" >"$work/script.txt"
  build/bladeguard --headless --seed 7 --data-dir "$work/data" --script "$work/script.txt" 2>/dev/null
}

# Simulation speed: a battle at stage 1 fought by the autoplayer.
sim() {  # draw mode -> game seconds per wall second
  local secs=120 t0 t1
  t0=$(now_ms)
  game "set GameManager.Tutorial 20\ndraw $1\nscene GamePlay\nautoplay on\nwait $secs\n" >/dev/null
  t1=$(now_ms)
  python3 -c "print(f'{$secs / max(($t1 - $t0) / 1000.0, 1e-3):.1f}')"
}
sim_nodraw=$(sim asked)
sim_draw=$(sim every)

# Start to the interactive hub: process start, stored settings, texts,
# display, the loading screens, the start menu's button, the hub drawn.
hub_ms=()
for _ in 1 2 3 4 5; do
  t0=$(now_ms)
  game "scene LoadingFirst\nwait 0.5\nclick btnStart\nwait 1\nexpect GameManager.indexLoading 0\nstats\n" >/dev/null
  t1=$(now_ms)
  hub_ms+=($(( t1 - t0 )))
done
hub_median=$(printf '%s\n' "${hub_ms[@]}" | sort -n | sed -n 3p)

# Peak memory of a battle: the boss of stage 5, two minutes, every frame drawn.
mem=$(game "set GameManager.Tutorial 20\nset GameManager.stage 4\ndraw every\nscene GamePlay\nautoplay on\nwait 120\nmemory\n" | tail -n 1)

machine="$(lscpu | sed -n 's/^Model name: *//p' | head -1), $(nproc) cores, $(free -g | awk '/^Mem:/ {print $2}') GB, $(. /etc/os-release && echo "$PRETTY_NAME"), $(c++ --version | head -1)"

python3 - "$work/gbench.json" "$sim_nodraw" "$sim_draw" "$hub_median" "$mem" "$machine" "$readme" <<'EOF'
import json, re, sys, datetime
gb, sim_nodraw, sim_draw, hub, mem, machine, readme = sys.argv[1:8]
runs = {b["name"]: b for b in json.load(open(gb))["benchmarks"]}
def t(name, unit):
    b = runs.get(name)
    if not b:
        return "n/a"
    v = b["real_time"]
    scale = {"ms": {"ms": 1, "us": 1e-3, "ns": 1e-6}, "us": {"ms": 1e3, "us": 1, "ns": 1e-3}}[unit][b["time_unit"]]
    return f"{v * scale:.2f} {unit}"
rows = [
    ("battle frame, 8 enemies, simulation", t("BM_BattleFrame8EnemiesNoDraw", "ms")),
    ("battle frame, 8 enemies, simulation + drawing", t("BM_BattleFrame8Enemies", "ms")),
    ("battle frame, 200 enemies, simulation", t("BM_BattleFrame200EnemiesNoDraw", "ms")),
    ("battle frame, 200 enemies, simulation + drawing", t("BM_BattleFrame200Enemies", "ms")),
    ("headless simulation, autoplayer fighting stage 1", f"{sim_nodraw} game s per wall s"),
    ("the same, drawing every frame", f"{sim_draw} game s per wall s"),
    ("start to interactive hub (whole process, median of 5)", f"{hub} ms"),
    ("battle memory (boss of stage 5, 2 min, drawn)", mem),
    ("one save (whole state, 32 keys)", t("BM_SaveGame", "us")),
    ("one load", t("BM_LoadGame", "us")),
]
table = "| figure | value |\n|---|---:|\n" + "".join(f"| {a} | {b} |\n" for a, b in rows)
text = (f"Measured {datetime.date.today().isoformat()} by `bench/run.sh` on {machine}; "
        "release build (RelWithDebInfo), headless, off-screen software drawing at 1280x720.\n\n" + table)
print(text)
if readme == "1":
    r = open("README.md").read()
    begin, end = "<!-- bench:begin -->", "<!-- bench:end -->"
    block = f"{begin}\n{text}{end}"
    if begin in r:
        r = re.sub(re.escape(begin) + ".*?" + re.escape(end), lambda m: block, r, flags=re.S)
    else:
        r += "\n## Benchmarks\n\n" + block + "\n"
    open("README.md", "w").write(r)
EOF
