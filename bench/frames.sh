#!/usr/bin/env bash
# Frame rate of the windowed game on a machine without a GPU, side by side
# with two other SDL 2 programs on the same paths: the battle at stage index
# 0 and at the boss of stage index 4, SuperTux 0.6.3 playing its first level
# (walked and jumped through with the keyboard), and SDL's testsprite2 (100
# sprites, no vsync: it draws as fast as it can). Every run is on two cores,
# in a 1280x720 window under a virtual X server, once on SDL's software
# renderer with a shared-memory window (no GL) and once on the default GL
# path (a CPU rasteriser here).
#
# Frames are counted the same way for every program: a small preloaded shim
# (bench/present_shim.c, built here) stamps each present with the clock, the
# process's CPU time and its peak resident memory. A run plays WARM seconds
# (loading, SuperTux's level intro) plus SECONDS; the table covers the last
# SECONDS. Columns: frames per second, median and 99th-percentile frame time,
# CPU milliseconds per frame (all threads of the program; the X server not
# counted), peak resident memory over the whole run, and the machine's
# one-minute load average when the run began (other work skews the figures).
#   bench/frames.sh [SECONDS]        (default 10 s a run)
# Installs the comparison programs first (scripts/install-deps --bench).
# BENCH_WARM=S changes the warm-up; BENCH_BLADEGUARD=PATH measures another
# build of the game (an older commit, for before-and-after figures).
# BENCH_ONLY=REGEX runs only the rows whose program and path match it (e.g.
# 'Bladeguard.*software'). BENCH_PIECES=DIR also keeps, for every row, the
# pieces of each frame's timing (bench/present_shim.c: when each sleep was
# due and woke, when each present began and ended, the pixels it handed
# over) in DIR/row-N.txt, and prints their summary under the table
# (bench/pieces.awk); the frame stamps themselves are taken the same way.
# The last two rows are the floor under all of them on the software path
# (bench/present_floor.c): a program that does nothing but present one area
# of its window exactly on each 1/60 s slot, so its p99 is what the display
# server's present alone costs in evenness on this machine; the areas are
# about what the game's stage 0 and boss frames hand over (0.12 and 0.35
# megapixels), since the server's time varies more the more it copies.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-10}
warm=${BENCH_WARM:-6}
root=$PWD
bin=$(realpath -m "${BENCH_BLADEGUARD:-build/bladeguard}")
piecesdir=${BENCH_PIECES:+$(realpath -m "$BENCH_PIECES")}
[ -x "$bin" ] || { echo "build first: cmake --build build" >&2; exit 2; }
scripts/install-deps --bench >&2 || echo "could not install the comparison programs; their rows are skipped" >&2
command -v xvfb-run >/dev/null || { echo "needs xvfb-run (package xvfb)" >&2; exit 2; }
command -v cc >/dev/null || { echo "needs a C compiler (package build-essential)" >&2; exit 2; }

supertux=/usr/games/supertux2
supertux_level=/usr/share/games/supertux2/levels/world1/welcome_antarctica.stl
testsprite=/usr/libexec/installed-tests/SDL2/testsprite2
cores=0,1
software=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shim=$work/present_shim.so
cc -O2 -Wall -Wextra -shared -fPIC -o "$shim" bench/present_shim.c -ldl
floor=$work/present_floor
# shellcheck disable=SC2046  # sdl2-config prints several words on purpose
command -v sdl2-config >/dev/null &&
    cc -O2 -Wall -Wextra -o "$floor" bench/present_floor.c $(sdl2-config --cflags --libs) ||
    echo "could not build bench/present_floor.c (needs libsdl2-dev); its row is skipped" >&2

# Runs inside the virtual X server: starts the program, plays it, stops it.
#   drive.sh MODE SECONDS program args...
# MODE own: the program stops by itself; timed: stopped after SECONDS;
# keys: as timed, walking right and jumping from the level's start on.
cat >"$work/drive.sh" <<'EOF'
#!/usr/bin/env bash
mode=$1 total=$2
shift 2
"$@" >/dev/null 2>&1 &
pid=$!
stop() {
    kill -TERM "$pid" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -KILL "$pid" 2>/dev/null || true
}
case $mode in
own) wait "$pid" || true ;;
timed) sleep "$total"; stop ;;
keys)
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name . 2>/dev/null | head -n 1 || true)
    sleep 4  # the level's title card
    [ -n "$wid" ] && xdotool windowfocus "$wid" 2>/dev/null || true
    xdotool keydown Right
    end=$((SECONDS + total - 4))
    while [ "$SECONDS" -lt "$end" ]; do
        sleep 0.8
        xdotool key space
    done
    xdotool keyup Right
    stop ;;
esac
wait "$pid" 2>/dev/null || true
EOF
chmod +x "$work/drive.sh"

# The table row of one run from its frame stamps: frames in the last $secs
# seconds before the final present; peak memory over the whole run.
summarise() {  # frames file
    local f=$1
    if [ ! -s "$f" ] || [ "$(wc -l <"$f")" -lt 3 ]; then
        echo "| - | - | - | - | - |"
        return
    fi
    awk -v secs="$secs" 'NR == FNR { last = $1; next } $1 >= last - secs * 1e9' "$f" "$f" >"$f.win"
    awk 'NR > 1 { printf "%.4f\n", ($1 - prev) / 1e6 } { prev = $1 }' "$f.win" | sort -n >"$f.dt"
    awk -v n="$(wc -l <"$f.dt")" '
        FILENAME ~ /\.dt$/ { d[FNR] = $1; next }
        FILENAME ~ /\.win$/ { if (FNR == 1) { t0 = $1; c0 = $2 } t1 = $1; c1 = $2; next }
        { if ($3 > peak) peak = $3 }
        END {
            if (n < 1 || t1 <= t0) { print "| - | - | - | - | - |"; exit }
            p99 = int(0.99 * n); if (p99 < 0.99 * n) p99++
            printf "| %.1f | %.2f | %.2f | %.2f | %.1f |\n", n / ((t1 - t0) / 1e9), d[int((n + 1) / 2)], d[p99],
                   (c1 - c0) / 1e6 / n, peak / 1024
        }' "$f.dt" "$f.win" "$f"
}

row=0
run() {  # program label, path label, drive mode, seconds, env... -- command...
    local program=$1 path=$2 mode=$3 total=$4
    shift 4
    local env=()
    while [ "$1" != "--" ]; do env+=("$1"); shift; done
    shift
    row=$((row + 1))
    if [ -n "${BENCH_ONLY:-}" ] && ! [[ "$program $path" =~ $BENCH_ONLY ]]; then return; fi
    local frames=$work/frames-$row.txt home=$work/home-$row
    local pieces=()
    if [ -n "$piecesdir" ]; then
        mkdir -p "$piecesdir"
        rm -f "$piecesdir/row-$row.txt"
        pieces=(BENCH_PACING_FILE="$piecesdir/row-$row.txt")
    fi
    mkdir -p "$home"
    local load
    load=$(cut -d' ' -f1 /proc/loadavg)
    # Each program gets a home of its own, so nothing it keeps between runs
    # (settings, saves) carries over or lands in the real home.
    env "${env[@]}" HOME="$home" XDG_DATA_HOME="$home" XDG_CONFIG_HOME="$home" SDL_AUDIODRIVER=dummy \
        BENCH_FRAMES_FILE="$frames" "${pieces[@]}" LD_PRELOAD="$shim" \
        taskset -c $cores xvfb-run -a -s "-screen 0 1280x720x24" "$work/drive.sh" "$mode" "$total" "$@" || true
    printf '| %-28s | %-10s %s %s |\n' "$program" "$path" "$(summarise "$frames")" "$load"
    if [ -n "$piecesdir" ]; then
        awk -v label="$program, $path" -v secs="$secs" -f "$root/bench/percentiles.awk" -f "$root/bench/pieces.awk" \
            "$piecesdir/row-$row.txt" >>"$work/pieces-summary.txt" 2>&1 || true
    fi
}

bladeguard() {  # label, stage index, path label, env...
    local label=$1 stage=$2 path=$3
    shift 3
    # A player past the guided battles (the guide's dimmed backdrop is not
    # what a battle costs), striking with the sword held down, with health
    # enough to last the run: the enemies and the boss close in and fight
    # for the whole measurement, instead of a fresh hero falling to the boss
    # in its twentieth second and the run timing the defeat screen.
    local setup=$work/setup-$stage.txt store=$work/store-$row-$stage
    printf 'set GameManager.Tutorial 20\nset GameManager.stage %s\nscene GamePlay\nwait 0.5\nset PlayerController.healthMax 100000000\nset PlayerController.currentHealth 100000000\nkey J\nwait 1.5\n' "$stage" >"$setup"
    mkdir -p "$store"
    run "$label" "$path" own 0 "$@" -- "$bin" --data-dir "$store" --seed 1 --script "$setup" --measure $((secs + warm))
}

supertux() {  # path label, renderer, env...
    local path=$1 renderer=$2
    shift 2
    if [ ! -x "$supertux" ]; then
        printf '| %-28s | %-10s | not installed | | | | | |\n' "SuperTux 0.6.3" "$path"
        return
    fi
    run "SuperTux 0.6.3, first level" "$path" keys $((secs + warm)) "$@" -- \
        "$supertux" --renderer "$renderer" --disable-sound --disable-music -w -g 1280x720 "$supertux_level"
}

testsprite() {  # path label, env...
    local path=$1
    shift
    if [ ! -x "$testsprite" ]; then
        printf '| %-28s | %-10s | not installed | | | | | |\n' "testsprite2" "$path"
        return
    fi
    # It reads its sprite (icon.bmp) from the folder it starts in.
    (cd "$(dirname "$testsprite")" &&
        run "testsprite2, 100 sprites" "$path" timed $((secs + warm)) "$@" -- "$testsprite" --geometry 1280x720)
    row=$((row + 1))
}

presentfloor() {  # width, height, path label, env...
    local w=$1 h=$2 path=$3
    shift 3
    if [ ! -x "$floor" ]; then
        printf '| %-28s | %-10s | not built | | | | | |\n' "present floor, ${w}x$h area" "$path"
        return
    fi
    run "present floor, ${w}x$h area" "$path" own 0 "$@" -- "$floor" $((secs + warm)) "$w" "$h"
}

echo "| program | path | fps | median ms | p99 ms | CPU ms/frame | peak MiB | load |"
echo "|---|---|---|---|---|---|---|---|"
bladeguard "Bladeguard, stage 0" 0 software "${software[@]}"
bladeguard "Bladeguard, boss stage 4" 4 software "${software[@]}"
supertux software sdl "${software[@]}"
testsprite software "${software[@]}"
bladeguard "Bladeguard, stage 0" 0 "default GL"
bladeguard "Bladeguard, boss stage 4" 4 "default GL"
supertux "default GL" auto
testsprite "default GL"
presentfloor 400 300 software "${software[@]}"
presentfloor 680 515 software "${software[@]}"
if [ -s "$work/pieces-summary.txt" ]; then
    echo
    cat "$work/pieces-summary.txt"
fi
