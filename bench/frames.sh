#!/usr/bin/env bash
# Frame rate of the windowed game on a machine without a GPU: the battle at
# stage index 0 and at the boss of stage index 4, on two cores, in a
# 1280x720 window under a virtual X server, on SDL's software renderer (the
# shared-memory window path) and on the default GL path. Prints one report
# line per run: frames, fps, median and 99th-percentile frame time, CPU
# milliseconds per frame, peak memory.
#   bench/frames.sh [SECONDS]        (default 10 s a run)
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-10}
bin=build/bladeguard
[ -x "$bin" ] || { echo "build first: cmake --build build" >&2; exit 2; }
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (package xvfb)" >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cores=0,1
run() {  # label, stage index, extra env...
    local label=$1 stage=$2; shift 2
    # A player past the guided battles: the guide's dimmed backdrop is not
    # what a battle costs.
    printf 'set GameManager.Tutorial 20\nset GameManager.stage %s\nscene GamePlay\nwait 2\n' "$stage" >"$data/setup.txt"
    rm -rf "$data/store"; mkdir -p "$data/store"
    local out
    out=$(env "$@" SDL_AUDIODRIVER=dummy taskset -c $cores xvfb-run -a -s "-screen 0 1280x720x24" \
          "$bin" --data-dir "$data/store" --seed 1 --script "$data/setup.txt" --measure "$secs" 2>/dev/null | tail -n 1)
    printf '%-28s %s\n' "$label" "$out"
}
run "software, stage 0" 0 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
run "software, boss stage 4" 4 SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
run "default GL, stage 0" 0
run "default GL, boss stage 4" 4
