"""Loading screen backgrounds (1280 x 720): a hero in front of a battle in
one of the four lands. The lower band stays calm and dark enough for the
loading bar and its caption, which the game draws on top."""
import math
import random
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d, star_points
from palette import *
from common import sparkle, fire
import battlefields as bf
import houses
import portraits
import scenery as sc

W, H = 1280, 720
K = 0.9          # scenery scale (90 px per world unit)
GROUND = 600     # screen row of the ground line


def scenery(s, theme, dusk):
    sky = bf.sky(theme, dusk)
    s.embed(sky, "translate(-80 0) scale(0.9)", "sky_")
    for kind, dx in (("far", -300), ("mid", -420), ("near", -520)):
        L = bf.LAYERS[kind]
        g = bf.gy(kind)
        s.embed(getattr(bf, kind)(theme, dusk), "translate(%g %g) scale(%g)" % (dx, GROUND - g * K, K), kind + "_")
    tile = bf.ground(theme, dusk)
    for i in range(3):
        s.embed(tile, "translate(%g %g) scale(%g)" % (i * 800 * K - 40, GROUND - 20 * K, K), "gr%d_" % i)


def enemy(s, kind, x, ground, k=1.0, flip=False):
    """Battle extras for the loading scenes, in the enemy kinds' colours."""
    tr = "translate(%g %g) scale(%g %g)" % (x, ground, -k if flip else k, k)
    with s.g(tr):
        s.shadow(0, 0, 46, 8)
        if kind == "goblin":
            skin = s.lin(["#a8f07a", "#5ab04a", "#2e7a34"], name="gob")
            s.path("M-20 0 L-16 -30 L16 -30 L20 0 Z", fill="#6a4a2a", stroke=INK, sw=4)
            s.ellipse(0, -52, 30, 28, fill=s.lin(["#b07840", "#7a4a22"], name="leather"), stroke=INK, sw=4)
            for sx in (-1, 1):
                s.poly([(sx * 26, -100), (sx * 62, -118), (sx * 34, -86)], fill=skin, stroke=INK, sw=4)
            s.circle(0, -100, 32, fill=skin, stroke=INK, sw=4.5)
            s.path("M-32 -108 C-30 -140 30 -140 32 -108 Z", fill="#8a5a30", stroke=INK, sw=4)
            for ex in (-12, 12):
                s.ellipse(ex, -100, 7, 8, fill="#fff6a0", stroke=INK, sw=2.5)
                s.circle(ex - 2, -99, 3, fill=INK)
            s.path("M-12 -82 Q0 -76 12 -82", stroke=INK, sw=3)
            s.poly([(-6, -81), (-3, -76), (0, -81)], fill="#ffffff")
            s.path("M-44 -50 L-96 -120", stroke=INK, sw=12)
            s.path("M-44 -50 L-96 -120", stroke=STEEL_LIGHT, sw=6)
            s.path("M-52 -40 L-34 -62", stroke=INK, sw=9)
            s.circle(34, -52, 28, fill=s.lin(["#c98a4a", "#8a5228"], name="shield"), stroke=INK, sw=5)
            s.circle(34, -52, 28, stroke="#b9c4d6", sw=4)
            s.circle(34, -52, 8, fill="#b9c4d6", stroke=INK, sw=3)
        elif kind == "skeleton":
            bone = "#f4ead2"
            for lx in (-12, 12):
                s.line(lx, 0, lx * 0.8, -40, INK, 10)
                s.line(lx, 0, lx * 0.8, -40, bone, 5)
            s.path("M-24 -44 L24 -44 L20 -90 L-20 -90 Z", fill="#5a3a7a", stroke=INK, sw=4)
            for yy in (-80, -68, -56):
                s.line(-16, yy, 16, yy, bone, 4)
            s.path("M-28 -120 C-30 -160 30 -160 28 -120 C28 -104 16 -96 0 -96 C-16 -96 -28 -104 -28 -120 Z",
                   fill=s.lin(["#ffffff", bone, "#c8b898"], name="skull"), stroke=INK, sw=4.5)
            for ex in (-11, 11):
                s.ellipse(ex, -122, 8, 9, fill=INK)
                s.circle(ex, -122, 3, fill="#ff4a3a")
            s.path("M-8 -102 H8 M-4 -106 V-98 M4 -106 V-98", stroke=INK, sw=2.5)
            s.path("M-12 -140 C-12 -162 28 -162 28 -140 Z", fill="#8a90a8", stroke=INK, sw=4)
            s.path("M-22 -140 H38", stroke=INK, sw=6)
            # crossbow
            s.path(rrect_d(-96, -80, 84, 9, 3), fill="#8a5a30", stroke=INK, sw=3.5)
            s.path("M-90 -104 Q-74 -76 -90 -48", stroke=INK, sw=6)
            s.path("M-90 -104 Q-74 -76 -90 -48", stroke="#b9c4d6", sw=3)
            s.path("M-90 -104 L-60 -76 L-90 -48", stroke="#fff4d6", sw=1.5)
        elif kind == "orc":
            skin = s.lin(["#8ad0b0", "#4a9a84", "#2a6a5a"], name="orc")
            s.path("M-30 0 L-26 -40 L26 -40 L30 0 Z", fill="#5a4a3a", stroke=INK, sw=4.5)
            s.path("M-46 -40 C-50 -100 50 -100 46 -40 Z", fill=s.lin(["#b8c0d0", "#6a7088"], name="plate"), stroke=INK, sw=5)
            for x, y in ((-30, -70), (30, -70), (0, -84)):
                s.circle(x, y, 3, fill="#e8e2f0", stroke=INK, sw=1.5)
            for sx in (-1, 1):
                s.path("M%g -80 C%g -70 %g -50 %g -44" % (sx * 40, sx * 58, sx * 58, sx * 52), stroke=INK, sw=22)
                s.path("M%g -80 C%g -70 %g -50 %g -44" % (sx * 40, sx * 58, sx * 58, sx * 52), stroke="#4a9a84", sw=13)
            s.circle(0, -118, 36, fill=skin, stroke=INK, sw=5)
            s.path("M-24 -128 L-6 -122 M24 -128 L6 -122", stroke=INK, sw=5)
            for ex in (-13, 13):
                s.circle(ex, -116, 5, fill="#ffd84a", stroke=INK, sw=2)
            s.path("M-16 -96 Q0 -90 16 -96", stroke=INK, sw=4)
            s.poly([(-14, -96), (-10, -110), (-6, -95)], fill=CREAM, stroke=INK, sw=2.5)
            s.poly([(14, -96), (10, -110), (6, -95)], fill=CREAM, stroke=INK, sw=2.5)
            s.line(-50, -50, -66, -150, INK, 12)
            s.line(-50, -50, -66, -150, "#7a4a2a", 6)
            s.path("M-66 -150 C-100 -150 -104 -118 -92 -104 C-84 -118 -74 -124 -62 -124 Z",
                   fill=s.lin([STEEL_LIGHT, STEEL_DARK], name="axe"), stroke=INK, sw=4)
        elif kind == "knight":
            armour = s.lin(["#8a9ab8", "#4a5a7a", "#2a3450"], name="knight")
            s.path("M-24 0 L-20 -44 L20 -44 L24 0 Z", fill="#2a3450", stroke=INK, sw=4.5)
            s.path("M-38 -44 C-40 -100 40 -100 38 -44 Z", fill=armour, stroke=INK, sw=5)
            s.path("M-28 -104 C-30 -150 30 -150 28 -104 L20 -92 L-20 -92 Z", fill=armour, stroke=INK, sw=5)
            s.rect(-20, -122, 40, 8, fill="#0d0a18")
            s.ellipse(-8, -118, 4, 2, fill="#ff4a3a")
            s.ellipse(8, -118, 4, 2, fill="#ff4a3a")
            s.path("M0 -146 C10 -170 30 -172 36 -160 C24 -160 14 -150 6 -140 Z", fill="#c0182e", stroke=INK, sw=3.5)
            s.path("M-44 -60 L-110 -150", stroke=INK, sw=12)
            s.path("M-44 -60 L-110 -150", stroke=STEEL_LIGHT, sw=6)
            s.path("M-52 -84 L-30 -68", stroke=INK, sw=8)
        elif kind == "golem":
            rock = s.lin(["#b0a090", "#7a6e64", "#4a423c"], name="golem")
            for lx in (-26, 26):
                s.path(rrect_d(lx - 16, -44, 32, 44, 8), fill=rock, stroke=INK, sw=5)
            s.path("M-60 -40 L-70 -120 L-30 -150 L30 -150 L70 -120 L60 -40 Z", fill=rock, stroke=INK, sw=5)
            s.path("M-24 -120 L-6 -104 L-20 -84 L4 -70", stroke="#6ff6ff", sw=5)
            s.glow(-6, -100, 30, "#6ff6ff", op=0.5)
            s.path("M-26 -150 L-20 -184 L20 -184 L26 -150 Z", fill=rock, stroke=INK, sw=5)
            s.rect(-16, -172, 32, 8, fill="#6ff6ff")
            for sx in (-1, 1):
                s.path(rrect_d(sx * 70 - 18, -130, 36, 90, 14), fill=rock, stroke=INK, sw=5)
        elif kind == "wraith":
            s.glow(0, -90, 80, "#8af0ff", op=0.45)
            s.path("M-36 -60 C-40 -120 -20 -150 0 -150 C20 -150 40 -120 36 -60 C30 -30 40 -10 30 0 C20 -16 10 -4 0 -14 "
                   "C-10 -4 -20 -16 -30 0 C-40 -10 -30 -30 -36 -60 Z",
                   fill=s.lin(["#5a5078", "#2a2040"], name="shroud"), stroke=INK, sw=5)
            s.path("M-24 -110 C-20 -136 20 -136 24 -110 C20 -96 -20 -96 -24 -110 Z", fill="#0d0a18")
            for ex in (-10, 10):
                s.glow(ex, -114, 12, "#8af0ff", op=0.8)
                s.ellipse(ex, -114, 5, 3, fill="#e8ffff")


def slash(s, col_a, col_b, d):
    s.path(d, fill=s.lin([(0, "#ffffff", 0.9), (0.5, col_a, 0.8), (1, col_b, 0)], 0, 0, 1, 0, name="slash"), stroke=INK, sw=4)


def bottom_shade(s):
    s.rect(0, H - 150, W, 150, fill=s.lin([(0, INK, 0), (1, INK, 0.75)], name="shade"))


def screen0():
    s = Svg(W, H)
    scenery(s, "Forest", False)
    s.embed(houses.monster_house(), "translate(1040 %g) scale(0.8)" % (GROUND - 330 * 0.8), "mh_")
    enemy(s, "goblin", 760, GROUND + 20, 1.0, flip=False)
    enemy(s, "orc", 940, GROUND + 30, 1.25)
    enemy(s, "goblin", 1130, GROUND + 40, 1.1)
    slash(s, "#9ad4ff", "#3f7cff", "M380 540 C520 300 820 220 1040 260 C820 280 580 380 440 560 Z")
    for x, y, r in ((640, 260, 14), (1000, 200, 10), (560, 420, 8)):
        sparkle(s, x, y, r)
    bottom_shade(s)
    s.glow(230, 520, 260, "#7ab8ff", op=0.35)
    b = portraits.Svg(160, 160)
    portraits.bust0(b)
    s.embed(b, "translate(-30 %g) scale(3.1)" % (H - 156 * 3.1 + 4), "hero_")
    return s


def screen1():
    s = Svg(W, H)
    scenery(s, "Kingdom", True)
    enemy(s, "knight", 520, GROUND + 24, 1.2, flip=True)
    enemy(s, "skeleton", 330, GROUND + 34, 1.1, flip=True)
    enemy(s, "skeleton", 150, GROUND + 44, 1.2, flip=True)
    for x, y, w, h in ((420, GROUND + 10, 60, 90), (560, GROUND + 20, 50, 70), (260, GROUND + 30, 44, 60)):
        fire(s, x, y, w, h)
    slash(s, "#ffb040", "#e8383f", "M900 520 C760 320 520 240 260 280 C520 300 720 400 840 560 Z")
    for x, y, r in ((600, 240, 14), (300, 200, 10), (720, 420, 8)):
        sparkle(s, x, y, r, "#ffe6a0")
    bottom_shade(s)
    s.glow(1050, 520, 260, "#ff7a4a", op=0.35)
    b = portraits.Svg(160, 160)
    portraits.bust1(b)
    s.embed(b, "translate(%g %g) scale(-3.1 3.1)" % (W + 30, H - 156 * 3.1 + 4), "hero_")
    return s


def screen2():
    s = Svg(W, H)
    scenery(s, "Ice", True)
    s.embed(houses.monster_house(), "translate(980 %g) scale(0.95)" % (GROUND - 330 * 0.95), "mh_")
    enemy(s, "golem", 820, GROUND + 26, 1.1)
    enemy(s, "wraith", 660, GROUND - 60, 0.9)
    enemy(s, "knight", 1180, GROUND + 40, 1.1)
    cx, cy = 560, 430
    s.glow(cx, cy, 220, "#c080ff", op=0.45)
    s.ellipse(cx, cy, 240, 70, stroke=INK, sw=10)
    s.ellipse(cx, cy, 240, 70, stroke="#d8a8ff", sw=5)
    s.ellipse(cx, cy, 170, 46, stroke="#ffffff", sw=3, op=0.6)
    for x, y, r in ((480, 300, 12), (700, 260, 10), (380, 420, 8)):
        sparkle(s, x, y, r, "#6ff6ff")
    bottom_shade(s)
    s.glow(230, 520, 280, "#9a5aff", op=0.4)
    b = portraits.Svg(160, 160)
    portraits.bust2(b)
    s.embed(b, "translate(-30 %g) scale(3.1)" % (H - 156 * 3.1 + 4), "hero_")
    return s


def build():
    return {"Loading/0": screen0(), "Loading/1": screen1(), "Loading/2": screen2()}
