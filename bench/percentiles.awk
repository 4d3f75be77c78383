# Sorting and percentiles shared by the frame benchmark's summaries
# (bench/pieces.awk, bench/present_trace.awk): load it first with -f.

function hsort(a, n,    i, end, t) {  # heap sort of a[1..n], ascending
    for (i = int(n / 2); i >= 1; i--) sift(a, i, n)
    for (end = n; end > 1; end--) {
        t = a[1]; a[1] = a[end]; a[end] = t
        sift(a, 1, end - 1)
    }
}
function sift(a, i, n,    c, t) {
    while ((c = 2 * i) <= n) {
        if (c < n && a[c + 1] > a[c]) c++
        if (a[i] >= a[c]) return
        t = a[i]; a[i] = a[c]; a[c] = t
        i = c
    }
}
function pct(a, n, p,    k) {  # nearest-rank percentile of sorted a[1..n]
    if (n < 1) return 0
    k = int(p * n); if (k < p * n) k++
    if (k < 1) k = 1
    return a[k]
}
