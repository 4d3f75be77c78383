# Summary of one run's frame-timing pieces (bench/present_shim.c with
# BENCH_PACING_FILE), for bench/frames.sh: over the last `secs` seconds
# before the final present, on the thread that presents,
#   wake late   how long after its deadline each sleep returned,
#   present     how long each present took, and how well the pixels it
#               handed over explain that (a straight line fitted through
#               the presents: base + per-megapixel cost, r, and the spread
#               of what the line does not explain),
#   wake->start from the end of the frame's last sleep to the present's
#               start (what runs between them: a wait done awake shows here,
#               and its mean is what it costs a frame),
#   interval    the time from one present's end to the next (the figure
#               that has to stay even), its median and 99th percentile,
# and on a second line what that interval is made of: how far the spacing
# of the presents' starts strays from its median and how much a present's
# duration changes from one frame to the next (the interval strays by the
# sum), and where the X server took each present: on the core the program
# presented from (a switch between the two on one core) or on the other one
# (the server woken there, and the program woken again after it), with how
# often the presenting thread changed core during a present and the server's
# page faults a present; with p50/p90/p99 in microseconds unless marked.
#   awk -v label=TEXT -v secs=S -f bench/percentiles.awk -f bench/pieces.awk FILE

function trio(a, n, scale) {
    hsort(a, n)
    return sprintf("%.0f/%.0f/%.0f", pct(a, n, 0.5) / scale, pct(a, n, 0.9) / scale, pct(a, n, 0.99) / scale)
}

$1 == "P" {
    np++; ptid[np] = $2; pstart[np] = $3; pend[np] = $4; ppix[np] = $5
    pcpu[np] = NF >= 10 ? $7 : -1; pafter[np] = NF >= 10 ? $8 : -1; pserver[np] = NF >= 10 ? $9 : -1
    pfaults[np] = NF >= 10 ? $10 : -1
    next
}
$1 == "S" { ns++; stid[ns] = $2; sdue[ns] = $3; swoke[ns] = $4; next }

END {
    if (np < 3) { printf "%s: no presents recorded\n", label; exit }
    tid = ptid[np]
    from = pend[np] - secs * 1e9
    # Sleeps of the presenting thread, in order.
    k = 0
    for (i = 1; i <= ns; i++) if (stid[i] == tid && swoke[i] >= from) { k++; late[k] = swoke[i] - sdue[i]; lastwake[k] = swoke[i] }
    nsl = k
    for (i = 1; i <= nsl; i++) lsort[i] = late[i]
    # Presents in the window; the wake that preceded each.
    n = 0; j = 1; prev = 0; sx = sy = sxx = syy = sxy = 0
    for (i = 1; i <= np; i++) {
        if (ptid[i] != tid || pend[i] < from) continue
        while (j <= nsl && lastwake[j] <= pstart[i]) { w = lastwake[j]; j++ }
        n++
        d = pend[i] - pstart[i]
        dur[n] = d
        pix = ppix[i] < 0 ? -1 : ppix[i]
        px[n] = pix; py[n] = d
        if (w > 0 && w >= prev) { ng++; gap[ng] = pstart[i] - w; gapsum += gap[ng] }
        if (prev > 0) { ni++; iv[ni] = pend[i] - prev; sp[ni] = pstart[i] - prevstart; dch[ni] = d - prevdur; if (dch[ni] < 0) dch[ni] = -dch[ni] }
        prev = pend[i]; prevstart = pstart[i]; prevdur = d
        if (pcpu[i] >= 0 && pserver[i] >= 0) {
            if (pcpu[i] == pserver[i]) { nsame++; same[nsame] = d } else { nother++; other[nother] = d }
            if (pafter[i] != pcpu[i]) moved++
        }
        if (pfaults[i] >= 0) { if (f0 == "") f0 = pfaults[i]; f1 = pfaults[i]; nf++ }
        if (pix >= 0) { m++; x = pix / 1e6; sx += x; sy += d; sxx += x * x; syy += d * d; sxy += x * d }
    }
    line = sprintf("%s: %d presents", label, n)
    if (nsl > 0) line = line sprintf("; wake late %s us (%d sleeps)", trio(lsort, nsl, 1e3), nsl)
    for (i = 1; i <= n; i++) dsort[i] = dur[i]
    line = line sprintf("; present %s us", trio(dsort, n, 1e3))
    # A line needs presents of different sizes (the same size every frame
    # leaves only rounding in the spread).
    if (m > 2 && m * sxx - sx * sx > 1e-9 * m * m) {
        b = (m * sxy - sx * sy) / (m * sxx - sx * sx)
        a = (sy - b * sx) / m
        den = (m * sxx - sx * sx) * (m * syy - sy * sy)
        r = den > 0 ? (m * sxy - sx * sy) / sqrt(den) : 0
        k = 0
        for (i = 1; i <= n; i++) if (px[i] >= 0) { k++; res[k] = py[i] - (a + b * px[i] / 1e6); if (res[k] < 0) res[k] = -res[k] }
        line = line sprintf(" = %.0f us + %.0f us/Mpx (r %.2f, |miss| %s us; mean %.2f Mpx)", a / 1e3, b / 1e3, r,
                            trio(res, k, 1e3), sx / m)
    }
    if (ng > 0) line = line sprintf("; wake->start %s us (mean %.0f)", trio(gap, ng, 1e3), gapsum / ng / 1e3)
    if (ni > 0) { hsort(iv, ni); line = line sprintf("; interval median %.3f p99 %.3f ms", pct(iv, ni, 0.5) / 1e6, pct(iv, ni, 0.99) / 1e6) }
    print line
    if (ni < 2) exit
    for (i = 1; i <= ni; i++) ssort[i] = sp[i]
    hsort(ssort, ni)
    mid = pct(ssort, ni, 0.5)
    for (i = 1; i <= ni; i++) { off[i] = sp[i] - mid; if (off[i] < 0) off[i] = -off[i] }
    line = sprintf("  %s: start spacing off its median %s us; duration change %s us", label, trio(off, ni, 1e3), trio(dch, ni, 1e3))
    if (nsame + nother > 0) {
        line = line sprintf("; X server on the presenting core %d (%s us), on the other %d", nsame,
                            nsame ? trio(same, nsame, 1e3) : "-", nother)
        line = line (nother ? sprintf(" (%s us)", trio(other, nother, 1e3)) : "")
        line = line sprintf("; thread changed core during %d", moved)
    }
    if (nf > 1) line = line sprintf("; server page faults %.2f a present", (f1 - f0) / (nf - 1))
    print line
}
