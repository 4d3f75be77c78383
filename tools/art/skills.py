"""Skill icons: two per hero in the hero's colours, and the master summon."""
import math
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d
from palette import *
from common import badge, badge_rim, sparkle, fire, flame_d

N = 128


def blade(s, x0, y0, x1, y1, w, fill, edge="#ffffff", sw=4):
    """A straight blade from (x0,y0) (hilt end) to the point (x1,y1)."""
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    ux, uy = dx / L, dy / L
    nx, ny = -uy, ux
    tip = (x1, y1)
    b = (x1 - ux * w * 1.6, y1 - uy * w * 1.6)
    p = [(x0 + nx * w / 2, y0 + ny * w / 2), (b[0] + nx * w / 2, b[1] + ny * w / 2), tip,
         (b[0] - nx * w / 2, b[1] - ny * w / 2), (x0 - nx * w / 2, y0 - ny * w / 2)]
    s.poly(p, fill=fill, stroke=INK, sw=sw)
    s.pline([(x0 + nx * w * 0.2, y0 + ny * w * 0.2), (b[0] + nx * w * 0.2, b[1] + ny * w * 0.2)], edge, sw * 0.6, op=0.8)


def icon0():
    """Arlen, skill 1: a piercing blade wave that runs far ahead."""
    h = HEROES[0]
    s = Svg(N, N)
    badge(s, N, "#4f9bff", "#102a70")
    # long thrust streak
    s.path("M14 70 C40 58 80 56 118 62 C80 68 40 76 14 70 Z", fill="#bfe2ff", op=0.5)
    for y, l, o in ((46, 40, 0.8), (88, 46, 0.8), (100, 28, 0.6), (36, 24, 0.6)):
        s.line(18, y, 18 + l, y, "#ffffff", 4, op=o)
    # sword thrusting right, tip ahead of a crescent shock
    s.ellipse(70, 64, 50, 14, fill="#dff0ff", op=0.35)
    for x, r in ((92, 22), (106, 32)):
        s.path("M%g %g Q%g 64 %g %g" % (x, 64 - r, x + r * 0.55, x, 64 + r), stroke=INK, sw=9)
        s.path("M%g %g Q%g 64 %g %g" % (x, 64 - r, x + r * 0.55, x, 64 + r), stroke="#bfe6ff", sw=4.5)
    blade(s, 30, 66, 112, 63, 12, s.lin([STEEL_LIGHT, STEEL], name="steel"))
    s.path("M30 52 L34 80", stroke=INK, sw=10)
    s.path("M30 52 L34 80", stroke=GOLD, sw=4.5)
    s.path("M12 67 L30 66", stroke=INK, sw=10)
    s.path("M12 67 L30 66", stroke="#2a4f9e", sw=5)
    sparkle(s, 104, 40, 9)
    sparkle(s, 96, 96, 6)
    badge_rim(s, N)
    return s


def icon1():
    """Arlen, skill 2: a thunder slash, a wide crescent charged with lightning."""
    s = Svg(N, N)
    badge(s, N, "#5aa8ff", "#0e2460")
    s.glow(64, 64, 56, "#bfe4ff", op=0.5)
    s.path("M22 96 C28 44 70 16 108 26 C76 34 48 58 40 100 Z",
           fill=s.lin(["#ffffff", "#a8dcff", "#3f7cff"], 0, 0, 1, 1), stroke=INK, sw=4.5)
    s.path("M30 90 C38 56 64 36 92 30", stroke="#ffffff", sw=3, op=0.9)
    bolt = [(70, 18), (52, 62), (66, 62), (54, 110), (90, 52), (74, 52), (88, 18)]
    s.poly(bolt, fill=s.lin(["#fffbd0", "#ffe14a", "#ffae1a"]), stroke=INK, sw=4.5)
    s.pline([(72, 24), (60, 56)], "#ffffff", 3, op=0.9)
    sparkle(s, 100, 84, 10, "#fff6b0")
    sparkle(s, 26, 30, 7)
    badge_rim(s, N)
    return s


def icon2():
    """Veyla, skill 1: a flaming lunge, a spear of fire driving forward."""
    s = Svg(N, N)
    badge(s, N, "#ff8a3c", "#6a0e22")
    # fiery spearhead pointing right
    s.path("M20 72 C50 52 84 50 116 60 C84 70 50 84 20 72 Z",
           fill=s.lin(["#fff2a8", "#ffb02a", "#e8381e"], 0, 0, 1, 0), stroke=INK, sw=4.5)
    # a flame trail streaming back from the spearhead
    outer = [(80, 50), (62, 40), (58, 50), (38, 34), (42, 52), (12, 48), (30, 64), (8, 80), (34, 78),
             (22, 96), (50, 82), (60, 94), (80, 74)]
    s.path(smooth_d(outer, k=0.12), fill=s.lin(["#ffd23a", "#ff7a1a", "#d8281e"], 1, 0, 0, 0), stroke=INK, sw=4)
    inner = [(80, 54), (64, 48), (60, 54), (44, 46), (48, 58), (26, 58), (40, 66), (24, 76), (44, 74), (40, 86),
             (58, 76), (64, 84), (80, 70)]
    s.path(smooth_d(inner, k=0.12), fill="#ffd84a")
    s.path(smooth_d([(80, 56), (62, 56), (48, 62), (62, 68), (80, 68)], k=0.15), fill="#fff6c8")
    s.path("M76 46 L116 61 L76 78 L86 61 Z", fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK]), stroke=INK, sw=4)
    s.path("M80 52 L108 61", stroke="#ffffff", sw=2.5, op=0.8)
    s.path("M28 70 C48 62 66 60 84 61", stroke="#ffffff", sw=3, op=0.8)
    sparkle(s, 104, 92, 8, "#ffe6a0")
    sparkle(s, 40, 34, 6, "#ffe6a0")
    badge_rim(s, N)
    return s


def icon3():
    """Veyla, skill 2: a blazing whirlwind of blade and fire."""
    s = Svg(N, N)
    badge(s, N, "#ff7a3a", "#5c0a20")
    s.glow(64, 66, 54, "#ffb040", op=0.5)
    cx, cy = 64, 66
    for k in range(3):
        a0 = k * 120
        pts_o, pts_i = [], []
        for t in range(0, 11):
            a = a0 + t * 13
            r = 18 + t * 3.2
            pts_o.append(polar(cx, cy, r, a))
            pts_i.append(polar(cx, cy, r - 3 - t * 0.9, a + 8))
        d = smooth_d(pts_o, close=False) + " L" + " L".join("%g %g" % p for p in reversed(pts_i)) + " Z"
        s.path(d, fill=s.lin(["#fff0a0", "#ff9a2a", "#e0281e"], 0, 0, 1, 1), stroke=INK, sw=3.5)
    s.circle(cx, cy, 16, fill=s.rad(["#ffffff", "#ffe26a", "#ff8a1a"]), stroke=INK, sw=4)
    s.circle(cx - 4, cy - 5, 4, fill="#ffffff", op=0.9)
    sparkle(s, 24, 28, 7, "#ffe6a0")
    sparkle(s, 106, 100, 8, "#ffe6a0")
    badge_rim(s, N)
    return s


def icon4():
    """Torvan, skill 1: shadow spikes bursting from the ground ahead."""
    h = HEROES[2]
    s = Svg(N, N)
    badge(s, N, "#8a5ae0", "#160a32")
    s.ellipse(64, 100, 52, 12, fill="#e070ff", op=0.35)
    crystal = s.lin(["#f0d8ff", "#b070ff", "#4a1e90"], 0, 0, 1, 1)
    for x, top, w in ((30, 58, 18), (96, 50, 20), (48, 34, 22), (78, 22, 26), (64, 44, 18)):
        s.poly([(x - w / 2, 102), (x - w * 0.1, top), (x + w / 2, 102)], fill=crystal, stroke=INK, sw=4)
        s.pline([(x - w * 0.25, 96), (x - w * 0.1, top + 8)], "#ffffff", 2.5, op=0.7)
    s.path("M14 102 C40 92 88 92 114 102 C88 110 40 110 14 102 Z", fill="#2a1050", stroke=INK, sw=4)
    for x in (24, 50, 90):
        s.glow(x, 100, 10, h["eye"], op=0.6)
    sparkle(s, 104, 30, 8, h["eye"])
    badge_rim(s, N, trim=h["trim"])
    return s


def icon5():
    """Torvan, skill 2: a void nova that blasts both ways around him."""
    h = HEROES[2]
    s = Svg(N, N)
    badge(s, N, "#7a4ad8", "#12082a")
    s.glow(64, 64, 58, "#c080ff", op=0.55)
    s.ellipse(64, 64, 50, 24, fill="none", stroke=INK, sw=10)
    s.ellipse(64, 64, 50, 24, fill="none", stroke="#d8a8ff", sw=5)
    s.ellipse(64, 64, 36, 16, fill="none", stroke="#ffffff", sw=2.5, op=0.6)
    # twin shock arrows, left and right
    for sx in (1, -1):
        p = [(64 + 58 * sx, 64), (64 + 40 * sx, 48), (64 + 42 * sx, 58), (64 + 22 * sx, 58),
             (64 + 22 * sx, 70), (64 + 42 * sx, 70), (64 + 40 * sx, 80)]
        s.poly(p, fill=s.lin(["#ffffff", "#7ff8ff", "#2aa8d8"]), stroke=INK, sw=4)
    s.circle(64, 64, 18, fill=s.rad(["#ffffff", "#6ff6ff", "#5a2aa0"]), stroke=INK, sw=4.5)
    s.circle(59, 59, 5, fill="#ffffff", op=0.9)
    sparkle(s, 30, 26, 7, h["eye"])
    sparkle(s, 100, 104, 7, h["eye"])
    badge_rim(s, N, trim=h["trim"])
    return s


def master_emblem(s, cx, cy, k=1.0):
    """The master form's sign: a radiant golden winged crest."""
    s.glow(cx, cy, 58 * k, "#fff0a0", op=0.7)
    for i in range(12):
        a = i * 30
        p1 = polar(cx, cy, 54 * k, a - 5)
        p2 = polar(cx, cy, 54 * k, a + 5)
        s.poly([(cx, cy), p1, p2], fill="#fff6c0", op=0.35)
    wing = s.lin(["#ffffff", GOLD_LIGHT, GOLD], 0, 0, 1, 1, name="mwing")
    for sx in (1, -1):
        d = ("M{a} {y0} C{b} {y1} {c} {y2} {d} {y3} C{e} {y4} {f} {y5} {g} {y6} C{h} {y7} {i} {y8} {a} {y9} Z").format(
            a=cx - 8 * k * sx, b=cx - 24 * k * sx, c=cx - 44 * k * sx, d=cx - 52 * k * sx, e=cx - 46 * k * sx,
            f=cx - 40 * k * sx, g=cx - 30 * k * sx, h=cx - 24 * k * sx, i=cx - 14 * k * sx,
            y0=cy - 6 * k, y1=cy - 16 * k, y2=cy - 30 * k, y3=cy - 34 * k, y4=cy - 14 * k, y5=cy + 2 * k,
            y6=cy + 10 * k, y7=cy + 14 * k, y8=cy + 14 * k, y9=cy + 8 * k)
        s.path(d, fill=wing, stroke=INK, sw=4 * k)
        for j in range(3):
            s.path("M%g %g Q%g %g %g %g" % (cx - (16 + j * 8) * k * sx, cy + (6 - j * 4) * k, cx - (26 + j * 7) * k * sx,
                                            cy - (6 + j * 6) * k, cx - (36 + j * 4) * k * sx, cy - (20 + j * 4) * k),
                   stroke=GOLD_DARK, sw=2.5 * k, op=0.7)
    shield = "M%g %g L%g %g L%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        cx - 16 * k, cy - 20 * k, cx + 16 * k, cy - 20 * k, cx + 16 * k, cy, cx + 16 * k, cy + 14 * k, cx + 6 * k,
        cy + 22 * k, cx, cy + 26 * k, cx - 6 * k, cy + 22 * k, cx - 16 * k, cy + 14 * k, cx - 16 * k, cy - 20 * k)
    s.path(shield, fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="mshield"), stroke=INK, sw=4.5 * k)
    # crown points on the crest
    s.poly([(cx - 14 * k, cy - 20 * k), (cx - 12 * k, cy - 34 * k), (cx - 5 * k, cy - 26 * k), (cx, cy - 38 * k),
            (cx + 5 * k, cy - 26 * k), (cx + 12 * k, cy - 34 * k), (cx + 14 * k, cy - 20 * k)],
           fill=s.lin([GOLD_LIGHT, GOLD], name="mcrown"), stroke=INK, sw=4 * k)
    s.poly([(cx, cy - 12 * k), (cx + 7 * k, cy), (cx, cy + 12 * k), (cx - 7 * k, cy)], fill="#ff4a6a", stroke=INK, sw=3 * k)
    s.pline([(cx - 10 * k, cy - 14 * k), (cx - 10 * k, cy + 6 * k)], "#ffffff", 3 * k, op=0.7)


def master():
    s = Svg(N, N)
    badge(s, N, "#ffcf5a", "#8a3a10")
    master_emblem(s, 64, 66, 0.95)
    sparkle(s, 22, 24, 8)
    sparkle(s, 106, 30, 6)
    sparkle(s, 104, 104, 8)
    badge_rim(s, N, trim="#fff4d6")
    return s


def build():
    out = {"IconSkill/%d" % i: fn() for i, fn in enumerate((icon0, icon1, icon2, icon3, icon4, icon5))}
    out["IconSkill/Master"] = master()
    return out
