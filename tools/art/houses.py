"""The two buildings of a battle: the player's keep and the monster house.

Both stand on the ground with their base line 10 px above the picture's
bottom edge (the data files place them 0.1 below the ground top)."""
import math
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d, star_points
from palette import *
from common import sparkle, fire


def battlements(s, x, y, w, n, col, sw=4):
    bw = w / (2 * n - 1)
    for i in range(n):
        s.rect(x + i * 2 * bw, y - bw * 0.9, bw, bw * 0.9 + 2, fill=col, stroke=INK, sw=sw)


def stones(s, x, y, w, h, rows, op=0.25, seed=0):
    rh = h / rows
    for r in range(1, rows):
        s.line(x + 4, y + r * rh, x + w - 4, y + r * rh, INK, 2, op=op)
    for r in range(rows):
        off = (r + seed) % 2 * 0.5
        k = 0
        while True:
            xx = x + (k + off) * 34
            if xx > x + w - 8:
                break
            if xx > x + 8:
                s.line(xx, y + r * rh + 2, xx, y + (r + 1) * rh - 2, INK, 2, op=op)
            k += 1


def my_house():
    W, H = 260, 300
    s = Svg(W, H)
    base = H - 10
    stone = s.lin(["#e8e2f0", "#c0b8d0", "#8e86a8"], 0, 0, 1, 0, name="stone")
    dark_stone = s.lin(["#c0b8d0", "#8e86a8", "#6a6284"], 0, 0, 1, 0, name="stone2")
    roof = s.lin(["#7ab8ff", "#3f7cff", "#1e3f9e"], 0, 0, 1, 1, name="roof")
    s.shadow(W / 2, base + 2, 124, 10)
    # side towers
    for cx in (46, 214):
        s.rect(cx - 34, base - 170, 68, 170, fill=dark_stone, stroke=INK, sw=5)
        stones(s, cx - 34, base - 170, 68, 170, 6, seed=cx)
        s.poly([(cx - 42, base - 170), (cx, base - 250), (cx + 42, base - 170)], fill=roof, stroke=INK, sw=5)
        s.poly([(cx, base - 250), (cx + 42, base - 170), (cx + 8, base - 170)], fill=INK, op=0.15)
        s.line(cx - 30, base - 176, cx - 6, base - 226, "#ffffff", 3, op=0.4)
        s.path(rrect_d(cx - 8, base - 140, 16, 28, 8), fill="#1b1230")
        s.path(rrect_d(cx - 5, base - 136, 10, 18, 5), fill="#ffd870", op=0.9)
    # flag on the left tower
    s.line(46, base - 250, 46, base - 290, INK, 4)
    s.poly([(46, base - 290), (82, base - 282), (70, base - 274), (82, base - 266), (46, base - 268)],
           fill=s.lin(["#6aa8ff", "#2a5ad8"], name="flag"), stroke=INK, sw=3.5)
    s.path("M58 %g L62 %g M56 %g L64 %g" % (base - 286, base - 272, base - 281, base - 281), stroke="#ffffff", sw=2.5)
    # the keep
    s.rect(58, base - 200, 144, 200, fill=stone, stroke=INK, sw=5)
    stones(s, 58, base - 200, 144, 200, 7, seed=1)
    battlements(s, 58, base - 200, 144, 5, "#d8d2e4")
    s.path(rrect_d(112, base - 180, 36, 46, 18), fill="#1b1230")
    s.path(rrect_d(118, base - 174, 24, 34, 12), fill="#ffd870", op=0.9)
    s.line(130, base - 174, 130, base - 140, INK, 3)
    # shield crest over the gate: blue field, silver sword
    s.path("M110 %g L150 %g L150 %g C150 %g 138 %g 130 %g C122 %g 110 %g 110 %g Z" % (
        base - 126, base - 126, base - 104, base - 92, base - 86, base - 82, base - 86, base - 92, base - 104),
           fill="#3f7cff", stroke=INK, sw=4)
    s.path("M130 %g L130 %g M122 %g L138 %g" % (base - 122, base - 88, base - 112, base - 112), stroke=STEEL_LIGHT, sw=4)
    # wooden gate with iron bands
    s.path("M98 %g V%g A32 32 0 0 1 162 %g V%g Z" % (base, base - 50, base - 50, base), fill="#1b1230")
    s.path("M104 %g V%g A26 26 0 0 1 156 %g V%g Z" % (base, base - 50, base - 50, base),
           fill=s.lin(["#c08a4a", "#8a5a2a"], name="gate"), stroke=INK, sw=4)
    for yy in (base - 56, base - 24):
        s.line(104, yy, 156, yy, "#4a4a60", 5)
    for x in (117, 130, 143):
        s.line(x, base - 74, x, base, INK, 2, op=0.4)
    s.circle(146, base - 38, 4, fill=GOLD, stroke=INK, sw=2)
    # low front wall with banners
    s.rect(4, base - 56, 40, 56, fill=stone, stroke=INK, sw=5)
    s.rect(216, base - 56, 40, 56, fill=stone, stroke=INK, sw=5)
    battlements(s, 4, base - 56, 40, 2, "#d8d2e4")
    battlements(s, 216, base - 56, 40, 2, "#d8d2e4")
    for cx in (80, 180):
        s.poly([(cx - 14, base - 190), (cx + 14, base - 190), (cx + 14, base - 140), (cx, base - 150), (cx - 14, base - 140)],
               fill="#3f7cff", stroke=INK, sw=3.5)
        s.line(cx - 10, base - 184, cx + 10, base - 184, GOLD, 3)
    s.line(62, base - 196, 62, base - 10, "#ffffff", 3, op=0.35)
    return s


def monster_house():
    W, H = 260, 340
    s = Svg(W, H)
    base = H - 10
    rock = s.lin(["#6a5a7a", "#46385a", "#2a2038"], 0, 0, 1, 0, name="rock")
    s.shadow(W / 2, base + 2, 124, 10)
    s.glow(W / 2, base - 150, 150, "#c03aff", op=0.35)
    # jagged tower of dark stone
    body = [(22, base), (34, base - 140), (20, base - 200), (50, base - 250), (60, base - 300), (96, base - 262),
            (130, base - 318), (164, base - 262), (200, base - 300), (210, base - 250), (240, base - 200), (226, base - 140),
            (238, base)]
    s.poly(body, fill=rock, stroke=INK, sw=5)
    s.poly([(130, base - 318), (164, base - 262), (200, base - 300), (210, base - 250), (240, base - 200), (226, base - 140),
            (238, base), (150, base)], fill=INK, op=0.2)
    for a, b in (((40, base - 110), (70, base - 90)), ((190, base - 200), (214, base - 180)), ((60, base - 220), (84, base - 236)),
                 ((180, base - 100), (208, base - 80))):
        s.line(a[0], a[1], b[0], b[1], INK, 3, op=0.5)
    s.line(40, base - 130, 58, base - 280, "#a890c8", 3, op=0.4)
    # horns
    horn = s.lin([CREAM, "#c8b090", "#7a6248"], name="horn")
    for sx in (1, -1):
        def X(v):
            return W / 2 + (v - W / 2) * sx
        s.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
            X(58), base - 236, X(22), base - 250, X(6), base - 290, X(14), base - 330, X(24), base - 300, X(40), base - 280,
            X(74), base - 262), fill=horn, stroke=INK, sw=4.5)
    # the portal mouth: a swirling violet vortex ringed with teeth
    cx, cy = W / 2, base - 110
    s.ellipse(cx, cy, 70, 92, fill="#1b1230", stroke=INK, sw=6)
    s.ellipse(cx, cy, 60, 82, fill=s.rad(["#ffffff", "#ff7af0", "#9a2ae0", "#3a0a6a"], cx=0.5, cy=0.55, r=0.55, name="vortex"))
    for k in range(3):
        pts_ = [polar(cx, cy, 8 + t * 6, k * 120 + t * 28) for t in range(9)]
        pts_ = [(x, cy + (y - cy) * 1.3) for x, y in pts_]
        s.path(smooth_d(pts_, close=False), stroke="#ffffff", sw=4, op=0.55)
    for i in range(9):
        a = 200 + i * 17.5
        p0 = polar(cx, cy, 62, a)
        p0 = (p0[0], cy + (p0[1] - cy) * 1.32)
        p1 = polar(cx, cy, 44, a + 4)
        p1 = (p1[0], cy + (p1[1] - cy) * 1.32)
        p2 = polar(cx, cy, 62, a + 9)
        p2 = (p2[0], cy + (p2[1] - cy) * 1.32)
        s.poly([p0, p1, p2], fill=CREAM, stroke=INK, sw=3)
    # glowing red eyes above the mouth
    for x in (100, 160):
        s.glow(x, base - 228, 22, "#ff3a3a", op=0.8)
        s.path("M%g %g L%g %g L%g %g Z" % (x - 14, base - 234, x + 14, base - 234 + (6 if x < 130 else -6) * 0 - 2,
                                           x + (6 if x < 130 else -6), base - 220), fill="#ff4a3a", stroke=INK, sw=3)
    s.path("M86 %g L116 %g M174 %g L144 %g" % (base - 248, base - 240, base - 248, base - 240), stroke=INK, sw=5)
    # chains and spikes at the foot
    for x in (30, 230):
        for k in range(4):
            s.ellipse(x + (10 if x < 130 else -10) * (k % 2), base - 30 - k * 22, 7, 12, fill="none", stroke=INK, sw=6)
            s.ellipse(x + (10 if x < 130 else -10) * (k % 2), base - 30 - k * 22, 7, 12, fill="none", stroke="#8a90a8", sw=2.5)
    for x in (50, 84, 176, 210):
        s.poly([(x - 12, base), (x, base - 34), (x + 12, base)], fill="#3a2e4a", stroke=INK, sw=4)
    s.ellipse(cx, base - 8, 76, 10, fill="#ff7af0", op=0.35)
    sparkle(s, 70, base - 160, 7, "#ffb0f8")
    sparkle(s, 196, base - 130, 6, "#ffb0f8")
    return s


def build():
    return {"Battlefield/MyHouse": my_house(), "Battlefield/MonsterHouse": monster_house()}
