"""Weapon icons: swords 0-4, guns 5-9, wings 10-12 (128 px, no backdrop).

Each draw function paints into a 128 x 128 box so power-up icons and
loading screens can reuse it under a transform.
"""
import math
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d
from palette import *
from common import sparkle, fire, flame_d, gem

N = 128


# ---------------------------------------------------------------- swords
def _frame(ang):
    """Swords lie on the diagonal: hilt bottom-left, point top-right."""
    return "rotate(%g 64 64) translate(64 64) scale(1.1) translate(-62 -64)" % (ang - 3)


def sword_blade(s, length, width, fill, tip=1.5, fuller=None, edge_col="#ffffff", x0=40, y=64, sw=4.5):
    x1 = x0 + length
    b = x1 - width * tip
    d = "M%g %g L%g %g L%g %g L%g %g L%g %g Z" % (x0, y - width / 2, b, y - width / 2, x1, y, b, y + width / 2,
                                                  x0, y + width / 2)
    s.path(d, fill=fill, stroke=INK, sw=sw)
    # bevel: the lower half slightly darker, a bright edge along the top
    s.poly([(x0, y + 1), (b, y + 1), (x1 - 2, y), (b, y + width / 2 - 1.5), (x0, y + width / 2 - 1.5)], fill=INK, op=0.12)
    s.pline([(x0 + 2, y - width / 2 + 2.5), (b, y - width / 2 + 2.5), (x1 - 5, y - 1)], edge_col, 2.2, op=0.85)
    if fuller:
        s.line(x0 + 4, y, b - 6, y, fuller, 2.5, op=0.8)


def grip(s, x0, x1, y, w, col, wrap="#3a2010", sw=4):
    s.path(rrect_d(x0, y - w / 2, x1 - x0, w, w / 2.2), fill=col, stroke=INK, sw=sw)
    for x in range(int(x0) + 5, int(x1) - 2, 6):
        s.line(x, y - w / 2 + 1.5, x + 3, y + w / 2 - 1.5, wrap, 2, op=0.7)


def sword0(s):
    """Plain steel short sword: brown grip, iron bar guard."""
    with s.g(_frame(-40)):
        sword_blade(s, 62, 13, s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="steel"))
        grip(s, 16, 36, 64, 10, "#8a5430")
        s.path(rrect_d(34, 48, 8, 32, 3), fill=s.lin(["#a3a9b8", "#5b6275"], name="iron"), stroke=INK, sw=4)
        s.circle(14, 64, 6, fill="#7b8294", stroke=INK, sw=4)


def sword1(s):
    """Longer knight's sword: fuller, brass guard, blue leather grip."""
    with s.g(_frame(-40)):
        sword_blade(s, 70, 14, s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="steel"), fuller="#7c8aa3", x0=40)
        grip(s, 14, 36, 64, 10, "#2d5bb5", wrap="#14285a")
        s.path("M32 46 Q38 52 38 64 Q38 76 32 82 L44 82 Q42 70 42 64 Q42 58 44 46 Z",
               fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="brass"), stroke=INK, sw=4)
        s.circle(12, 64, 7, fill=s.lin([GOLD_LIGHT, GOLD_DARK], name="pommel"), stroke=INK, sw=4)


def sword2(s):
    """Ornate silver broadsword: curled gold guard, engraved fuller, gem pommel."""
    with s.g(_frame(-40)):
        sword_blade(s, 74, 18, s.lin(["#ffffff", "#d6deea", "#8d9ab0"], name="silver"), tip=1.3, fuller=None, x0=40)
        s.path("M44 64 L98 64", stroke="#5d7fc8", sw=4, op=0.7)
        for x in (52, 64, 76):
            s.path("M%g 60 L%g 64 L%g 68" % (x, x + 4, x), stroke="#3f7cff", sw=2, op=0.8)
        grip(s, 14, 36, 64, 10, "#5a2a70", wrap="#2a0f38")
        gold = s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
        s.path("M36 40 C46 40 42 52 40 58 L44 64 L40 70 C42 76 46 88 36 88 C40 82 34 76 34 70 L32 64 L34 58 "
               "C34 52 40 46 36 40 Z", fill=gold, stroke=INK, sw=4)
        s.circle(40, 64, 5, fill="#3f9bff", stroke=INK, sw=2.5)
        s.circle(11, 64, 8, fill=gold, stroke=INK, sw=4)
        s.circle(11, 64, 3.5, fill="#3f9bff")
    sparkle(s, 98, 26, 7)


def sword3(s):
    """Flame sword: a blade of living fire over a dark, gilded hilt."""
    s.glow(70, 58, 58, "#ff8a2a", op=0.55)
    with s.g(_frame(-40)):
        for x, hh, w, lean in ((52, 30, 16, -0.3), (66, 34, 18, -0.2), (80, 30, 16, -0.25), (94, 24, 14, -0.2)):
            fire(s, x, 60, w, hh, lean)
        sword_blade(s, 74, 17, s.lin(["#fff6b0", "#ffb02a", "#e0381e"], name="hot"), tip=1.4, edge_col="#fffbe0", x0=40)
        s.line(46, 64, 96, 64, "#fff6c8", 3, op=0.9)
        grip(s, 14, 36, 64, 10, "#2a1a22", wrap="#000000")
        gold = s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
        s.path("M34 40 L44 52 L42 64 L44 76 L34 88 L38 64 Z", fill=gold, stroke=INK, sw=4)
        s.poly([(40, 56), (45, 64), (40, 72), (35, 64)], fill="#ff3a2a", stroke=INK, sw=2.5)
        s.poly([(4, 64), (12, 56), (16, 64), (12, 72)], fill=gold, stroke=INK, sw=4)
    sparkle(s, 30, 34, 6, "#ffe08a")
    sparkle(s, 104, 70, 6, "#ffe08a")


def sword4(s):
    """Legendary radiant blade: glowing crystal edge, golden winged guard."""
    s.glow(66, 60, 62, "#9ff4ff", op=0.6)
    for i in range(10):
        p1, p2 = polar(72, 56, 62, i * 36 - 4), polar(72, 56, 62, i * 36 + 4)
        s.poly([(72, 56), p1, p2], fill="#e8fdff", op=0.22)
    with s.g(_frame(-40)):
        sword_blade(s, 80, 20, s.lin(["#ffffff", "#bff8ff", "#3ec8f0"], name="light"), tip=1.5, edge_col="#ffffff", x0=40)
        s.poly([(46, 64), (56, 60), (108, 64), (56, 68)], fill="#ffffff", op=0.85)
        for x in (58, 72, 86):
            s.poly([(x, 58), (x + 3, 61), (x, 64), (x - 3, 61)], fill="#2a8ad8", op=0.8)
        grip(s, 14, 34, 64, 10, "#f4f0ff", wrap="#8a7ac0")
        gold = s.lin(["#ffffff", GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
        for sy in (1, -1):
            def Y(v):
                return 64 + (v - 64) * sy
            d = "M46 %g C44 %g 36 %g 22 %g C28 %g 28 %g 30 %g C24 %g 20 %g 16 %g C24 %g 32 %g 40 %g Z" % (
                Y(58), Y(46), Y(36), Y(30), Y(38), Y(42), Y(46), Y(44), Y(46), Y(48), Y(56), Y(60), Y(62))
            s.path(d, fill=gold, stroke=INK, sw=3.5)
            s.path("M40 %g C36 %g 30 %g 26 %g" % (Y(56), Y(48), Y(42), Y(38)), stroke=GOLD_DARK, sw=2, op=0.8)
        s.path(rrect_d(36, 52, 10, 24, 4), fill=gold, stroke=INK, sw=4)
        s.poly([(41, 57), (45, 64), (41, 71), (37, 64)], fill="#3ee0ff", stroke=INK, sw=2)
        s.circle(10, 64, 7, fill=gold, stroke=INK, sw=4)
        s.circle(10, 64, 3, fill="#3ee0ff")
    sparkle(s, 104, 20, 10)
    sparkle(s, 28, 30, 7)
    sparkle(s, 100, 92, 6)


# ---------------------------------------------------------------- guns
def gun5(s):
    """Pistol: wooden grip, steel barrel, brass trigger guard."""
    steel = s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="steel")
    wood = s.lin(["#c98a4a", "#8a5228", "#5a3018"], 0, 0, 1, 1, name="wood")
    s.path("M36 60 L56 60 L60 70 C56 76 50 88 48 100 L28 100 C30 86 34 74 36 60 Z", fill=wood, stroke=INK, sw=4.5)
    s.path("M34 92 L50 92", stroke="#3a2010", sw=2.5, op=0.6)
    s.path("M50 66 C54 78 64 78 68 70", stroke=INK, sw=4.5)
    s.path("M50 66 C54 78 64 78 68 70", stroke=GOLD, sw=2)
    s.path(rrect_d(28, 44, 80, 18, 4), fill=steel, stroke=INK, sw=4.5)
    s.path(rrect_d(100, 46, 12, 14, 3), fill=STEEL_DARK, stroke=INK, sw=4)
    s.rect(30, 36, 14, 10, rx=2, fill=STEEL_DARK, stroke=INK, sw=3.5)
    s.line(34, 49, 98, 49, "#ffffff", 3, op=0.8)
    s.line(60, 56, 96, 56, STEEL_DARK, 2, op=0.7)


def gun6(s):
    """Rifle: long barrel, wooden stock, scope."""
    steel = s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="steel")
    wood = s.lin(["#d0915a", "#8a5228", "#5a3018"], 0, 0, 0, 1, name="wood")
    s.path("M6 66 L30 58 L58 58 L60 72 L46 74 L38 86 L10 86 Z", fill=wood, stroke=INK, sw=4.5)
    s.path("M14 70 L32 66", stroke="#ffffff", sw=2.5, op=0.35)
    s.path(rrect_d(54, 54, 70, 10, 3), fill=steel, stroke=INK, sw=4)
    s.path(rrect_d(40, 56, 40, 18, 4), fill=steel, stroke=INK, sw=4.5)
    s.path("M56 72 C58 82 66 82 68 74", stroke=INK, sw=4)
    s.path(rrect_d(44, 38, 34, 12, 5), fill="#3a4258", stroke=INK, sw=4)
    s.circle(78, 44, 6, fill="#7fd8ff", stroke=INK, sw=3)
    s.line(48, 42, 70, 42, "#ffffff", 2.5, op=0.5)
    s.line(56, 52, 62, 48, INK, 4)
    s.line(44, 60, 78, 60, "#ffffff", 2.5, op=0.8)
    s.rect(118, 50, 6, 6, fill=STEEL_DARK, stroke=INK, sw=2.5)


def gun7(s):
    """Heavy gun: a drum-fed triple-barrel cannon."""
    steel = s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="steel")
    dark = s.lin(["#7d869c", "#4a5168", "#2e3346"], name="dark")
    for y in (48, 58, 68):
        s.path(rrect_d(66, y - 4, 56, 9, 3), fill=steel, stroke=INK, sw=3.5)
    s.path(rrect_d(112, 40, 10, 36, 3), fill=dark, stroke=INK, sw=4)
    s.path(rrect_d(14, 42, 58, 36, 8), fill=dark, stroke=INK, sw=4.5)
    s.path("M22 78 L40 78 L36 98 L18 98 Z", fill="#6a4a30", stroke=INK, sw=4)
    s.circle(44, 86, 16, fill=s.lin([ORANGE, ORANGE_DARK], name="drum"), stroke=INK, sw=4.5)
    s.circle(44, 86, 6, fill=darken(ORANGE, 0.4), stroke=INK, sw=2.5)
    s.rect(20, 30, 40, 10, rx=4, fill=steel, stroke=INK, sw=4)
    s.line(20, 50, 64, 50, "#ffffff", 3, op=0.5)
    for x in (28, 40, 52):
        s.circle(x, 62, 3, fill="#2a2f40")
    s.path("M6 54 L16 50 L16 70 L6 66 Z", fill=dark, stroke=INK, sw=4)


def laser_cell(s, x, y, w, h, col):
    s.path(rrect_d(x, y, w, h, 3), fill="#1a2240", stroke=INK, sw=3)
    s.path(rrect_d(x + 2.5, y + 2.5, w - 5, h - 5, 2), fill=col)
    s.rect(x + 4, y + 4, w - 10, 2.5, fill="#ffffff", op=0.8)


def gun8(s):
    """Laser blaster: white-and-cyan shell, two glowing energy cells."""
    glow = "#4ff6ff"
    shell = s.lin(["#ffffff", "#d8e4f2", "#8a9ab8"], name="shell")
    s.glow(112, 54, 18, glow, op=0.8)
    s.path("M36 62 L58 62 L56 98 L34 98 Z", fill="#3a4460", stroke=INK, sw=4.5)
    s.path("M20 40 L84 40 C96 40 100 46 112 48 L112 60 C100 62 96 70 84 70 L20 70 Z", fill=shell, stroke=INK, sw=4.5)
    s.path(rrect_d(108, 46, 8, 16, 3), fill=glow, stroke=INK, sw=3)
    laser_cell(s, 28, 46, 20, 16, glow)
    laser_cell(s, 52, 46, 20, 16, glow)
    s.line(24, 44, 80, 44, "#ffffff", 2.5, op=0.9)
    s.path("M50 70 C52 80 60 80 62 72", stroke=INK, sw=4)
    s.circle(92, 56, 4, fill=glow, stroke=INK, sw=2)


def gun9(s):
    """Heavy laser cannon: magenta-cyan emitter rings and three power cells."""
    glow, hot = "#4ff6ff", "#ff4fd8"
    shell = s.lin(["#ffffff", "#c9c0ea", "#6a5a9a"], name="shell")
    s.glow(112, 58, 26, hot, op=0.7)
    s.path("M30 70 L52 70 L50 102 L28 102 Z", fill="#2a2446", stroke=INK, sw=4.5)
    s.path("M8 48 L20 38 L80 38 L96 46 L96 74 L80 82 L20 82 L8 72 Z", fill=shell, stroke=INK, sw=4.5)
    for x in (96, 104, 112):
        s.path(rrect_d(x, 42 + (x - 96) * 0.3, 6, 36 - (x - 96) * 0.6, 2.5), fill="#3a2a6a", stroke=INK, sw=3)
    s.ellipse(120, 60, 5, 12, fill=hot, stroke=INK, sw=3)
    s.ellipse(120, 60, 2, 6, fill="#ffffff")
    for i, x in enumerate((20, 40, 60)):
        laser_cell(s, x, 48, 16, 24, glow if i != 1 else hot)
    s.line(22, 42, 78, 42, "#ffffff", 2.5, op=0.9)
    s.path(rrect_d(26, 22, 44, 14, 5), fill="#3a2a6a", stroke=INK, sw=4)
    s.line(32, 29, 64, 29, glow, 3)
    sparkle(s, 112, 26, 7, "#ffd0f4")


# ---------------------------------------------------------------- wings
def feather(s, root, ang, length, width, fill, sw=3):
    """A single feather from root pointing at angle ang (degrees, 0 = right)."""
    tip = polar(root[0], root[1], length, ang)
    l = polar(root[0], root[1], length * 0.55, ang - math.degrees(math.atan2(width, length * 0.55)))
    r = polar(root[0], root[1], length * 0.55, ang + math.degrees(math.atan2(width, length * 0.55)))
    d = "M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (root[0], root[1], l[0], l[1], tip[0], tip[1], r[0], r[1], root[0], root[1])
    s.path(d, fill=fill, stroke=INK, sw=sw)


def wing_path(root, tip, low, n, bulge, ctrl1, ctrl2, belly):
    """One wing outline (right-hand wing; mirror with a transform): a leading
    edge from the root to the tip, then n rounded feather tips back to `low`."""
    d = "M%g %g C%g %g %g %g %g %g" % (root[0], root[1], ctrl1[0], ctrl1[1], ctrl2[0], ctrl2[1], tip[0], tip[1])
    def arc(t):
        # quadratic curve tip -> belly -> low
        return ((1 - t) ** 2 * tip[0] + 2 * (1 - t) * t * belly[0] + t * t * low[0],
                (1 - t) ** 2 * tip[1] + 2 * (1 - t) * t * belly[1] + t * t * low[1])
    for i in range(n):
        a, b = arc(i / n), arc((i + 1) / n)
        m = arc((i + 0.5) / n)
        vx, vy = m[0] - root[0], m[1] - root[1]
        L = math.hypot(vx, vy) or 1
        c = (m[0] + vx / L * bulge, m[1] + vy / L * bulge)
        d += " Q%g %g %g %g" % (c[0], c[1], b[0], b[1])
    return d + " Z"


def wing_pair(s, layers, sw=3.5):
    """layers: list of (scale, fill, feather count) from the outermost in;
    every layer is the same outline shrunk toward the root."""
    root = (66, 62)
    for sx in (1, -1):
        for k, fill, n in layers:
            tr = "translate(64 0) scale(%g 1) translate(-64 0) translate(%g %g) scale(%g) translate(%g %g)" % (
                sx, root[0], root[1], k, -root[0], -root[1])
            with s.g(tr):
                s.path(wing_path(root, (124, 14), (72, 104), n, 7, (82, 44), (104, 22), (124, 84)),
                       fill=fill, stroke=INK, sw=sw / k)
                s.path("M%g %g C%g %g %g %g %g %g" % (root[0] + 4, root[1] - 6, 84, 40, 102, 26, 118, 20),
                       stroke="#ffffff", sw=2.5 / k, op=0.6)


def wing10(s):
    """Small feather wings: soft white and tan, two rows of feathers."""
    with s.g("translate(64 64) scale(0.78) translate(-64 -60)"):
        wing_pair(s, [(1.0, s.lin(["#fbf3e4", "#d9b98c", "#a8804e"], 0, 0, 1, 1, name="fb"), 5),
                      (0.6, s.lin(["#ffffff", "#f3e6d0"], name="fa"), 4)], sw=3.5)
        s.circle(64, 62, 7, fill="#b08a5a", stroke=INK, sw=4)


def wing11(s):
    """Magic crystal wings: translucent faceted shards with a violet glow."""
    s.glow(64, 62, 62, "#a070ff", op=0.45)
    cry = s.lin(["#f0fbff", "#8ff0ff", "#8a5aff"], 0, 0, 1, 1, name="cry")
    for sx in (1, -1):
        def X(v):
            return 64 + (v - 64) * sx
        shards = [
            [(60, 60), (22, 14), (10, 40), (40, 64)],
            [(58, 64), (6, 54), (12, 78), (46, 72)],
            [(58, 70), (18, 96), (36, 100), (54, 78)],
        ]
        for sh in shards:
            p = [(X(x), y) for x, y in sh]
            s.poly(p, fill=cry, stroke=INK, sw=3.5, op=0.92)
            s.pline([p[0], p[2]], "#ffffff", 2, op=0.7)
        sparkle(s, X(20), 30, 6)
    s.poly([(64, 52), (72, 64), (64, 78), (56, 64)], fill="#c080ff", stroke=INK, sw=3.5)
    s.poly([(64, 56), (68, 64), (64, 70)], fill="#ffffff", op=0.7)


def wing12(s):
    """Golden angel wings: big layered gold-white feathers, a halo of light."""
    s.glow(64, 58, 64, "#fff0a0", op=0.7)
    for i in range(12):
        p1, p2 = polar(64, 58, 62, i * 30 - 4), polar(64, 58, 62, i * 30 + 4)
        s.poly([(64, 58), p1, p2], fill="#fff8d0", op=0.25)
    wing_pair(s, [(1.0, s.lin(["#fff6cc", GOLD, GOLD_DARK], 0, 0, 1, 1, name="gb"), 7),
                  (0.72, s.lin(["#ffffff", "#fff2b8", GOLD_LIGHT], name="ga"), 6),
                  (0.44, s.lin(["#ffffff", "#fff8e0"], name="gw"), 4)], sw=3.5)
    s.ellipse(64, 24, 16, 5, fill="none", stroke=INK, sw=7)
    s.ellipse(64, 24, 16, 5, fill="none", stroke=GOLD_LIGHT, sw=3.5)
    s.poly([(64, 50), (72, 62), (64, 74), (56, 62)], fill=GOLD, stroke=INK, sw=3.5)
    s.poly([(64, 54), (68, 62), (64, 68)], fill="#ffffff", op=0.8)
    sparkle(s, 14, 100, 7)
    sparkle(s, 112, 104, 8)
    sparkle(s, 100, 8, 6)


DRAW = [sword0, sword1, sword2, sword3, sword4, gun5, gun6, gun7, gun8, gun9, wing10, wing11, wing12]


def build():
    out = {}
    for i, fn in enumerate(DRAW):
        s = Svg(N, N)
        fn(s)
        out["IconWeapon/icon_weapon_%d" % i] = s
    return out
