"""Scenery pieces shared by the battlefields and the loading screens.

All functions draw in picture pixels (y down). Pieces that may cross a
repeating layer's seam are drawn through `wrap`, which repeats them one
layer width to the left and right so the tile joins without a visible cut.
"""
import math
import random
from svgkit import INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d, star_points, f
from palette import GOLD, GOLD_DARK, GOLD_LIGHT
from common import sparkle


def wrap(W, x, w, draw):
    """Call draw(dx) for every copy of a piece at x (width w) that touches 0..W."""
    for dx in (-W, 0, W):
        if x + dx + w / 2 >= -2 and x + dx - w / 2 <= W + 2:
            draw(dx)


def ridge_d(W, base, peaks, bottom, step=16, smooth=True):
    """Closed silhouette: top edge is the max of peak profiles (periodic in W)."""
    def y_at(x):
        y = base
        for px, ph, pw in peaks:
            for dx in (-W, 0, W):
                t = abs(x - (px + dx)) / pw
                if t < 1:
                    prof = (1 - t) ** 1.6 if not smooth else (0.5 + 0.5 * math.cos(math.pi * t))
                    y = min(y, base - ph * prof)
        return y
    xs = list(range(0, int(W) + step, step))
    top = [(x, y_at(x)) for x in xs]
    d = "M0 %s " % f(bottom) + " ".join("L%s %s" % (f(x), f(y)) for x, y in top) + " L%s %s Z" % (f(W), f(bottom))
    return d, y_at


def wave_d(W, base, terms, bottom, step=20):
    """Closed band whose top is base + sum of periodic sines (k whole waves per W)."""
    def y_at(x):
        return base + sum(a * math.sin(2 * math.pi * k * x / W + ph) for a, k, ph in terms)
    pts_ = [(x, y_at(x)) for x in range(0, int(W) + step, step)]
    d = "M0 %s " % f(bottom) + " ".join("L%s %s" % (f(x), f(y)) for x, y in pts_) + " L%s %s Z" % (f(W), f(bottom))
    return d, y_at


def cloud(s, x, y, w, col="#ffffff", shade="#d8e8ff", sw=3, op=1):
    """Puffy cloud: outline pass, then fill pass, then a soft underside."""
    puffs = [(-0.32, 0.1, 0.22), (-0.1, -0.12, 0.28), (0.16, -0.05, 0.24), (0.34, 0.12, 0.18), (0.02, 0.14, 0.26)]
    with s.g(op=op if op != 1 else None):
        for dx, dy, r in puffs:
            s.circle(x + dx * w, y + dy * w, r * w + sw, fill=INK)
        for dx, dy, r in puffs:
            s.circle(x + dx * w, y + dy * w, r * w, fill=col)
        s.ellipse(x, y + 0.2 * w, 0.42 * w, 0.08 * w, fill=shade)
        s.ellipse(x - 0.12 * w, y - 0.14 * w, 0.12 * w, 0.06 * w, fill="#ffffff", op=0.8)


def round_tree(s, x, ground, h, leaf, leaf_dark, trunk="#7a4a2a", sw=4, rnd=None):
    """Lollipop tree: trunk and a cloud-shaped canopy with one clean outline."""
    rnd = rnd or random.Random(int(x * 7 + h))
    tw = h * 0.09
    s.path("M%g %g L%g %g L%g %g L%g %g Z" % (x - tw, ground, x - tw * 0.6, ground - h * 0.55, x + tw * 0.6,
                                              ground - h * 0.55, x + tw, ground), fill=trunk, stroke=INK, sw=sw)
    cy = ground - h * 0.68
    r = h * 0.3
    blobs = [(0, -r * 0.45, r * 0.85), (-r * 0.7, 0, r * 0.7), (r * 0.7, 0.05 * r, r * 0.72), (0, r * 0.25, r * 0.8)]
    blobs += [(rnd.uniform(-0.5, 0.5) * r, rnd.uniform(-0.4, 0.2) * r, r * rnd.uniform(0.5, 0.65))]
    for dx, dy, rr in blobs:
        s.circle(x + dx, cy + dy, rr + sw, fill=INK)
    for dx, dy, rr in blobs:
        s.circle(x + dx, cy + dy, rr, fill=leaf)
    s.ellipse(x + r * 0.1, cy + r * 0.45, r * 1.1, r * 0.35, fill=leaf_dark, op=0.6)
    s.circle(x - r * 0.35, cy - r * 0.5, r * 0.28, fill="#ffffff", op=0.22)


def pine(s, x, ground, h, col, dark, snow=None, sw=3.5, trunk="#5a3a2a"):
    """Layered pine: three stacked triangles; optional snow on each tier."""
    w = h * 0.42
    s.rect(x - h * 0.05, ground - h * 0.18, h * 0.1, h * 0.18, fill=trunk, stroke=INK, sw=sw)
    tiers = [(0.15, 0.55, 1.0), (0.4, 0.78, 0.78), (0.62, 1.0, 0.55)]
    for lo, hi, k in tiers:
        yb, yt = ground - h * lo, ground - h * hi
        p = [(x - w * k, yb), (x, yt), (x + w * k, yb)]
        s.poly(p, fill=col, stroke=INK, sw=sw)
        s.poly([(x, yt), (x + w * k, yb), (x + w * k * 0.2, yb)], fill=dark, op=0.5)
        if snow:
            s.poly([(x - w * k * 0.45, yt + (yb - yt) * 0.45), (x, yt), (x + w * k * 0.45, yt + (yb - yt) * 0.45),
                    (x + w * k * 0.15, yt + (yb - yt) * 0.38), (x - w * k * 0.1, yt + (yb - yt) * 0.5)], fill=snow)


def bush(s, x, ground, w, col, dark, sw=4, flowers=None, rnd=None):
    rnd = rnd or random.Random(int(x * 13 + w))
    blobs = []
    n = max(3, int(w / 40))
    for i in range(n):
        t = i / (n - 1)
        bx = x - w / 2 + w * (0.15 + 0.7 * t)
        r = w * rnd.uniform(0.16, 0.24) * (1.15 - abs(t - 0.5))
        blobs.append((bx, ground - r * 0.8, r))
    for bx, by, r in blobs:
        s.circle(bx, by, r + sw, fill=INK)
    s.rect(x - w * 0.42, ground - w * 0.12, w * 0.84, w * 0.12 + sw, fill=INK)
    for bx, by, r in blobs:
        s.circle(bx, by, r, fill=col)
    s.rect(x - w * 0.42 + sw, ground - w * 0.12, w * 0.84 - 2 * sw, w * 0.12, fill=col)
    s.ellipse(x, ground - w * 0.06, w * 0.4, w * 0.08, fill=dark, op=0.6)
    for bx, by, r in blobs[:2]:
        s.circle(bx - r * 0.3, by - r * 0.35, r * 0.25, fill="#ffffff", op=0.2)
    if flowers:
        for i in range(3):
            bx, by, r = blobs[rnd.randrange(len(blobs))]
            fx, fy = bx + rnd.uniform(-0.4, 0.4) * r, by + rnd.uniform(-0.5, 0.1) * r
            s.circle(fx, fy, 4.5, fill=flowers, stroke=INK, sw=2)
            s.circle(fx, fy, 1.6, fill="#fff6b0")


def grass_tufts(s, x0, x1, ground, col, rnd, height=18, sw=3, every=26):
    x = x0
    while x < x1:
        h = height * rnd.uniform(0.6, 1.2)
        p = [(x - 8, ground + 2), (x - 5, ground - h * 0.7), (x - 1, ground - 2), (x + 2, ground - h), (x + 5, ground - 2),
             (x + 9, ground - h * 0.6), (x + 11, ground + 2)]
        s.poly(p, fill=col, stroke=INK, sw=sw)
        x += every * rnd.uniform(0.7, 1.5)


def rock(s, x, ground, w, col, sw=4, rnd=None):
    rnd = rnd or random.Random(int(x * 3 + w))
    h = w * rnd.uniform(0.5, 0.7)
    p = [(x - w / 2, ground), (x - w * 0.42, ground - h * 0.6), (x - w * 0.15, ground - h), (x + w * 0.2, ground - h * 0.92),
         (x + w * 0.48, ground - h * 0.45), (x + w / 2, ground)]
    s.poly(p, fill=col, stroke=INK, sw=sw)
    s.poly([(x + w * 0.2, ground - h * 0.92), (x + w * 0.48, ground - h * 0.45), (x + w / 2, ground), (x + w * 0.1, ground)],
           fill=INK, op=0.18)
    s.pline([(x - w * 0.36, ground - h * 0.6), (x - w * 0.14, ground - h * 0.9)], "#ffffff", 2.5, op=0.45)


def castle(s, x, ground, w, h, wall, roof, dark, flag="#e8383f", sw=3):
    """A castle silhouette: keep, two towers with cone roofs, flags."""
    def tower(cx, tw, th, cone=True):
        s.rect(cx - tw / 2, ground - th, tw, th, fill=wall, stroke=INK, sw=sw)
        for i in range(3):
            s.rect(cx - tw / 2 + i * tw / 3 + tw / 18, ground - th - tw * 0.12, tw / 5, tw * 0.14, fill=wall, stroke=INK, sw=sw * 0.8)
        if cone:
            ch = min(tw * 1.1, 90)
            s.poly([(cx - tw * 0.62, ground - th), (cx, ground - th - ch), (cx + tw * 0.62, ground - th)],
                   fill=roof, stroke=INK, sw=sw)
            s.line(cx, ground - th - ch, cx, ground - th - ch - 30, INK, sw * 0.8)
            s.poly([(cx, ground - th - ch - 30), (cx + 24, ground - th - ch - 24), (cx, ground - th - ch - 18)],
                   fill=flag, stroke=INK, sw=sw * 0.6)
        s.rect(cx - tw * 0.1, ground - th * 0.7, tw * 0.2, th * 0.16, rx=tw * 0.1, fill=dark)
    tower(x, w * 0.22, h * 0.78)
    s.rect(x - w * 0.45, ground - h * 0.42, w * 0.9, h * 0.42, fill=wall, stroke=INK, sw=sw)
    for i in range(7):
        s.rect(x - w * 0.45 + i * w * 0.9 / 7 + w * 0.02, ground - h * 0.42 - w * 0.04, w * 0.07, w * 0.05, fill=wall,
               stroke=INK, sw=sw * 0.7)
    tower(x - w * 0.42, w * 0.2, h * 0.58)
    tower(x + w * 0.42, w * 0.2, h * 0.58)
    s.path("M%g %g V%g A%g %g 0 0 1 %g %g V%g Z" % (x - w * 0.08, ground, ground - h * 0.16, w * 0.08, w * 0.08, x + w * 0.08,
                                                    ground - h * 0.16, ground), fill=dark, stroke=INK, sw=sw)


def house(s, x, ground, w, h, wall, roof, trim, window="#ffe68a", sw=3.5):
    s.rect(x - w / 2, ground - h, w, h, fill=wall, stroke=INK, sw=sw)
    s.poly([(x - w * 0.62, ground - h), (x, ground - h - w * 0.55), (x + w * 0.62, ground - h)], fill=roof, stroke=INK, sw=sw)
    s.poly([(x, ground - h - w * 0.55), (x + w * 0.62, ground - h), (x + w * 0.2, ground - h)], fill=INK, op=0.15)
    s.rect(x - w * 0.2, ground - h * 0.72, w * 0.16, h * 0.2, fill=window, stroke=INK, sw=sw * 0.7)
    s.rect(x + w * 0.08, ground - h * 0.72, w * 0.16, h * 0.2, fill=window, stroke=INK, sw=sw * 0.7)
    s.rect(x - w * 0.1, ground - h * 0.38, w * 0.2, h * 0.38, fill=trim, stroke=INK, sw=sw * 0.7)
    s.line(x - w / 2, ground - h + 2, x + w / 2, ground - h + 2, INK, sw * 0.6, op=0.3)


def pyramid(s, x, ground, w, col, shade, sw=3):
    s.poly([(x - w / 2, ground), (x, ground - w * 0.62), (x + w / 2, ground)], fill=col, stroke=INK, sw=sw)
    s.poly([(x, ground - w * 0.62), (x + w / 2, ground), (x + w * 0.08, ground)], fill=shade, op=0.7)
    for i in range(1, 5):
        yy = ground - w * 0.62 * i / 5
        half = w / 2 * (1 - i / 5)
        s.line(x - half, yy, x + half * 0.15, yy, INK, 1.5, op=0.25)


def cactus(s, x, ground, h, col, dark, sw=4):
    w = h * 0.2
    s.path(rrect_d(x - w / 2, ground - h, w, h, w / 2), fill=col, stroke=INK, sw=sw)
    # arms
    for sx, y0, up in ((-1, 0.45, 0.28), (1, 0.6, 0.22)):
        ax = x + sx * (w / 2 + w * 0.55)
        s.path(rrect_d(ax - w * 0.32, ground - h * y0 - h * up, w * 0.64, h * up + w * 0.3, w * 0.32), fill=col, stroke=INK, sw=sw)
        s.path(rrect_d(min(x, ax) - (0 if sx > 0 else -w * 0.1), ground - h * y0, abs(ax - x), w * 0.5, w * 0.25), fill=col,
               stroke=INK, sw=sw)
        s.rect(min(x, ax) + w * 0.15, ground - h * y0 + sw * 0.6, abs(ax - x) - w * 0.1, w * 0.5 - sw * 1.2, fill=col)
    s.rect(x - w / 2 + sw * 0.6, ground - h * 0.62, w - sw * 1.2, h * 0.3, fill=col)
    s.line(x + w * 0.15, ground - h + w * 0.6, x + w * 0.15, ground - w * 0.2, dark, 2.5, op=0.8)
    s.line(x - w * 0.2, ground - h + w * 0.5, x - w * 0.2, ground - h * 0.5, "#ffffff", 2.5, op=0.35)


def ice_crystal(s, x, ground, h, col, sw=3.5):
    w = h * 0.32
    for dx, hh, ww, lean in ((0, h, w, 0), (-w * 0.8, h * 0.6, w * 0.7, -0.3), (w * 0.8, h * 0.7, w * 0.7, 0.25)):
        p = [(x + dx - ww / 2, ground), (x + dx - ww / 2 + lean * hh * 0.2, ground - hh * 0.75),
             (x + dx + lean * hh * 0.35, ground - hh), (x + dx + ww / 2 + lean * hh * 0.2, ground - hh * 0.75), (x + dx + ww / 2, ground)]
        s.poly(p, fill=col, stroke=INK, sw=sw)
        s.poly([p[2], p[3], p[4], (x + dx, ground)], fill="#ffffff", op=0.0)
        s.pline([(x + dx - ww * 0.25, ground - hh * 0.15), (x + dx - ww * 0.2 + lean * hh * 0.2, ground - hh * 0.7)], "#ffffff", 2.5,
                op=0.7)
        s.poly([p[2], p[3], p[4], (x + dx + ww * 0.1, ground)], fill="#3a6ab8", op=0.2)


def banner_pole(s, x, ground, h, cloth, trim=GOLD, sw=3.5):
    s.line(x, ground, x, ground - h, INK, sw * 2.4)
    s.line(x, ground, x, ground - h, "#8a5a30", sw)
    s.circle(x, ground - h, sw * 1.4, fill=trim, stroke=INK, sw=sw * 0.7)
    p = [(x, ground - h * 0.92), (x + h * 0.34, ground - h * 0.92), (x + h * 0.34, ground - h * 0.5), (x + h * 0.17, ground - h * 0.58),
         (x, ground - h * 0.5)]
    s.poly(p, fill=cloth, stroke=INK, sw=sw)
    s.line(x + 3, ground - h * 0.86, x + h * 0.31, ground - h * 0.86, trim, sw * 0.8)


def torch(s, x, ground, h, sw=3.5):
    s.line(x, ground, x, ground - h, INK, sw * 2.6)
    s.line(x, ground, x, ground - h, "#7a4a2a", sw * 1.1)
    s.path(rrect_d(x - h * 0.09, ground - h - h * 0.06, h * 0.18, h * 0.12, 3), fill="#5a5a70", stroke=INK, sw=sw * 0.8)
    s.glow(x, ground - h - h * 0.12, h * 0.4, "#ffb040", op=0.6)
    from common import fire
    fire(s, x, ground - h - h * 0.04, h * 0.16, h * 0.3)


def palisade(s, x, ground, w, h, wood, dark, sw=3.5):
    """Spiked wooden barricade: sharpened stakes lashed to a crossbar."""
    n = max(3, int(w / (h * 0.22)))
    sw_ = w / n
    for i in range(n):
        sx = x - w / 2 + i * sw_
        hh = h * (0.85 + 0.15 * ((i * 5) % 3) / 2)
        s.poly([(sx + 1, ground), (sx + 1, ground - hh + sw_ * 0.6), (sx + sw_ / 2, ground - hh), (sx + sw_ - 1, ground - hh + sw_ * 0.6),
                (sx + sw_ - 1, ground)], fill=wood, stroke=INK, sw=sw)
        s.line(sx + sw_ * 0.3, ground - 4, sx + sw_ * 0.3, ground - hh + sw_, "#ffffff", 2, op=0.25)
    for yy in (0.35, 0.7):
        s.path(rrect_d(x - w / 2 - 6, ground - h * yy - 7, w + 12, 14, 5), fill=dark, stroke=INK, sw=sw)


def sun(s, x, y, r, core="#fff6c8", glow="#ffe27a", op=0.6):
    s.glow(x, y, r * 2.6, glow, op=op)
    s.circle(x, y, r, fill=s.rad([core, glow], name="sun"), stroke=mix(glow, "#ff9a2a", 0.4), sw=3)
