"""The menu side: start menu backdrop and logo, the hub's backdrop, stage,
marker and button icons, the stage map's sections and markers, and the
small parts of the quest and stage windows (bars, tabs, slots, stamps)."""
import math
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d, star_points
from palette import *
from common import badge, badge_rim, sparkle, gem_d
import loading
import items

BW, BH = 1600, 960   # backdrops cover every canvas shape (4:3 .. 19.5:9)


# ---------------------------------------------------------------- backdrops
def land(theme, dusk, W=BW, H=BH, dx=None):
    """A land of the game scaled up to cover a W x H canvas."""
    s = Svg(W, H)
    k = H / 720.0
    if dx is None:
        dx = (W - 1280 * k) / 2
    sub = Svg(1280, 720)
    loading.scenery(sub, theme, dusk)
    s.embed(sub, "translate(%g 0) scale(%g)" % (dx, k), "land_")
    return s


def vignette(s, W, H, top=0.55, bottom=0.6):
    s.rect(0, 0, W, H * 0.22, fill=s.lin([(0, INK, top), (1, INK, 0)], name="vtop"))
    s.rect(0, H * 0.78, W, H * 0.22, fill=s.lin([(0, INK, 0), (1, INK, bottom)], name="vbot"))


def bg_menu():
    s = land("Kingdom", True)
    vignette(s, BW, BH, 0.45, 0.7)
    for x, y, r in ((300, 200, 16), (1290, 250, 12), (980, 150, 9), (520, 120, 8)):
        sparkle(s, x, y, r, "#ffe6a0", 0.9)
    return s


def bg_main():
    s = land("Forest", False)
    vignette(s, BW, BH, 0.5, 0.55)
    return s


def logo():
    """The title: a crossed sword over a shield, with the name in two lines
    of bold lettering drawn as shapes (no font is needed to rasterise it)."""
    W, H = 720, 300
    s = Svg(W, H)
    cx = W / 2
    # shield
    sh = "M%g 40 C%g 34 %g 30 %g 28 C%g 30 %g 34 %g 40 L%g 150 C%g 210 %g 246 %g 262 C%g 246 %g 210 %g 150 Z" % (
        cx - 92, cx - 60, cx - 20, cx, cx + 20, cx + 60, cx + 92, cx + 92, cx + 86, cx + 40, cx, cx - 40, cx - 86, cx - 92)
    s.glow(cx, 150, 200, "#ffd86a", op=0.35)
    s.path(sh, fill=s.lin(["#8ab8ff", BLUE, BLUE_DARK], name="shield"), stroke=INK, sw=7)
    s.path(sh, fill="none", stroke=GOLD, sw=3, op=0.8, extra=' transform="translate(%g %g) scale(0.86)"' % (cx * 0.14, 150 * 0.14 + 4))
    # sword through it
    s.path("M%g 8 L%g 22 L%g 214 L%g 214 L%g 22 Z" % (cx, cx + 14, cx + 9, cx - 9, cx - 14),
           fill=s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], 0, 0, 1, 0, name="blade"), stroke=INK, sw=5)
    s.path(rrect_d(cx - 64, 206, 128, 22, 10), fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="guard"), stroke=INK, sw=5)
    s.path(rrect_d(cx - 10, 226, 20, 44, 6), fill="#7a4a2a", stroke=INK, sw=4.5)
    s.circle(cx, 278, 13, fill=s.lin([GOLD_LIGHT, GOLD_DARK], name="pommel"), stroke=INK, sw=4.5)
    # name plate
    plate = rrect_d(40, 120, W - 80, 104, 40)
    s.path(rrect_d(40, 128, W - 80, 104, 40), fill=INK, op=0.45)
    s.path(plate, fill=s.lin(["#ffe9a0", GOLD, GOLD_DARK], name="plate"), stroke=INK, sw=7)
    s.path(rrect_d(56, 132, W - 112, 30, 16), fill="#ffffff", op=0.3)
    letters(s, "BLADEGUARD", cx, 172, 58, "#fff8e0", "#b3152f")
    return s


# Block letters as strokes on a 4 x 6 grid: each letter a list of polylines.
GLYPHS = {
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(3, 3), (4, 2), (4, 1), (3, 0), (0, 0)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 3.6), (4, 3.6)]],
    "D": [[(0, 0), (0, 6), (2.6, 6), (4, 4.6), (4, 1.4), (2.6, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.4), (2.2, 3.4)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
}


def letters(s, word, cx, cy, h, fill, edge):
    u = h / 6.0
    adv = 5.4 * u
    x0 = cx - (len(word) * adv - 1.4 * u) / 2
    strokes = []
    for i, ch in enumerate(word):
        for line in GLYPHS[ch]:
            strokes.append([(x0 + i * adv + px * u, cy - h / 2 + py * u) for px, py in line])
    for pts_ in strokes:
        s.pline(pts_, INK, u * 2.6)
    for pts_ in strokes:
        s.pline(pts_, edge, u * 1.7)
    for pts_ in strokes:
        s.pline([(x, y - u * 0.18) for x, y in pts_], fill, u * 1.05)


def map_section(i):
    theme, dusk = [("Forest", False), ("Kingdom", False), ("Ice", False), ("Desert", False), ("Kingdom", True)][i]
    W = 1300
    s = land(theme, dusk, W, BH, dx=-(1707 - W) / 2 - 40 * i)
    # A soft clearing behind the three rows of stages keeps the buttons readable.
    s.rect(0, 0, W, BH, fill=s.lin([(0, INK, 0.35), (0.3, "#ffffff", 0.0), (0.8, "#ffffff", 0.0), (1, INK, 0.45)],
                                    name="fade"))
    s.path(rrect_d(40, 250, W - 80, 470, 120), fill="#fff4d6", op=0.16)
    return s


# ---------------------------------------------------------------- hub parts
def hero_shadow():
    s = Svg(200, 48)
    s.ellipse(100, 24, 96, 20, fill=INK, op=0.25)
    s.ellipse(100, 24, 66, 13, fill=INK, op=0.25)
    return s


def podium():
    W, H = 780, 110
    s = Svg(W, H)
    s.ellipse(W / 2, 70, W / 2 - 6, 36, fill=darken("#8a6a4a", 0.3), stroke=INK, sw=5)
    s.ellipse(W / 2, 56, W / 2 - 6, 40, fill=s.lin(["#e8d0a0", "#c8a070", "#8a6a4a"], name="top"), stroke=INK, sw=5)
    s.ellipse(W / 2, 50, W / 2 - 40, 26, stroke="#ffffff", sw=3, op=0.35)
    for x in (150, 390, 630):
        s.ellipse(x, 56, 70, 13, fill=INK, op=0.12)
    return s


def select_hero():
    """A bouncing gold arrow over the chosen hero."""
    s = Svg(64, 52)
    d = "M8 6 L56 6 L32 46 Z"
    s.path("M8 10 L56 10 L32 50 Z", fill=INK, op=0.3)
    s.path(d, fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="arrow"), stroke=INK, sw=5)
    s.path("M18 12 L40 12", stroke="#ffffff", sw=3, op=0.6)
    return s


def bottom_strip():
    W, H = 1280, 126
    s = Svg(W, H)
    s.path("M0 20 Q%g 0 %g 20 L%g %g L0 %g Z" % (W / 2, W, W, H, H), fill=s.lin(["#4a3d80", "#2c2452", "#1e1838"],
                                                                               name="strip"), stroke=INK, sw=5)
    s.path("M0 30 Q%g 10 %g 30" % (W / 2, W), stroke=GOLD, sw=3, op=0.6)
    return s


def icon_base(s, size, a, b):
    badge(s, size, a, b)


def glyph_sword(s, c, k=1.0, rot=-45):
    with s.g("translate(%g %g) rotate(%g) scale(%g)" % (c, c, rot, k)):
        s.path("M0 -46 L9 -36 L7 16 L-7 16 L-9 -36 Z", fill=s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], 0, 0, 1, 0, name="bl"),
               stroke=INK, sw=4.5)
        s.path(rrect_d(-24, 14, 48, 11, 5), fill=s.lin([GOLD_LIGHT, GOLD_DARK], name="gd"), stroke=INK, sw=4)
        s.path(rrect_d(-5, 24, 10, 20, 4), fill="#7a4a2a", stroke=INK, sw=3.5)
        s.circle(0, 48, 7, fill=GOLD, stroke=INK, sw=3.5)


def glyph_helmet(s, c):
    s.path("M%g %g C%g %g %g %g %g %g L%g %g L%g %g Z" % (c - 34, c + 22, c - 38, c - 34, c + 38, c - 34, c + 34, c + 22,
                                                     c + 22, c + 30, c - 22, c + 30),
           fill=s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="helm"), stroke=INK, sw=5)
    s.path(rrect_d(c - 26, c - 2, 52, 12, 5), fill=INK, op=0.85)
    s.path("M%g %g L%g %g" % (c, c - 30, c, c - 46), stroke=INK, sw=9)
    s.path("M%g %g C%g %g %g %g %g %g" % (c, c - 30, c + 14, c - 54, c + 34, c - 44, c + 40, c - 30), stroke="#e8383f", sw=8)


def glyph_book(s, c, col=BLUE):
    s.path(rrect_d(c - 30, c - 36, 60, 72, 8), fill=s.lin([lighten(col, 0.4), col, darken(col, 0.3)], name="cover"),
           stroke=INK, sw=5)
    s.path(rrect_d(c - 22, c - 28, 44, 56, 5), stroke=GOLD, sw=3, op=0.9)
    s.poly(star_points(c, c, 16, 7), fill=GOLD, stroke=INK, sw=3)


def glyph_flame_star(s, c):
    s.poly(star_points(c, c + 2, 36, 16), fill=s.lin(["#fff6a0", "#ffb020", "#e8383f"], name="star"), stroke=INK, sw=5)
    s.circle(c - 8, c - 8, 6, fill="#ffffff", op=0.6)


def glyph_crown(s, c):
    d = "M%g %g L%g %g L%g %g L%g %g L%g %g L%g %g L%g %g Z" % (
        c - 36, c + 24, c - 40, c - 22, c - 16, c, c, c - 30, c + 16, c, c + 40, c - 22, c + 36, c + 24)
    s.path(d, fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="crown"), stroke=INK, sw=5)
    for x in (-20, 0, 20):
        s.circle(c + x, c + 12, 5, fill="#ff3fa0", stroke=INK, sw=2.5)


def glyph_cart(s, c):
    s.path("M%g %g L%g %g L%g %g L%g %g Z" % (c - 36, c - 20, c + 38, c - 20, c + 28, c + 14, c - 26, c + 14),
           fill=s.lin(["#ffd08a", ORANGE, ORANGE_DARK], name="cart"), stroke=INK, sw=5)
    s.path("M%g %g L%g %g" % (c - 46, c - 32, c - 34, c - 20), stroke=INK, sw=6)
    for x in (-16, 18):
        s.circle(c + x, c + 26, 8, fill=STEEL, stroke=INK, sw=4)
    items.coin_draw(s, c - 4, c - 26, 14, sw=3.5)


def glyph_scroll(s, c):
    s.path(rrect_d(c - 28, c - 34, 56, 68, 6), fill=s.lin([CREAM, CREAM_DARK], name="paper"), stroke=INK, sw=5)
    for y in (-18, -4, 10):
        s.path("M%g %g H%g" % (c - 16, c + y, c + 16), stroke=INK, sw=3.5, op=0.55)
    s.path("M%g %g L%g %g L%g %g" % (c + 4, c + 22, c + 12, c + 30, c + 30, c + 8), stroke="#23892f", sw=7)


def glyph_calendar(s, c):
    s.path(rrect_d(c - 32, c - 28, 64, 62, 8), fill="#ffffff", stroke=INK, sw=5)
    s.path(rrect_d(c - 32, c - 28, 64, 20, 8), fill=s.lin(["#ff9a8a", RED], name="top"), stroke=INK, sw=5)
    for x in (-16, 16):
        s.path(rrect_d(c + x - 4, c - 38, 8, 18, 3), fill=STEEL, stroke=INK, sw=3)
    s.poly(star_points(c, c + 12, 15, 7), fill=GOLD, stroke=INK, sw=3)


def glyph_gift(s, c):
    s.path(rrect_d(c - 30, c - 10, 60, 44, 6), fill=s.lin(["#ff8ad0", "#ff3fa0", "#b0106a"], name="box"), stroke=INK, sw=5)
    s.path(rrect_d(c - 36, c - 22, 72, 16, 5), fill=s.lin(["#ff9ad8", "#e02a8a"], name="lid"), stroke=INK, sw=5)
    s.path(rrect_d(c - 7, c - 22, 14, 56, 3), fill=GOLD, stroke=INK, sw=3.5)
    for sx in (-1, 1):
        s.path("M%g %g C%g %g %g %g %g %g Z" % (c, c - 22, c + sx * 10, c - 44, c + sx * 30, c - 38, c, c - 22),
               fill=GOLD, stroke=INK, sw=4)


def glyph_gear(s, c):
    pts_ = []
    for i in range(16):
        r = 36 if i % 2 == 0 else 28
        pts_.append(polar(c, c, r, i * 22.5))
    s.poly(pts_, fill=s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="gear"), stroke=INK, sw=5)
    s.circle(c, c, 11, fill="#3a3060", stroke=INK, sw=4)


def glyph_heart_star(s, c):
    d = "M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        c, c + 30, c - 44, c, c - 26, c - 36, c, c - 16, c + 26, c - 36, c + 44, c, c, c + 30)
    s.path(d, fill=s.lin(["#ff9a8a", RED, RED_DARK], name="heart"), stroke=INK, sw=5)
    s.poly(star_points(c + 20, c - 22, 14, 6), fill=GOLD, stroke=INK, sw=3)


def glyph_people(s, c):
    for x, k, col in ((-16, 0.85, "#3a7ad8"), (16, 0.85, "#4fd04a"), (0, 1.0, ORANGE)):
        s.circle(c + x, c - 12 * k, 12 * k, fill=SKIN, stroke=INK, sw=4)
        s.path("M%g %g C%g %g %g %g %g %g Z" % (c + x - 20 * k, c + 32, c + x - 20 * k, c + 2, c + x + 20 * k, c + 2,
                                               c + x + 20 * k, c + 32), fill=col, stroke=INK, sw=4)


def glyph_chest(s, cx, cy, k=1.0, open_=False):
    with s.g("translate(%g %g) scale(%g)" % (cx, cy, k)):
        s.path(rrect_d(-40, -8, 80, 42, 6), fill=s.lin(["#c88a4a", "#9a5a2a", "#6a3a1a"], name="wood"), stroke=INK, sw=5)
        s.path("M-40 -8 C-40 -40 40 -40 40 -8 Z", fill=s.lin(["#d89a5a", "#9a5a2a"], name="lid"), stroke=INK, sw=5)
        for x in (-26, 26):
            s.path("M%g -30 L%g 34" % (x, x), stroke=GOLD, sw=7)
            s.path("M%g -30 L%g 34" % (x, x), stroke=INK, sw=1.5, op=0.4)
        s.path(rrect_d(-9, -10, 18, 20, 4), fill=GOLD, stroke=INK, sw=3.5)
        s.circle(0, 0, 3, fill=INK)


def icon(glyph, a, b, size=128):
    s = Svg(size, size)
    badge(s, size, a, b)
    glyph(s, size / 2)
    badge_rim(s, size)
    return s


def icon_pack(i):
    cols = [("#ffb0e0", "#c0208a"), ("#b0ffb0", "#23892f"), ("#a8dcff", "#1f5bc4"), ("#ffe0a0", "#c05a12"),
            ("#e0b0ff", "#6a2ab0")]
    a, b = cols[i]
    s = Svg(128, 128)
    badge(s, 128, a, b)
    glyph_chest(s, 64, 70, 0.95)
    # a coin or gem pile by offer, and the offer number as pips
    if i % 2 == 0:
        items.coin_draw(s, 96, 34, 16, sw=3.5)
    else:
        s.path(gem_d(96, 34, 30, 30), fill="#ff3fa0", stroke=INK, sw=3.5)
    for k in range(i + 1):
        s.circle(20 + k * 12, 112, 4.5, fill=GOLD, stroke=INK, sw=2)
    badge_rim(s, 128)
    return s


# ---------------------------------------------------------------- widgets
def currency_bar():
    W, H = 230, 56
    s = Svg(W, H)
    s.path(rrect_d(4, 8, W - 8, H - 12, 22), fill=INK, op=0.35)
    s.path(rrect_d(4, 4, W - 8, H - 12, 22), fill=s.lin(["#3a2e66", "#241c44"], name="bar"), stroke=INK, sw=4.5)
    s.path(rrect_d(12, 8, W - 24, 12, 6), fill="#ffffff", op=0.12)
    return s


def button_plus():
    s = Svg(50, 50)
    s.circle(25, 27, 21, fill=darken(GREEN_DARK, 0.3), stroke=INK, sw=4)
    s.circle(25, 24, 21, fill=s.lin(["#b8ff9a", GREEN, GREEN_DARK], name="btn"), stroke=INK, sw=4)
    for d in ("M25 13 V35", "M14 24 H36"):
        s.path(d, stroke=INK, sw=10)
        s.path(d, stroke="#ffffff", sw=5)
    return s


def button_back():
    s = Svg(88, 88)
    s.circle(44, 47, 38, fill=darken(BLUE_DARK, 0.3), stroke=INK, sw=5)
    s.circle(44, 43, 38, fill=s.lin(["#8ad0ff", BLUE, BLUE_DARK], name="btn"), stroke=INK, sw=5)
    s.ellipse(44, 26, 26, 11, fill="#ffffff", op=0.3)
    d = "M56 24 L32 43 L56 62"
    s.path(d, stroke=INK, sw=16)
    s.path(d, stroke="#ffffff", sw=8)
    return s


def quest_row():
    W, H = 1000, 100
    s = Svg(W, H)
    s.path(rrect_d(4, 8, W - 8, H - 10, 24), fill=INK, op=0.25)
    s.path(rrect_d(4, 4, W - 8, H - 10, 24), fill=s.lin(["#fffaf0", "#f6e4c0", "#e8cf9a"], name="row"), stroke=INK, sw=4.5)
    s.path(rrect_d(14, 10, W - 28, 16, 8), fill="#ffffff", op=0.4)
    s.path("M%g 18 V%g" % (W * 0.69, H - 20), stroke=INK, sw=2.5, op=0.25)
    return s


def tab(on):
    W, H = 300, 72
    s = Svg(W, H)
    if on:
        col = s.lin(["#ffd08a", ORANGE, ORANGE_DARK], name="tab")
    else:
        col = s.lin(["#8a7ab0", "#5a4a88", "#3a2e66"], name="tab")
    s.path(rrect_d(4, 10, W - 8, H - 12, 26), fill=INK, op=0.35)
    s.path(rrect_d(4, 4, W - 8, H - 12, 26), fill=col, stroke=INK, sw=5)
    s.path(rrect_d(16, 10, W - 32, 16, 8), fill="#ffffff", op=0.3 if on else 0.12)
    return s


def collected():
    W, H = 180, 64
    s = Svg(W, H)
    s.path(rrect_d(4, 4, W - 8, H - 8, 26), fill=s.lin(["#c8f0c0", "#8ad080"], name="stamp"), stroke="#23892f", sw=4)
    s.circle(32, 32, 18, fill=s.lin(["#b8ff9a", GREEN, GREEN_DARK], name="tick"), stroke=INK, sw=3.5)
    s.path("M23 32 L30 39 L42 25", stroke="#ffffff", sw=5)
    return s


def check_box():
    s = Svg(64, 64)
    s.path(rrect_d(4, 8, 56, 52, 12), fill=INK, op=0.3)
    s.path(rrect_d(4, 4, 56, 52, 12), fill=s.lin(["#ffffff", "#e8e0f4"], name="box"), stroke=INK, sw=5)
    return s


def tick():
    s = Svg(64, 64)
    d = "M12 32 L27 48 L54 12"
    s.path(d, stroke=INK, sw=16)
    s.path(d, stroke=GREEN, sw=9)
    s.path("M14 31 L27 45", stroke="#ffffff", sw=3, op=0.6)
    return s


def reward_slot():
    W, H = 150, 130
    s = Svg(W, H)
    s.path(rrect_d(4, 8, W - 8, H - 10, 22), fill=INK, op=0.25)
    s.path(rrect_d(4, 4, W - 8, H - 10, 22), fill=s.lin(["#5a4a98", "#3a2e66", "#241c44"], name="slot"), stroke=INK, sw=4.5)
    s.path(rrect_d(12, 10, W - 24, 18, 9), fill="#ffffff", op=0.15)
    return s


def milestone_bar():
    W, H = 560, 76
    s = Svg(W, H)
    s.path(rrect_d(4, 10, W - 8, H - 12, 30), fill=INK, op=0.35)
    s.path(rrect_d(4, 4, W - 8, H - 12, 30), fill=s.lin(["#4a3d80", "#2c2452", "#1e1838"], name="bar"), stroke=INK, sw=5)
    s.path(rrect_d(14, 9, W - 28, 14, 7), fill="#ffffff", op=0.12)
    s.path(rrect_d(12, 12, W - 24, H - 28, 24), stroke=GOLD, sw=2, op=0.5)
    return s


def path_dot():
    s = Svg(22, 22)
    s.circle(11, 12, 8, fill=INK, op=0.35)
    s.circle(11, 10, 7, fill=CREAM, stroke=INK, sw=3)
    return s


def eff_new_stage():
    s = Svg(170, 170)
    s.glow(85, 85, 84, "#fff2a0", op=0.75)
    for i in range(12):
        a = i * 30
        p1, p2, p3 = polar(85, 85, 80, a - 4), polar(85, 85, 80, a + 4), polar(85, 85, 56, a)
        s.poly([p1, p2, p3], fill="#ffe27a", op=0.55)
    s.circle(85, 85, 64, stroke="#ffffff", sw=4, op=0.7)
    return s


def chest():
    s = Svg(96, 96)
    s.shadow(48, 86, 38, 7)
    glyph_chest(s, 48, 56, 1.0)
    sparkle(s, 80, 18, 9, "#fff2a0")
    return s


def chest_glow():
    s = Svg(150, 150)
    s.glow(75, 75, 74, "#ffd86a", op=0.8)
    for x, y, r in ((30, 40, 8), (120, 50, 10), (110, 120, 7), (36, 112, 6)):
        sparkle(s, x, y, r, "#fff6c8")
    return s


def build():
    pics = {
        "Menu/bgMenu": bg_menu(),
        "Menu/logo": logo(),
        "Main/bgMain": bg_main(),
        "Main/heroShadow": hero_shadow(),
        "Main/podium": podium(),
        "Main/selectHero": select_hero(),
        "Main/bottomStrip": bottom_strip(),
        "Main/iconHero": icon(glyph_helmet, "#9cc2ff", "#1e3f9e"),
        "Main/iconWeapon": icon(lambda s, c: glyph_sword(s, c, 1.0), "#ffd08a", "#9a3a12"),
        "Main/iconSkill": icon(glyph_book, "#c8a8ff", "#4a2a98"),
        "Main/iconMaster": icon(glyph_flame_star, "#ffb0a0", "#a8182f"),
        "Main/iconTier": icon(glyph_crown, "#fff0a0", "#a86a10"),
        "Main/iconShop": icon(glyph_cart, "#b8ffb0", "#1f7a2a"),
        "Main/iconQuest": icon(glyph_scroll, "#a8e8ff", "#1f6a9e"),
        "Main/iconDaily": icon(glyph_calendar, "#ffd0d0", "#a8303a"),
        "Main/iconShopPiece": icon(lambda s, c: glyph_sword(s, c, 0.85, 45), "#d8ffe8", "#2a8a6a"),
        "Main/iconGift": icon(glyph_gift, "#ffe0f0", "#a0206a"),
        "Main/iconSetting": icon(glyph_gear, "#d8d8f0", "#4a4a78", 96),
        "Main/iconRate": icon(glyph_heart_star, "#ffe0d0", "#b3152f", 96),
        "Main/iconSocial": icon(glyph_people, "#d0e8ff", "#2a4aa8", 96),
        "UI/currencyBar": currency_bar(),
        "UI/buttonPlus": button_plus(),
        "UI/buttonBack": button_back(),
        "UI/questRow": quest_row(),
        "UI/tabOn": tab(True),
        "UI/tabOff": tab(False),
        "UI/collected": collected(),
        "UI/checkBox": check_box(),
        "UI/tick": tick(),
        "UI/rewardSlot": reward_slot(),
        "UI/milestoneBar": milestone_bar(),
        "Map/pathDot": path_dot(),
        "Map/effNewStage": eff_new_stage(),
        "Map/chest": chest(),
        "Map/chestGlow": chest_glow(),
    }
    for i in range(5):
        pics["Main/iconPack%d" % i] = icon_pack(i)
        pics["Map/section%d" % i] = map_section(i)
    return pics
