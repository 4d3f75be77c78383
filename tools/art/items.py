"""Currency, items, stars, map buttons, tutorial hand and the power-up icons."""
import math
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d, star_points, circle_d
from palette import *
from common import badge, badge_rim, sparkle, gem as gem_shape, up_arrow
import weapons


def coin_draw(s, cx, cy, r, sw=None):
    """Gold coin seen slightly from below: rim, face, embossed star."""
    sw = sw or max(2.5, r * 0.12)
    s.circle(cx, cy + r * 0.08, r, fill=GOLD_DARK, stroke=INK, sw=sw)
    s.circle(cx, cy, r, fill=s.lin([GOLD_LIGHT, GOLD, "#e89a1c"], 0, 0, 1, 1, name="coin"), stroke=INK, sw=sw)
    s.circle(cx, cy, r * 0.72, fill=s.lin(["#f7b12a", GOLD_LIGHT], 0, 0, 1, 1, name="coinface"),
             stroke=GOLD_DARK, sw=sw * 0.6)
    s.poly(star_points(cx, cy + r * 0.02, r * 0.46, r * 0.2), fill=s.lin([GOLD_LIGHT, "#f0a020"], name="coinstar"),
           stroke=GOLD_DARK, sw=sw * 0.45)
    s.path("M%g %g A%g %g 0 0 1 %g %g" % (cx - r * 0.7, cy - r * 0.2, r * 0.75, r * 0.75, cx - r * 0.1, cy - r * 0.74),
           stroke="#ffffff", sw=sw * 0.7, op=0.8)


def coin():
    s = Svg(64, 64)
    coin_draw(s, 32, 31, 26)
    sparkle(s, 50, 14, 6)
    return s


def gem():
    s = Svg(64, 64)
    gem_shape(s, 32, 33, 54, 46, "#ff3fa0", sw=4)
    sparkle(s, 50, 12, 6)
    return s


def book_draw(s, h, emblem):
    """A thick tome bound in the hero's colour, metal corners, an emblem."""
    cover = s.lin([h["light"], h["main"], h["dark"]], 0, 0, 1, 1, name="cover")
    s.path("M20 20 L78 14 L82 80 L24 88 Z", fill=CREAM, stroke=INK, sw=4.5)
    s.path("M22 82 L80 76 M22 78 L80 72", stroke=CREAM_DARK, sw=2)
    s.path("M14 18 L70 10 L74 76 L18 84 Z", fill=cover, stroke=INK, sw=5)
    s.path("M14 18 L22 17 L26 83 L18 84 Z", fill=h["dark"], stroke=INK, sw=3.5)
    trim = h["trim"]
    for (x, y, a) in ((70, 10, 0), (74, 76, 1)):
        d = "M%g %g l-12 2 l10 10 Z" % (x, y) if a == 0 else "M%g %g l-12 2 l10 -11 Z" % (x, y)
        s.path(d, fill=trim, stroke=INK, sw=3)
    s.line(30, 20, 64, 16, "#ffffff", 3, op=0.5)
    emblem(s)


def emblem_sword(s):
    s.circle(46, 47, 15, fill=HEROES[0]["dark"], stroke=STEEL_LIGHT, sw=3)
    s.path("M46 33 L50 52 L46 58 L42 52 Z", fill=STEEL_LIGHT, stroke=INK, sw=2.5)
    s.path("M39 52 L53 52 M46 58 L46 62", stroke=GOLD, sw=3.5)


def emblem_flame(s):
    s.circle(46, 47, 15, fill=HEROES[1]["dark"], stroke=GOLD, sw=3)
    s.path("M46 34 C52 42 56 46 54 53 C52 58 40 58 38 53 C36 47 42 44 43 39 C45 43 46 44 47 45 C48 41 47 37 46 34 Z",
           fill=GOLD, stroke=INK, sw=2.5)


def emblem_eye(s):
    s.circle(46, 47, 15, fill=HEROES[2]["dark"], stroke=HEROES[2]["trim"], sw=3)
    s.path("M34 47 Q46 37 58 47 Q46 57 34 47 Z", fill=HEROES[2]["accent"], stroke=INK, sw=2.5)
    s.circle(46, 47, 4, fill=INK)


def book(i):
    s = Svg(96, 96)
    s.shadow(48, 88, 34, 5)
    with s.g("translate(4 0)"):
        book_draw(s, HEROES[i], (emblem_sword, emblem_flame, emblem_eye)[i])
    return s


def potion_draw(s, liquid, light, symbol):
    """Round flask with cork; the liquid fills the lower two thirds."""
    s.shadow(48, 90, 28, 5)
    s.path(rrect_d(38, 10, 20, 14, 4), fill="#b07a48", stroke=INK, sw=4)
    s.path(rrect_d(36, 22, 24, 14, 3), fill="#dff4ff", stroke=INK, sw=4)
    s.circle(48, 60, 30, fill="#e8f8ff", stroke=INK, sw=5)
    s.path("M19.5 56 C30 52 66 62 76.5 56 A28.5 28.5 0 0 1 19.5 56 Z",
           fill=s.lin([light, liquid, darken(liquid, 0.35)], name="liq"))
    s.circle(48, 60, 30, stroke=INK, sw=5)
    s.path("M30 44 A22 22 0 0 1 44 36", stroke="#ffffff", sw=5, op=0.9)
    s.circle(62, 74, 3, fill="#ffffff", op=0.5)
    s.circle(38, 80, 2, fill="#ffffff", op=0.5)
    symbol(s)


def potion_health(s=None):
    s = s or Svg(96, 96)

    def heart(s):
        s.path("M48 84 C36 76 34 70 34 66 C34 60 42 58 48 64 C54 58 62 60 62 66 C62 70 60 76 48 84 Z",
               fill="#ffffff", op=0.9, stroke=INK, sw=2.5)
    potion_draw(s, "#f0283a", "#ff8a8a", heart)
    return s


def potion_mana(s=None):
    s = s or Svg(96, 96)

    def star(s):
        s.poly(star_points(48, 72, 12, 5.5), fill="#ffffff", op=0.9, stroke=INK, sw=2.5)
    potion_draw(s, "#2a6cff", "#8ad0ff", star)
    return s


def star(on):
    s = Svg(96, 96)
    p = star_points(48, 52, 44, 21)
    if on:
        s.glow(48, 50, 46, "#fff2a0", op=0.45)
        s.poly(star_points(48, 55, 44, 21), fill=GOLD_DARK, stroke=INK, sw=6)
        s.poly(p, fill=s.lin([GOLD_LIGHT, GOLD, "#f09a1a"], name="star"), stroke=INK, sw=6)
        s.poly(star_points(48, 52, 26, 12.5), fill="#ffe58a", op=0.8)
        s.pline([(30, 40), (40, 38), (46, 22)], "#ffffff", 4, op=0.85)
    else:
        s.poly(star_points(48, 55, 44, 21), fill="#2a2440", stroke=INK, sw=6)
        s.poly(p, fill=s.lin(["#8a86a0", "#5e5a78"], name="star"), stroke=INK, sw=6)
        s.poly(star_points(48, 52, 26, 12.5), fill="#46425e", op=0.8)
        s.pline([(30, 40), (40, 38), (46, 22)], "#ffffff", 3, op=0.25)
    return s


def lock_draw(s, cx, cy, k=1.0):
    s.path("M%g %g V%g A%g %g 0 0 1 %g %g V%g" % (cx - 13 * k, cy, cy - 12 * k, 13 * k, 13 * k, cx + 13 * k, cy - 12 * k, cy),
           stroke=INK, sw=11 * k, cap="butt")
    s.path("M%g %g V%g A%g %g 0 0 1 %g %g V%g" % (cx - 13 * k, cy, cy - 12 * k, 13 * k, 13 * k, cx + 13 * k, cy - 12 * k, cy),
           stroke=s.lin([STEEL_LIGHT, STEEL_DARK], name="shackle"), sw=5 * k, cap="butt")
    s.path(rrect_d(cx - 22 * k, cy - 4 * k, 44 * k, 34 * k, 7 * k), fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="lockbody"),
           stroke=INK, sw=5 * k)
    s.circle(cx, cy + 9 * k, 5 * k, fill=INK)
    s.path("M%g %g L%g %g" % (cx, cy + 11 * k, cx, cy + 20 * k), stroke=INK, sw=4.5 * k)
    s.line(cx - 16 * k, cy + 2 * k, cx + 8 * k, cy + 2 * k, "#ffffff", 3 * k, op=0.6)


def lock():
    s = Svg(64, 64)
    lock_draw(s, 32, 30)
    return s


def red_dot():
    s = Svg(32, 32)
    s.circle(16, 16, 13, fill=s.lin(["#ff8a7a", "#ff2a3a", "#c0102a"], name="dot"), stroke=INK, sw=3.5)
    s.ellipse(12, 11, 5, 3.5, fill="#ffffff", op=0.8)
    return s


def tutorial_hand():
    """White cartoon glove pointing up; the fingertip is at (44, 6)."""
    s = Svg(128, 128)
    glove = s.lin(["#ffffff", "#eef0fa", "#c8cce0"], 0, 0, 1, 1, name="glove")
    # back fingers curled, thumb, palm, pointing index finger
    s.path("M40 58 C40 50 50 50 52 58 L52 72 L40 72 Z", fill=glove, stroke=INK, sw=5)
    s.path("M34 12 C34 2 54 2 54 12 L54 66 L34 66 Z", fill=glove, stroke=INK, sw=5)
    s.path("M52 60 C52 50 66 50 66 60 L66 74 L52 74 Z", fill=glove, stroke=INK, sw=5)
    s.path("M66 64 C66 54 80 54 80 64 L80 80 L66 80 Z", fill=glove, stroke=INK, sw=5)
    s.path("M80 70 C80 62 94 62 94 72 L94 92 C94 110 82 122 62 122 C44 122 32 112 28 98 L18 78 "
           "C14 70 24 62 32 70 L36 76 L34 60 L94 72 Z", fill=glove, stroke=INK, sw=5)
    s.path("M18 78 C14 70 24 62 32 70 L40 82", stroke=INK, sw=5)
    s.path("M52 74 L52 86 M66 78 L66 90 M80 80 L80 92", stroke=INK, sw=4)
    s.path(rrect_d(38, 108, 50, 14, 5), fill=s.lin(["#dfe3f2", "#a8aec8"], name="cuff"), stroke=INK, sw=5)
    s.path("M40 14 C40 8 46 8 47 12", stroke="#ffffff", sw=4, op=0.9)
    s.path("M38 20 L38 56", stroke="#ffffff", sw=3, op=0.6)
    return s


# ---------------------------------------------------------------- map buttons
def map_node(s, face_a, face_b, rim, ring_col, size=120):
    c = size / 2
    s.shadow(c, size - 12, size * 0.38, 8)
    s.circle(c, c + 4, size * 0.42, fill=darken(face_b, 0.35), stroke=INK, sw=6)
    s.circle(c, c, size * 0.42, fill=s.lin([face_a, face_b], name="face"), stroke=INK, sw=6)
    s.circle(c, c, size * 0.34, fill="none", stroke=ring_col, sw=4)
    s.circle(c, c, size * 0.28, fill=s.lin([darken(face_b, 0.45), darken(face_b, 0.25)], name="plate"), stroke=INK, sw=3.5)
    s.path("M%g %g A%g %g 0 0 1 %g %g" % (c - size * 0.33, c - size * 0.12, size * 0.36, size * 0.36, c - size * 0.05,
                                          c - size * 0.36), stroke="#ffffff", sw=5, op=0.55)


def stage_button():
    s = Svg(120, 120)
    map_node(s, "#8ff07a", "#2fae3a", GOLD, GOLD)
    return s


def stage_button_locked():
    s = Svg(120, 120)
    map_node(s, "#bdbacb", "#6e6a82", GREY, "#8e8aa2")
    lock_draw(s, 60, 56, 0.9)
    return s


def boss_stage():
    s = Svg(140, 140)
    c = 70
    # spikes around the node warn of the boss
    for i in range(10):
        a = i * 36 - 90
        s.poly([polar(c, c, 48, a - 12), polar(c, c, 68, a), polar(c, c, 48, a + 12)], fill="#7a1020", stroke=INK, sw=4.5)
    map_node(s, "#ff7a6a", "#c0182e", GOLD, GOLD, size=140)
    # horned skull in the middle
    s.path("M44 58 C36 50 36 40 40 34 C44 44 50 48 56 50 Z", fill=CREAM, stroke=INK, sw=3.5)
    s.path("M96 58 C104 50 104 40 100 34 C96 44 90 48 84 50 Z", fill=CREAM, stroke=INK, sw=3.5)
    s.path("M50 66 C50 50 90 50 90 66 C90 76 84 80 82 86 L58 86 C56 80 50 76 50 66 Z", fill="#fff4e0", stroke=INK, sw=4)
    s.ellipse(61, 68, 6, 7, fill=INK)
    s.ellipse(79, 68, 6, 7, fill=INK)
    s.circle(61, 68, 2.2, fill="#ff4a4a")
    s.circle(79, 68, 2.2, fill="#ff4a4a")
    s.path("M70 74 L67 80 L73 80 Z", fill=INK)
    s.path("M62 86 V80 M70 86 V80 M78 86 V80", stroke=INK, sw=3)
    return s


def bonus_stage(gray=False):
    s = Svg(120, 120)
    if gray:
        map_node(s, "#cfcbd8", "#7a768c", GREY, "#9a96ac")
    else:
        s.glow(60, 58, 60, "#fff0a0", op=0.5)
        map_node(s, "#ffe680", "#e89a1c", GOLD, "#fff4d6")
    # a small stack of coins
    for i, (x, y) in enumerate(((50, 70), (70, 70), (60, 54))):
        if gray:
            s.circle(x, y, 12, fill="#b8b4c6", stroke=INK, sw=3.5)
            s.circle(x, y, 7, fill="none", stroke="#8a8698", sw=2.5)
        else:
            coin_draw(s, x, y, 12, sw=3.5)
    if not gray:
        sparkle(s, 92, 26, 8)
    return s


# ---------------------------------------------------------------- power-ups
# Index -> what the offer gives for the rest of the battle.
POWERUPS = [
    ("sword", 1), ("sword", 2), ("sword", 3), ("sword", 4),
    ("gun", 6), ("gun", 7), ("gun", 8), ("gun", 9),
    ("potion", "health"), ("potion", "mana"),
]


def powerup(i):
    kind, what = POWERUPS[i]
    s = Svg(128, 128)
    back = {"sword": ("#ffb84a", "#8a3010"), "gun": ("#5ad0ff", "#123a80"), "potion": ("#9af07a", "#1a6a2a")}[kind]
    badge(s, 128, *back)
    with s.g("translate(10 8) scale(0.84)"):
        if kind == "potion":
            with s.g("scale(1.33)"):
                (potion_health if what == "health" else potion_mana)(s)
        else:
            weapons.DRAW[what](s)
    up_arrow(s, 100, 98, 30)
    badge_rim(s, 128)
    return s


def stat_icon(kind):
    """Round stat badges shown beside bars and on the rising upgrade labels:
    0 health (heart), 1 damage (crossed blades), 2 armour (shield)."""
    s = Svg(64, 64)
    rims = [(RED, RED_DARK, "#ff9a8a"), (ORANGE, ORANGE_DARK, "#ffd08a"), (BLUE, BLUE_DARK, "#a8dcff")]
    col, dark, light = rims[kind]
    s.circle(32, 34, 28, fill=darken(dark, 0.3), stroke=INK, sw=4)
    s.circle(32, 31, 28, fill=s.lin([light, col, dark], name="rim"), stroke=INK, sw=4)
    white = s.lin(["#ffffff", "#e6e8f4"], name="sym")
    if kind == 0:
        s.path("M32 48 C18 38 14 30 14 24 C14 17 20 13 25 13 C29 13 31 16 32 18 "
               "C33 16 35 13 39 13 C44 13 50 17 50 24 C50 30 46 38 32 48 Z", fill=white, stroke=INK, sw=3.5)
    elif kind == 1:
        for d in ("M18 46 L44 16 L48 14 L46 18 L20 48 Z", "M46 46 L20 16 L16 14 L18 18 L44 48 Z"):
            s.path(d, fill=white, stroke=INK, sw=3)
        for x1, x2 in ((16, 26), (38, 48)):
            s.line(x1, 42, x2, 42 + (4 if x1 < 30 else -4) * 0, INK, 4)
    else:
        s.path("M32 12 L48 18 L48 30 C48 40 41 46 32 50 C23 46 16 40 16 30 L16 18 Z", fill=white, stroke=INK, sw=3.5)
        s.path("M32 18 L42 22 L42 30 C42 37 38 41 32 44 Z", fill=col, op=0.55)
    s.ellipse(24, 16, 9, 4, fill="#ffffff", op=0.35)
    return s


def coin_pile(n):
    """A heap of coins, bigger for the bigger offers."""
    s = Svg(128, 128)
    s.shadow(64, 112, 50, 8)
    spots = [[(64, 80, 24)],
             [(42, 90, 20), (86, 90, 20), (64, 70, 22)],
             [(30, 96, 18), (64, 98, 19), (98, 96, 18), (46, 74, 19), (82, 74, 19), (64, 50, 21)]][n]
    for (x, y, r) in spots:
        coin_draw(s, x, y, r)
    sparkle(s, 104, 30 if n else 46, 9)
    return s


def gem_pile(n):
    """A cluster of gems, bigger for the bigger offers."""
    s = Svg(128, 128)
    s.shadow(64, 112, 48, 8)
    spots = [[(64, 70, 64, 54, "#ff3fa0")],
             [(40, 84, 44, 38, "#ff3fa0"), (88, 84, 44, 38, "#b84bff"), (64, 58, 56, 48, "#ff3fa0")],
             [(28, 92, 38, 32, "#b84bff"), (64, 94, 40, 34, "#ff3fa0"), (100, 92, 38, 32, "#3fc8ff"),
              (44, 68, 44, 38, "#ff3fa0"), (84, 68, 44, 38, "#b84bff"), (64, 42, 52, 44, "#ff3fa0")]][n]
    for (x, y, w, h, c) in spots:
        gem_shape(s, x, y, w, h, c, sw=4)
    sparkle(s, 104, 26, 9)
    sparkle(s, 24, 40, 6)
    return s


def tick():
    """The collected mark: a green check in a white-rimmed disc."""
    s = Svg(80, 80)
    s.circle(40, 43, 32, fill=darken(GREEN_DARK, 0.3), stroke=INK, sw=5)
    s.circle(40, 40, 32, fill=s.lin(["#b8ff9a", GREEN, GREEN_DARK], name="tick"), stroke=INK, sw=5)
    s.ellipse(40, 26, 20, 8, fill="#ffffff", op=0.3)
    d = "M24 41 L35 52 L57 28"
    s.path(d, stroke=INK, sw=14)
    s.path(d, stroke="#ffffff", sw=7)
    return s


def piece_badge():
    """A jigsaw piece: what the piece shop sells."""
    s = Svg(64, 64)
    d = ("M14 20 H26 C24 12 40 12 38 20 H50 V32 C58 30 58 46 50 44 V56 H38 C40 48 24 48 26 56 H14 V44 "
         "C6 46 6 30 14 32 Z")
    s.path(d, fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], 0, 0, 1, 1, name="piece"), stroke=INK, sw=4)
    s.path("M18 24 H26", stroke="#ffffff", sw=3, op=0.7)
    return s


def build():
    out = {
        "UI/coinPile0": coin_pile(0), "UI/coinPile1": coin_pile(1), "UI/coinPile2": coin_pile(2),
        "UI/gemPile0": gem_pile(0), "UI/gemPile1": gem_pile(1), "UI/gemPile2": gem_pile(2),
        "UI/dayCollected": tick(), "UI/pieceBadge": piece_badge(),
        "UI/coin": coin(), "UI/gem": gem(),
        "UI/book0": book(0), "UI/book1": book(1), "UI/book2": book(2),
        "UI/potionHealth": potion_health(), "UI/potionMana": potion_mana(),
        "UI/starOn": star(True), "UI/starOff": star(False),
        "UI/lock": lock(), "UI/redDot": red_dot(), "UI/tutorialHand": tutorial_hand(),
        "UI/statHealth": stat_icon(0), "UI/statDamage": stat_icon(1), "UI/statArmor": stat_icon(2),
        "Map/stageButton": stage_button(), "Map/stageButtonLocked": stage_button_locked(),
        "Map/bossStage": boss_stage(), "Map/bonusStage": bonus_stage(), "Map/bonusStageGray": bonus_stage(True),
    }
    for i in range(10):
        out["PowerUp/%d" % i] = powerup(i)
    return out
