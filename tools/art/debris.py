"""Debris that flies out of a beaten enemy: three pieces per enemy kind
(ItemDrop/{kind}_{piece}), the flash a hard-thrown piece leaves, and the
battle coin. Pieces are 56 px (about half a world unit)."""
import math
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d, star_points
from palette import *
from common import sparkle, gem
from items import coin_draw

N = 56


def lin(s, c, name="p"):
    return s.lin([lighten(c, 0.35), c, darken(c, 0.3)], 0, 0, 1, 1, name=name)


def shard(s, points, col, sw=3.5, shine=True):
    s.poly(points, fill=lin(s, col), stroke=INK, sw=sw)
    if shine:
        a, b = points[0], points[1]
        s.pline([(a[0] * 0.8 + b[0] * 0.2 + 2, a[1] * 0.8 + b[1] * 0.2 + 2),
                 (a[0] * 0.3 + b[0] * 0.7 + 2, a[1] * 0.3 + b[1] * 0.7 + 2)], "#ffffff", 2.5, op=0.7)


def bone(s, x0, y0, x1, y1, w=8, col="#f4ead2"):
    s.line(x0, y0, x1, y1, INK, w + 7)
    for x, y in ((x0, y0), (x1, y1)):
        dx, dy = (x1 - x0), (y1 - y0)
        L = math.hypot(dx, dy)
        nx, ny = -dy / L * w * 0.55, dx / L * w * 0.55
        s.circle(x + nx, y + ny, w * 0.7, fill=col, stroke=INK, sw=3.5)
        s.circle(x - nx, y - ny, w * 0.7, fill=col, stroke=INK, sw=3.5)
    s.line(x0, y0, x1, y1, col, w)
    s.line(x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2 - 2, x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8 - 2,
           "#ffffff", 2, op=0.7)


def gear(s, cx, cy, r, teeth, col):
    p = []
    for i in range(teeth * 2):
        a0 = i * 180 / teeth
        rr = r if i % 2 == 0 else r * 0.76
        p.append(polar(cx, cy, rr, a0 - 180 / teeth * 0.35))
        p.append(polar(cx, cy, rr, a0 + 180 / teeth * 0.35))
    s.poly(p, fill=lin(s, col), stroke=INK, sw=3.5)
    s.circle(cx, cy, r * 0.32, fill="#2a2438", stroke=INK, sw=3)
    s.path("M%g %g A%g %g 0 0 1 %g %g" % (cx - r * 0.55, cy - r * 0.1, r * 0.55, r * 0.55, cx - r * 0.05, cy - r * 0.55),
           stroke="#ffffff", sw=2.5, op=0.6)


def rivets(s, pts_):
    for x, y in pts_:
        s.circle(x, y, 2.6, fill="#e8e2f0", stroke=INK, sw=1.5)


# kind -> (name, main colour) as drawn by the enemy artist; see STYLE.md
KINDS = {
    0: "goblin", 1: "skeleton archer", 2: "orc", 3: "knight", 4: "golem", 5: "bat",
    6: "mage", 7: "bomber", 8: "slime", 9: "wolf", 10: "treasure", 11: "wraith",
}


def piece(kind, j):
    s = Svg(N, N)
    if kind == 0:      # goblin: riveted leather cap, round-shield piece, sword tip
        if j == 0:
            s.path("M8 38 C8 18 22 10 30 10 C42 10 50 22 48 38 Z", fill=lin(s, "#9a6a3a"), stroke=INK, sw=3.5)
            s.path("M8 38 L48 38 L46 44 L10 44 Z", fill="#6a4222", stroke=INK, sw=3)
            s.path("M18 20 C22 16 28 14 32 15", stroke="#ffffff", sw=2.5, op=0.6)
            s.path("M28 12 L28 38", stroke="#5a3418", sw=2, op=0.7)
            rivets(s, [(16, 32), (28, 26), (40, 32)])
        elif j == 1:
            # a wedge of the round wooden shield with its steel rim
            s.path("M10 46 L10 12 A36 36 0 0 1 46 46 Z", fill=lin(s, "#b07840"), stroke=INK, sw=3.5)
            s.path("M10 12 A36 36 0 0 1 46 46", stroke=INK, sw=9)
            s.path("M10 12 A36 36 0 0 1 46 46", stroke="#b9c4d6", sw=4)
            s.path("M10 30 L30 46 M10 20 L38 46", stroke="#6a4222", sw=2, op=0.7)
        else:
            s.poly([(8, 44), (38, 14), (50, 6), (44, 20), (16, 50)], fill=lin(s, "#c8d0e0"), stroke=INK, sw=3.5)
            s.pline([(14, 42), (40, 16)], "#ffffff", 2.5, op=0.8)
            s.poly([(8, 44), (12, 40), (20, 48), (16, 50)], fill="#8a94a8")
    elif kind == 1:    # skeleton: skull fragment, long bone, rib
        if j == 0:
            s.path("M10 34 C8 16 20 8 30 8 C42 8 50 18 48 30 L40 34 L38 44 L28 38 L22 46 L18 36 Z",
                   fill=lin(s, "#f4ead2"), stroke=INK, sw=3.5)
            s.ellipse(24, 26, 6, 7, fill=INK)
            s.path("M16 16 C20 12 26 11 30 11", stroke="#ffffff", sw=2.5, op=0.7)
        elif j == 1:
            bone(s, 12, 42, 44, 14)
        else:
            # a snapped crossbow bolt
            s.line(10, 44, 36, 18, INK, 9)
            s.line(10, 44, 36, 18, "#b07840", 4)
            s.poly([(36, 18), (48, 8), (42, 22)], fill="#b9c4d6", stroke=INK, sw=3)
            s.poly([(10, 44), (6, 36), (14, 40)], fill="#c0182e", stroke=INK, sw=2.5)
            s.poly([(10, 44), (18, 48), (14, 40)], fill="#c0182e", stroke=INK, sw=2.5)
    elif kind == 2:    # orc: iron plate, axe head, tusk
        if j == 0:
            # spiked pauldron shard
            for x, y in ((20, 12), (36, 10)):
                s.poly([(x - 5, y + 8), (x, y - 6), (x + 5, y + 8)], fill="#8a90a8", stroke=INK, sw=3)
            shard(s, [(8, 18), (46, 14), (50, 36), (30, 48), (12, 40)], "#8a90a8")
            rivets(s, [(14, 24), (42, 20), (44, 34), (18, 38)])
        elif j == 1:
            s.path("M12 10 C30 14 42 24 46 46 C36 38 24 36 14 38 C20 28 20 20 12 10 Z", fill=lin(s, "#b8c0d0"), stroke=INK, sw=3.5)
            s.path("M18 16 C30 20 38 28 42 40", stroke="#ffffff", sw=2.5, op=0.8)
            s.path(rrect_d(6, 30, 14, 10, 3), fill="#6a4a30", stroke=INK, sw=3)
        else:
            s.path("M16 46 C12 30 20 14 42 8 C32 18 28 30 28 46 Z", fill=lin(s, "#fff4dc"), stroke=INK, sw=3.5)
            s.path("M20 38 C20 28 26 18 36 12", stroke="#ffffff", sw=2, op=0.8)
    elif kind == 3:    # knight: visor shard, gauntlet plate, sword tip
        if j == 0:
            shard(s, [(6, 16), (48, 10), (50, 36), (8, 42)], "#5a6a8a")
            s.path(rrect_d(12, 22, 32, 6, 2), fill="#0d0a18")
            s.path(rrect_d(12, 32, 24, 4, 2), fill="#0d0a18")
            s.pline([(40, 10), (36, 42)], "#2a3450", 2.5)
        elif j == 1:
            for i in range(3):
                s.path("M%g %g Q28 %g %g %g L%g %g Q28 %g %g %g Z" % (
                    10, 14 + i * 11, 6 + i * 11, 46, 14 + i * 11, 44, 24 + i * 11, 16 + i * 11, 12, 24 + i * 11),
                    fill=lin(s, "#7a8aa8", "g%d" % i), stroke=INK, sw=3)
            s.path("M14 16 Q28 9 40 15", stroke="#ffffff", sw=2, op=0.7)
        else:
            s.poly([(8, 44), (38, 14), (50, 6), (44, 20), (16, 50)], fill=lin(s, "#c8d0e0"), stroke=INK, sw=3.5)
            s.pline([(14, 42), (40, 16)], "#ffffff", 2.5, op=0.8)
            s.pline([(8, 44), (16, 50)], INK, 3)
    elif kind == 4:    # golem: rock chunks, one with a glowing rune
        if j == 0:
            shard(s, [(8, 22), (22, 8), (44, 12), (50, 34), (34, 48), (12, 42)], "#8a7a6a")
            s.pline([(22, 20), (30, 30), (26, 40)], "#4a3e34", 2.5)
        elif j == 1:
            shard(s, [(6, 30), (18, 10), (44, 8), (50, 28), (40, 48), (14, 46)], "#7a6e64")
            s.glow(28, 28, 16, "#6ff6ff", op=0.6)
            s.pline([(22, 20), (30, 26), (24, 34), (34, 38)], "#6ff6ff", 3.5)
        else:
            for x, y, r in ((18, 36, 10), (36, 38, 8), (28, 20, 9)):
                s.poly([polar(x, y, r * (1 + 0.15 * ((i * 7) % 3)), i * 60 + 10) for i in range(6)],
                       fill=lin(s, "#9a8a78", "pb"), stroke=INK, sw=3)
    elif kind == 5:    # bat: wing membrane, fang, claw
        if j == 0:
            s.path("M6 14 L50 10 L44 24 L36 20 L34 34 L24 28 L18 44 L14 28 Z", fill=lin(s, "#6a3a8a"), stroke=INK, sw=3.5)
            s.pline([(10, 16), (34, 34)], "#3a1a50", 2.5)
            s.pline([(10, 16), (44, 24)], "#3a1a50", 2.5)
        elif j == 1:
            s.path("M18 10 L40 10 C38 26 32 38 28 48 C24 36 20 24 18 10 Z", fill=lin(s, "#fff8ea"), stroke=INK, sw=3.5)
            s.path("M23 14 C24 24 26 32 28 38", stroke="#ffffff", sw=2, op=0.8)
        else:
            s.path("M10 44 C14 24 28 12 48 10 C38 18 32 30 28 46 Z", fill=lin(s, "#3a2a48"), stroke=INK, sw=3.5)
            s.path("M18 36 C22 26 30 18 40 14", stroke="#8a7aa0", sw=2, op=0.8)
    elif kind == 6:    # mage: torn hat tip, broken staff, orb shard
        if j == 0:
            s.path("M8 46 L28 6 L38 30 L48 46 L40 42 L34 48 L26 42 L18 48 Z", fill=lin(s, "#4a3aa8"), stroke=INK, sw=3.5)
            s.poly(star_points(27, 26, 6, 2.6), fill=GOLD)
        elif j == 1:
            s.line(12, 44, 40, 14, INK, 11)
            s.line(12, 44, 40, 14, "#8a5a30", 5)
            s.poly([(36, 12), (44, 10), (46, 18), (42, 22)], fill="#8a5a30", stroke=INK, sw=3)
            s.circle(14, 42, 4, fill=GOLD, stroke=INK, sw=2.5)
        else:
            s.glow(28, 28, 24, "#ff6af0", op=0.5)
            shard(s, [(10, 28), (28, 8), (46, 24), (32, 48)], "#c05aff")
    elif kind == 7:    # bomber: gear, bolt, spring
        if j == 0:
            gear(s, 28, 28, 21, 8, "#c8a060")
        elif j == 1:
            s.poly([polar(20, 20, 12, a * 60 + 30) for a in range(6)], fill=lin(s, "#b8c0d0"), stroke=INK, sw=3.5)
            s.circle(20, 20, 4.5, fill="#2a2438")
            s.line(26, 26, 46, 46, INK, 11)
            s.line(26, 26, 46, 46, "#9aa4b8", 5)
            for t in (0.3, 0.55, 0.8):
                x, y = 26 + 20 * t, 26 + 20 * t
                s.line(x - 4, y + 2, x + 2, y - 4, INK, 1.5)
        else:
            s.pline([(10, 44), (44, 38), (12, 32), (44, 26), (12, 20), (44, 14)], INK, 8)
            s.pline([(10, 44), (44, 38), (12, 32), (44, 26), (12, 20), (44, 14)], "#d0d8e6", 3.5)
    elif kind == 8:    # slime: gooey blobs
        col = "#6ae05a"
        if j == 0:
            s.path(smooth_d([(10, 40), (14, 20), (28, 10), (44, 18), (48, 36), (36, 46), (20, 48)]),
                   fill=lin(s, col), stroke=INK, sw=3.5)
            s.ellipse(22, 22, 5, 3, fill="#ffffff", op=0.8)
        elif j == 1:
            s.path(smooth_d([(8, 36), (16, 26), (30, 28), (40, 18), (48, 28), (42, 42), (22, 46)]),
                   fill=lin(s, col), stroke=INK, sw=3.5)
            s.circle(40, 20, 2.5, fill="#ffffff", op=0.8)
        else:
            for x, y, r in ((18, 34, 10), (36, 22, 8), (38, 42, 6)):
                s.circle(x, y, r, fill=lin(s, col, "sb"), stroke=INK, sw=3)
                s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", op=0.8)
    elif kind == 9:    # wolf: fur tuft, claw, bone
        if j == 0:
            s.path("M8 44 C10 30 8 20 14 10 C18 22 22 14 26 6 C28 18 34 14 40 8 C38 20 46 20 50 16 "
                   "C48 30 44 40 36 46 Z", fill=lin(s, "#8a8aa0"), stroke=INK, sw=3.5)
            s.path("M18 36 C20 28 22 22 26 16 M30 38 C34 30 38 26 42 22", stroke="#d8d8e8", sw=2.5, op=0.8)
        elif j == 1:
            s.path("M12 46 C14 26 26 12 48 8 C36 20 30 32 28 48 Z", fill=lin(s, "#f0e8d8"), stroke=INK, sw=3.5)
            s.path("M18 38 C22 28 28 20 38 14", stroke="#ffffff", sw=2, op=0.8)
        else:
            bone(s, 14, 40, 42, 18, 7)
    elif kind == 10:   # treasure goblin: sack scrap, chest plank, gold ring
        if j == 0:
            s.path("M8 42 C6 24 16 12 30 12 C44 12 50 26 48 42 Z", fill=lin(s, "#c8a060"), stroke=INK, sw=3.5)
            s.path("M18 12 C22 18 36 18 40 12", stroke="#8a5a2a", sw=3)
            coin_draw(s, 36, 40, 9, sw=2.5)
        elif j == 1:
            s.path(rrect_d(6, 18, 44, 18, 3), fill=lin(s, "#9a5a2a"), stroke=INK, sw=3.5)
            s.rect(28, 18, 8, 18, fill=GOLD, stroke=INK, sw=2.5)
            s.line(10, 27, 24, 27, "#5a3010", 2)
            s.line(40, 27, 46, 27, "#5a3010", 2)
        else:
            s.circle(28, 32, 14, fill="none", stroke=INK, sw=11)
            s.circle(28, 32, 14, fill="none", stroke=GOLD, sw=5)
            gem(s, 28, 15, 16, 12, "#3ee07a", sw=3)
    elif kind == 11:   # wraith: ectoplasm wisp, chain link, shroud scrap
        if j == 0:
            s.glow(28, 28, 26, "#8af0ff", op=0.5)
            s.path("M12 40 C6 26 18 10 32 12 C44 14 48 28 40 34 C34 38 38 46 46 48 C32 52 18 50 12 40 Z",
                   fill=s.lin(["#e8ffff", "#8af0ff"], name="ecto"), stroke=INK, sw=3.5, op=0.9)
        elif j == 1:
            for cx, cy, a in ((20, 22, -40), (34, 34, 50)):
                with s.g("rotate(%g %g %g)" % (a, cx, cy)):
                    s.ellipse(cx, cy, 12, 7, fill="none", stroke=INK, sw=8)
                    s.ellipse(cx, cy, 12, 7, fill="none", stroke="#9aa4b8", sw=3.5)
        else:
            s.path("M8 12 L46 10 C48 24 44 36 48 48 L38 42 L32 50 L26 42 L18 48 L16 38 C10 30 10 20 8 12 Z",
                   fill=lin(s, "#5a5078"), stroke=INK, sw=3.5)
            s.path("M14 16 L40 14", stroke="#a8a0c8", sw=2.5, op=0.8)
    return s


def flash():
    s = Svg(128, 128)
    s.glow(64, 64, 62, "#fff4b0", op=0.9)
    for i in range(8):
        r = 60 if i % 2 == 0 else 40
        a = i * 45
        s.poly([(64, 64), polar(64, 64, r, a - 7), polar(64, 64, r, a), polar(64, 64, r, a + 7)], fill="#ffffff", op=0.8)
    s.poly(star_points(64, 64, 34, 12, n=4, start=-90), fill="#ffffff")
    s.circle(64, 64, 12, fill="#fffbe0")
    return s


def battle_coin():
    s = Svg(40, 40)
    coin_draw(s, 20, 19, 16, sw=3)
    return s


def build():
    out = {}
    for k in range(12):
        for j in range(3):
            out["ItemDrop/%d_%d" % (k, j)] = piece(k, j)
    out["ItemDrop/flash"] = flash()
    out["ItemDrop/coin"] = battle_coin()
    return out
