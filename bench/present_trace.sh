#!/usr/bin/env bash
# Where the time of each present goes, for bench/frames.sh rows: runs them
# (by default only the game's stage 0 on the software path) with the pieces
# log on, while the kernel's scheduler trace of the two benchmark cores is
# recorded (perf, from the other cores), then splits every present into the
# program's own part, the X server's wake-up, its handling of the request,
# the program's wake-up and its return, by the core the server took it on
# (bench/present_trace.awk). Needs perf and the scheduler tracepoints
# (root, or kernel.perf_event_paranoid low enough).
#   bench/present_trace.sh [SECONDS]       (BENCH_ONLY picks the rows)
# The frames.sh table and pieces summary are printed as usual; the trace
# itself is thrown away afterwards (it is tens of MB).
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-10}
command -v perf >/dev/null || { echo "needs perf (package linux-perf)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
others=$(awk -v n="$(nproc)" 'BEGIN { print (n > 2 ? "2-" (n - 1) : "0-" (n - 1)) }')
export BENCH_ONLY=${BENCH_ONLY:-'Bladeguard, stage 0.*software'}
export BENCH_PIECES=$work/pieces
taskset -c "$others" perf record -q -k CLOCK_MONOTONIC -e sched:sched_switch -e sched:sched_waking -C 0,1 \
    -o "$work/perf.data" >/dev/null 2>&1 &
perfpid=$!
sleep 1
if ! kill -0 "$perfpid" 2>/dev/null; then
    echo "perf cannot record the scheduler tracepoints here" >&2
    exit 2
fi
taskset -c "$others" bench/frames.sh "$secs" || true
kill -INT "$perfpid"
wait "$perfpid" 2>/dev/null || true
taskset -c "$others" perf script -i "$work/perf.data" -F tid,cpu,time,event,trace --ns 2>/dev/null >"$work/trace.txt"
echo
for f in "$work"/pieces/row-*.txt; do
    [ -s "$f" ] || continue
    awk -v label="$(basename "$f" .txt)" -v secs="$secs" -f bench/percentiles.awk -f bench/present_trace.awk "$f" "$work/trace.txt"
done
