# What each present of one frames.sh row is made of, from the kernel's
# scheduler trace of the two benchmark cores (bench/present_trace.sh) and the
# row's pieces log (bench/present_shim.c), both on the monotonic clock:
#   send     present begins -> the program wakes the X server (its request
#            written; what the program itself spends before that)
#   server   that wake-up -> the X server running (how long a sleeping core,
#            or a busy one, takes to run it)
#   handle   the X server running -> it wakes the program (its reply
#            written: the request handled, the pixels copied)
#   back     that wake-up -> the program running again
#   return   the program running -> present returns
# with p50/p90/p99 in microseconds, for the presents the X server handled on
# the presenting core (the program blocks and the server runs in its place)
# and for those on the other core (each side woken across cores), and the
# share of the variance of the present's duration that each piece carries.
#   awk -v label=TEXT -v secs=S -f bench/percentiles.awk -f bench/present_trace.awk PIECES TRACE
# TRACE is `perf script -F tid,cpu,time,event,trace` output of
# sched:sched_switch and sched:sched_waking.

function trio(src, n,    i, a) {
    for (i = 1; i <= n; i++) a[i] = src[i]
    hsort(a, n)
    return sprintf("%.0f/%.0f/%.0f", pct(a, n, 0.5) / 1e3, pct(a, n, 0.9) / 1e3, pct(a, n, 0.99) / 1e3)
}
# A field "key=value" of the trace line, or "".
function val(key,    i) {
    for (i = 1; i <= NF; i++) if (index($i, key "=") == 1) return substr($i, length(key) + 2)
    return ""
}
# The clock reading of a trace line's "seconds.fraction:" field, in ns.
function stamp(s,    dot, frac) {
    sub(/:$/, "", s)
    dot = index(s, ".")
    frac = substr(substr(s, dot + 1) "000000000", 1, 9)
    return substr(s, 1, dot - 1) * 1e9 + frac
}

FNR == NR {
    if ($1 == "P") { np++; ptid[np] = $2; pstart[np] = $3; pend[np] = $4; ppix[np] = $5 }
    next
}
FNR == 1 {
    if (np < 3) { printf "%s: no presents recorded\n", label; exit }
    tid = ptid[np]
    from = pend[np] - secs * 1e9
    k = 0
    for (i = 1; i <= np; i++) if (ptid[i] == tid && pend[i] >= from) { k++; s[k] = pstart[i]; e[k] = pend[i]; pix[k] = ppix[i] }
    n = k; cur = 1; phase = 0
}
{
    # tid [cpu] time: sched:event: key=value...
    for (c = 1; c <= NF; c++) if ($c ~ /^\[[0-9]+\]$/) break
    if (c > NF) next
    cpu = substr($c, 2, length($c) - 2) + 0
    t = stamp($(c + 1))
    ev = $(c + 2)
    who = $(c - 1)
    while (cur <= n && t > e[cur]) finish()
    if (ev == "sched:sched_switch:") {
        next_pid = val("next_pid")
        if (next_pid == tid) gcpu_now = cpu
        if (cur > n || t < s[cur]) next
        if (phase == 1 && next_pid == xpid) { xin = t; xcpu = cpu; phase = 2 }
        else if (phase == 3 && next_pid == tid) { gin = t; phase = 4 }
    } else if (ev == "sched:sched_waking:") {
        if (cur > n || t < s[cur]) next
        pid = val("pid")
        if (phase == 0 && who == tid) { xpid = pid; wx = t; gcpu = gcpu_now; phase = 1 }
        else if (phase == 2 && pid == tid) { wg = t; phase = 3 }
    }
}
# The present `cur` is over: kept if every piece of it was seen.
function finish() {
    if (phase == 4) {
        m++
        dur[m] = e[cur] - s[cur]; send[m] = wx - s[cur]; server[m] = xin - wx
        handle[m] = wg - xin; back[m] = gin - wg; ret[m] = e[cur] - gin
        same[m] = (xcpu == gcpu); hpix[m] = pix[cur]
    }
    cur++; phase = 0
}
END {
    if (np < 3) exit
    if (cur <= n) finish()
    printf "%s: %d of %d presents traced through the X server\n", label, m, n
    for (g = 0; g <= 1; g++) {
        k = 0
        for (i = 1; i <= m; i++) if (same[i] == g) {
            k++; a1[k] = dur[i]; a2[k] = send[i]; a3[k] = server[i]; a4[k] = handle[i]; a5[k] = back[i]; a6[k] = ret[i]
        }
        if (k == 0) continue
        printf "  %s: %d presents, %s us: send %s, server %s, handle %s, back %s, return %s\n",
               g ? "X server on the presenting core" : "X server on the other core", k,
               trio(a1, k), trio(a2, k), trio(a3, k), trio(a4, k), trio(a5, k), trio(a6, k)
    }
    if (m < 2) exit
    md = 0; for (i = 1; i <= m; i++) md += dur[i]; md /= m
    vd = 0; for (i = 1; i <= m; i++) vd += (dur[i] - md) ^ 2
    if (vd <= 0) exit
    line = "  share of the duration's variance:"
    split("send server handle back return", names, " ")
    for (j = 1; j <= 5; j++) {
        mp = 0
        for (i = 1; i <= m; i++) mp += piece(j, i)
        mp /= m
        cv = 0
        for (i = 1; i <= m; i++) cv += (piece(j, i) - mp) * (dur[i] - md)
        line = line sprintf(" %s %.0f%%", names[j], 100 * cv / vd)
    }
    print line
    # How much of the server's handling the pixels handed over explain.
    k = 0; sx = sy = sxx = syy = sxy = 0
    for (i = 1; i <= m; i++) if (hpix[i] >= 0) { k++; x = hpix[i] / 1e6; y = handle[i]; sx += x; sy += y; sxx += x * x; syy += y * y; sxy += x * y }
    if (k < 3 || k * sxx - sx * sx <= 1e-9 * k * k || k * syy - sy * sy <= 0) exit
    b = (k * sxy - sx * sy) / (k * sxx - sx * sx)
    a = (sy - b * sx) / k
    r = (k * sxy - sx * sy) / sqrt((k * sxx - sx * sx) * (k * syy - sy * sy))
    j = 0
    for (i = 1; i <= m; i++) if (hpix[i] >= 0) { j++; res[j] = handle[i] - (a + b * hpix[i] / 1e6); if (res[j] < 0) res[j] = -res[j] }
    printf "  handle = %.0f us + %.0f us/Mpx of the pixels handed over (r %.2f); |rest| %s us\n", a / 1e3, b / 1e3, r, trio(res, j)
}
function piece(j, i) {
    return j == 1 ? send[i] : j == 2 ? server[i] : j == 3 ? handle[i] : j == 4 ? back[i] : ret[i]
}
