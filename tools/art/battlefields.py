"""The eight battlefields: parallax layer pictures under Battlefield/{name}/
and their data files in assets/battlefields/{name}.json (see FORMAT.md).

World: 100 picture pixels per world unit, ground top at y = -2.6, camera
orthographic size 3.6 (7.2 units tall), battlefield x from -7.5 to 16.5,
the fixed arena to 8. The "Defense" variants are the same lands at dusk,
with barricades and torches, the base on the left and an arena layout.
"""
import json
import math
import os
import random
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d, star_points, f
from palette import *
from common import sparkle, fire
import scenery as sc

PPU = 100
GROUND_Y = -2.6

# layer geometry: picture size (px), world placement of the bottom-left
# corner with the camera at x = 0, parallax factor
LAYERS = {
    "sky": dict(W=1600, H=800, x=-8.0, y=-4.0, p=0.0, repeat=False),
    "far": dict(W=2000, H=550, x=-9.0, y=-3.0, p=0.15, repeat=True),
    "mid": dict(W=2400, H=420, x=-10.5, y=-3.0, p=0.4, repeat=True),
    "near": dict(W=2800, H=320, x=-10.5, y=-3.0, p=0.75, repeat=True),
    "ground": dict(W=800, H=180, x=-12.0, y=-4.2, p=1.0, repeat=True),
}
PLAT_H, PLAT_END, PLAT_TILE, PLAT_TOP = 60, 40, 100, 10   # px; walkable top 10 px below the picture top


def gy(layer):
    """Pixel row of the ground line inside a layer picture."""
    L = LAYERS[layer]
    top = L["y"] + L["H"] / PPU
    return (top - GROUND_Y) * PPU


DUSK = "#4a2a6a"


def tone(c, dusk, t):
    """Evening light: pull a colour toward violet, warming the lights a bit."""
    if not dusk:
        return c
    return mix(mix(c, DUSK, t), "#ff8a4a", t * 0.12)


# ---------------------------------------------------------------- palettes
THEMES = {
    "Forest": dict(
        sky=["#5ab8ff", "#a8e0ff", "#e8fbd8"], sun="#fff2a0",
        far="#7ab8c8", far_top="#cfe8f0", mid="#5cbf5a", mid_dark="#3a9a48", tree="#48b04a", tree_dark="#2e8a3e",
        near="#3a9a3e", near_dark="#24703a", trunk="#7a4a2a", grass="#62d04a", grass_dark="#3aa03a",
        dirt="#9a6a3a", dirt_dark="#6a4426", stone="#a8a0a0", plat_top="#62d04a", plat_body="#9a6a3a",
        flower="#ff6a8a"),
    "Kingdom": dict(
        sky=["#4aa0ff", "#9ad4ff", "#fff4d8"], sun="#fff2a0",
        far="#9ab0d8", far_top="#c8d6f0", mid="#d8c8a8", mid_dark="#a89878", roof="#e0503a", roof2="#3a7ad8",
        near="#b0a898", near_dark="#7a7268", trunk="#7a4a2a", grass="#6ad04a", grass_dark="#3aa03a",
        dirt="#b8b0a8", dirt_dark="#7a7270", stone="#c8c0b8", plat_top="#e8b468", plat_body="#a8703a",
        flower="#ffd84a", banner="#3a6ae0"),
    "Ice": dict(
        sky=["#5a8ae0", "#a8d0ff", "#eaf6ff"], sun="#ffffff",
        far="#a8c8f0", far_top="#ffffff", mid="#8ab8e8", mid_dark="#5a88c8", tree="#3a8a8a", tree_dark="#2a6a70",
        near="#d8ecff", near_dark="#9ac0e8", trunk="#5a4a4a", grass="#ffffff", grass_dark="#c8e0ff",
        dirt="#7ab0e8", dirt_dark="#4a78c0", stone="#b8d8f8", plat_top="#ffffff", plat_body="#8ac8f0",
        flower="#8ff0ff"),
    "Desert": dict(
        sky=["#4aa8f0", "#ffd89a", "#fff0c8"], sun="#fff6c8",
        far="#f0c078", far_top="#ffe0a8", mid="#d89a58", mid_dark="#b07040", tree="#5aa84a", tree_dark="#3a7a3a",
        near="#c88a4a", near_dark="#9a6030", trunk="#8a5a30", grass="#f4d08a", grass_dark="#d8a860",
        dirt="#e0b070", dirt_dark="#b07a40", stone="#c8a070", plat_top="#f0d098", plat_body="#c89050",
        flower="#ff6a5a"),
}
DUSK_SKY = {
    "Forest": ["#3a2a78", "#c0508a", "#ffb068"],
    "Kingdom": ["#2e2a70", "#b84a78", "#ffa860"],
    "Ice": ["#1e2a68", "#7a4aa8", "#ff9ac0"],
    "Desert": ["#3a2060", "#d0506a", "#ffb050"],
}


def pal_for(theme, dusk):
    p = dict(THEMES[theme])
    if dusk:
        for k, v in list(p.items()):
            if isinstance(v, str):
                t = 0.45 if k.startswith("far") else 0.36 if k.startswith(("mid", "tree")) else 0.26
                p[k] = tone(v, True, t)
        p["sky"] = DUSK_SKY[theme]
        p["sun"] = "#ffd08a"
    return p


# ---------------------------------------------------------------- layers
def sky(theme, dusk):
    L = LAYERS["sky"]
    W, H = L["W"], L["H"]
    p = pal_for(theme, dusk)
    s = Svg(W, H)
    s.rect(0, 0, W, H, fill=s.lin(p["sky"], name="sky"))
    rnd = random.Random(sum(map(ord, theme)) + dusk)
    if dusk:
        # stars and a low setting sun
        for i in range(40):
            x, y = rnd.uniform(0, W), rnd.uniform(0, H * 0.4)
            sparkle(s, x, y, rnd.uniform(2, 5), "#fff6e0", op=rnd.uniform(0.4, 0.9))
        sc.sun(s, W * 0.7, H * 0.78, 70, "#fff0c0", "#ff9a4a", op=0.7)
    else:
        sc.sun(s, W * 0.78, H * 0.2, 60, "#ffffff", p["sun"])
    if theme == "Ice":
        # aurora ribbons
        for i, col in enumerate(("#6affc8", "#8a9aff", "#c08aff")):
            # a soft ribbon: wavy on both edges, fading out toward them
            base = H * (0.16 + 0.08 * i)
            yt = [(x, base + 22 * math.sin(2 * math.pi * 2 * x / W + i) + 10 * math.sin(2 * math.pi * 3 * x / W + 1 + i))
                  for x in range(0, W + 20, 20)]
            d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in yt)
            d += " " + " ".join("L%s %s" % (f(x), f(y + 70)) for x, y in reversed(yt)) + " Z"
            op = 0.3 if not dusk else 0.45
            s.path(d, fill=s.lin([(0, col, 0), (0.5, col, op), (1, col, 0)], name="aurora"))
    cloud_col = "#ffffff" if not dusk else "#ffc8d8"
    shade = "#d8e8ff" if not dusk else "#c890b8"
    for x, y, w in ((180, 170, 200), (620, 110, 150), (1000, 240, 230), (1400, 130, 170), (360, 330, 120), (1220, 380, 140)):
        if theme == "Desert" and not dusk and y > 300:
            continue
        sc.cloud(s, x, y, w, cloud_col, shade, sw=3, op=0.9)
    # haze over the horizon so distant layers sit in air
    s.rect(0, H * 0.7, W, H * 0.3, fill=s.lin([(0, p["sky"][2], 0), (1, p["sky"][2], 0.9)], name="haze"))
    return s


def far(theme, dusk):
    L = LAYERS["far"]
    W, H = L["W"], L["H"]
    g = gy("far")
    p = pal_for(theme, dusk)
    s = Svg(W, H)
    rnd = random.Random(7)
    if theme in ("Forest", "Ice"):
        peaks = [(120, 330, 300), (480, 240, 260), (760, 380, 320), (1120, 280, 280), (1420, 360, 300), (1760, 260, 300)]
        d, y_at = sc.ridge_d(W, g - 40, [(x, h, w) for x, h, w in peaks], H, smooth=False)
        s.path(d, fill=s.lin([p["far_top"], p["far"]], name="mtn"), stroke=INK, sw=3, op=1)
        for x, h, w in peaks:
            # snow caps / light tops following the ridge
            top = g - 40 - h
            cap = [(x - w * 0.22, top + h * 0.3), (x, top), (x + w * 0.22, top + h * 0.3), (x + w * 0.1, top + h * 0.24),
                   (x, top + h * 0.34), (x - w * 0.1, top + h * 0.24)]
            for dx in (-W, 0, W):
                s.poly([(a + dx, b) for a, b in cap], fill="#ffffff" if theme == "Ice" or dusk is False else p["far_top"], op=0.9)
        d2, _ = sc.ridge_d(W, g + 10, [(x + 200, h * 0.45, w) for x, h, w in peaks], H, smooth=True)
        s.path(d2, fill=darken(p["far"], 0.12), stroke=INK, sw=3)
    elif theme == "Kingdom":
        d, _ = sc.wave_d(W, g - 90, [(40, 2, 0.5), (20, 5, 1.2)], H)
        s.path(d, fill=s.lin([p["far_top"], p["far"]], name="hill"), stroke=INK, sw=3)
        sc.castle(s, 980, g - 96, 560, 330, p["far_top"], tone("#8a90c8", dusk, 0.3), darken(p["far"], 0.3),
                  flag=tone("#e8383f", dusk, 0.3))
        for x in (260, 1640):
            sc.castle(s, x, g - 80, 200, 130, p["far_top"], tone("#8a90c8", dusk, 0.3), darken(p["far"], 0.3),
                      flag=tone("#3a6ae0", dusk, 0.3))
    else:  # desert
        d, _ = sc.wave_d(W, g - 70, [(36, 2, 0.3), (22, 3, 2.0)], H)
        s.path(d, fill=s.lin([p["far_top"], p["far"]], name="dune"), stroke=INK, sw=3)
        for x, w in ((520, 420), (820, 260), (1500, 340)):
            sc.pyramid(s, x, g - 60, w, p["far_top"], darken(p["far"], 0.15))
        d2, _ = sc.wave_d(W, g - 20, [(30, 3, 1.0), (14, 5, 0.2)], H)
        s.path(d2, fill=darken(p["far"], 0.08), stroke=INK, sw=3)
    # distance haze at the foot of the layer
    s.rect(0, g - 120, W, H - g + 120, fill=s.lin([(0, p["sky"][2], 0), (1, p["sky"][2], 0.55)], name="haze"))
    return s


def mid(theme, dusk):
    L = LAYERS["mid"]
    W, H = L["W"], L["H"]
    g = gy("mid")
    p = pal_for(theme, dusk)
    s = Svg(W, H)
    rnd = random.Random(11)
    if theme == "Forest":
        d, y_at = sc.wave_d(W, g - 70, [(40, 3, 0.0), (22, 7, 1.0)], H)
        s.path(d, fill=s.lin([p["mid"], p["mid_dark"]], name="hill"), stroke=INK, sw=4)
        for i in range(16):
            x = i * W / 16 + rnd.uniform(-40, 40)
            h = rnd.uniform(170, 250)
            sc.wrap(W, x, h * 0.7, lambda dx, x=x, h=h: sc.round_tree(s, x + dx, y_at(x) + 14, h, p["tree"], p["tree_dark"],
                                                                     p["trunk"], sw=4))
    elif theme == "Kingdom":
        for i in range(12):
            x = i * W / 12 + 100
            w = rnd.uniform(100, 140)
            h = rnd.uniform(80, 120)
            roof = p["roof"] if i % 3 else tone("#3a7ad8", dusk, 0.3)
            sc.wrap(W, x, w * 1.3, lambda dx, x=x, w=w, h=h, roof=roof: sc.house(
                s, x + dx, g - 70, w, h, tone("#fff0d0", dusk, 0.3), roof, tone("#8a5a30", dusk, 0.3),
                window=tone("#ffe68a", dusk, 0.0) if not dusk else "#ffd070", sw=3.5))
        # the town wall in front of the houses
        s.rect(0, g - 90, W, 90 + (H - g), fill=s.lin([p["mid"], p["mid_dark"]], name="wall"), stroke=INK, sw=4)
        for i in range(int(W / 60)):
            s.rect(i * 60 + 8, g - 112, 34, 24, fill=p["mid"], stroke=INK, sw=3.5)
        for i in range(int(W / 80)):
            y = g - 60 + (i % 2) * 30
            s.line(i * 80, y, i * 80 + 80, y, INK, 2, op=0.15)
        for i in range(6):
            x = i * W / 6 + 40
            sc.wrap(W, x, 80, lambda dx, x=x: sc.banner_pole(s, x + dx, g - 90, 120, tone("#3a6ae0", dusk, 0.3), sw=3))
    elif theme == "Ice":
        d, y_at = sc.wave_d(W, g - 110, [(60, 2, 0.5), (30, 5, 2.0), (12, 11, 0.3)], H)
        s.path(d, fill=s.lin(["#ffffff", p["mid"], p["mid_dark"]], name="cliff"), stroke=INK, sw=4)
        for i in range(12):
            x = i * W / 12 + rnd.uniform(-50, 50)
            h = rnd.uniform(150, 230)
            sc.wrap(W, x, h * 0.5, lambda dx, x=x, h=h: sc.pine(s, x + dx, y_at(x) + 18, h, p["tree"], p["tree_dark"],
                                                              snow="#ffffff", sw=3.5))
    else:
        d, y_at = sc.wave_d(W, g - 60, [(24, 3, 0.2), (10, 8, 1.0)], H)
        for x, w, h in ((300, 360, 230), (1300, 420, 260), (1950, 300, 200)):
            def mesa(dx, x=x, w=w, h=h):
                top = g - 60 - h
                pts_ = [(x + dx - w / 2, g), (x + dx - w * 0.4, top + 30), (x + dx - w * 0.3, top), (x + dx + w * 0.32, top),
                        (x + dx + w * 0.42, top + 40), (x + dx + w / 2, g)]
                s.poly(pts_, fill=s.lin([p["mid"], p["mid_dark"]], name="mesa"), stroke=INK, sw=4)
                for k in range(1, 4):
                    yy = top + k * h / 4
                    s.line(x + dx - w * 0.42, yy, x + dx + w * 0.44, yy, INK, 2.5, op=0.2)
                s.poly([(x + dx + w * 0.32, top), (x + dx + w * 0.42, top + 40), (x + dx + w / 2, g), (x + dx + w * 0.2, g)],
                       fill=INK, op=0.15)
            sc.wrap(W, x, w, mesa)
        s.path(d, fill=s.lin([lighten(p["mid"], 0.2), p["mid"]], name="dune"), stroke=INK, sw=4)
        # ruined columns
        for x in (760, 880, 1000):
            h = 160 if x != 880 else 110
            s.rect(x - 22, g - 60 - h, 44, h + 20, fill=tone("#f0d8a8", dusk, 0.3), stroke=INK, sw=3.5)
            s.rect(x - 30, g - 70 - h, 60, 16, fill=tone("#e0c890", dusk, 0.3), stroke=INK, sw=3.5)
            for k in (-10, 0, 10):
                s.line(x + k, g - 50 - h, x + k, g - 44, INK, 1.5, op=0.3)
    s.rect(0, g - 60, W, H - g + 60, fill=s.lin([(0, p["sky"][2], 0), (1, p["sky"][2], 0.3)], name="haze"))
    return s


def near(theme, dusk):
    L = LAYERS["near"]
    W, H = L["W"], L["H"]
    g = gy("near")
    p = pal_for(theme, dusk)
    s = Svg(W, H)
    rnd = random.Random(23)
    if theme == "Forest":
        # stumps and ferns among thick bushes, all kept low behind the fighters
        for i in range(5):
            x = i * W / 5 + 90 + rnd.uniform(-40, 40)
            def stump(dx, x=x):
                w, h = 70, 70
                s.path("M%g %g L%g %g L%g %g L%g %g Z" % (x + dx - w / 2 - 14, g + 10, x + dx - w / 2, g - h, x + dx + w / 2,
                                                          g - h, x + dx + w / 2 + 14, g + 10),
                       fill=s.lin([lighten(p["trunk"], 0.15), p["trunk"], darken(p["trunk"], 0.3)], 0, 0, 1, 0, name="bark"),
                       stroke=INK, sw=5)
                s.ellipse(x + dx, g - h, w / 2, 12, fill=tone("#e8c08a", dusk, 0.2), stroke=INK, sw=4.5)
                s.ellipse(x + dx, g - h, w / 4, 6, stroke=tone("#b08050", dusk, 0.2), sw=3)
            sc.wrap(W, x, 110, stump)
        for i in range(14):
            x = i * W / 14 + rnd.uniform(-30, 30)
            w = rnd.uniform(140, 220)
            sc.wrap(W, x, w, lambda dx, x=x, w=w: sc.bush(s, x + dx, g + 6, w, p["near"], p["near_dark"], sw=5,
                                                         flowers=p["flower"] if not dusk else None))
        for i in range(9):
            x = i * W / 9 + 150
            sc.wrap(W, x, 80, lambda dx, x=x: sc.grass_tufts(s, x + dx - 40, x + dx + 40, g + 6, p["near"], rnd, 36, 4, 18))
    elif theme == "Kingdom":
        s.rect(0, g - 120, W, 140 + (H - g), fill=s.lin([p["near"], p["near_dark"]], name="wall"), stroke=INK, sw=5)
        for i in range(int(W / 80)):
            s.rect(i * 80 + 10, g - 150, 50, 34, fill=p["near"], stroke=INK, sw=4.5)
        for row in range(3):
            y = g - 120 + row * 40
            off = 40 if row % 2 else 0
            s.line(0, y, W, y, INK, 2, op=0.25)
            for i in range(int(W / 80) + 1):
                s.line(i * 80 + off, y, i * 80 + off, y + 40, INK, 2, op=0.25)
        for i in range(8):
            x = i * W / 8 + 170
            sc.wrap(W, x, 80, lambda dx, x=x: sc.banner_pole(s, x + dx, g - 120, 150, tone("#e8383f", dusk, 0.2), sw=4))
        for i in range(8):
            x = i * W / 8 + 10
            sc.wrap(W, x, 180, lambda dx, x=x: sc.bush(s, x + dx, g + 6, 180, tone("#4ab04a", dusk, 0.2), tone("#2e8a3e", dusk, 0.2),
                                                     sw=5, flowers=p["flower"] if not dusk else None))
    elif theme == "Ice":
        d, y_at = sc.wave_d(W, g - 50, [(20, 4, 0.0), (10, 9, 1.3)], H)
        for i in range(9):
            x = i * W / 9 + 60 + rnd.uniform(-40, 40)
            sc.wrap(W, x, 200, lambda dx, x=x: sc.pine(s, x + dx, g - 30, rnd.uniform(150, 200), p["tree"], p["tree_dark"],
                                                      snow="#ffffff", sw=4.5))
        s.path(d, fill=s.lin([p["near"], p["near_dark"]], name="snow"), stroke=INK, sw=5)
        for i in range(8):
            x = i * W / 8 + 200
            sc.wrap(W, x, 120, lambda dx, x=x: sc.ice_crystal(s, x + dx, g + 6, rnd.uniform(90, 140),
                                                             s.lin(["#ffffff", "#a8e8ff", "#5aa8e8"], 0, 0, 1, 1, name="cry"),
                                                             sw=4.5))
    else:
        d, y_at = sc.wave_d(W, g - 40, [(16, 4, 0.5), (8, 7, 0.0)], H)
        s.path(d, fill=s.lin([p["near"], p["near_dark"]], name="sand"), stroke=INK, sw=5)
        for i in range(8):
            x = i * W / 8 + 120 + rnd.uniform(-40, 40)
            h = rnd.uniform(130, 200)
            sc.wrap(W, x, h * 0.7, lambda dx, x=x, h=h: sc.cactus(s, x + dx, y_at(x) + 12, h, p["tree"], p["tree_dark"], sw=4.5))
        for i in range(10):
            x = i * W / 10 + 40
            sc.wrap(W, x, 90, lambda dx, x=x: sc.rock(s, x + dx, g + 10, rnd.uniform(60, 110), p["stone"], sw=4.5))
    if dusk:
        # the defence line: barricades and torches along the fields
        for i in range(6):
            x = i * W / 6 + 230
            sc.wrap(W, x, 260, lambda dx, x=x: sc.palisade(s, x + dx, g + 8, 240, 120, tone("#a8743a", True, 0.15),
                                                          tone("#6a4422", True, 0.15), sw=4.5))
            sc.wrap(W, x + 200, 40, lambda dx, x=x: sc.torch(s, x + 200 + dx, g + 8, 120, sw=4))
    return s


def ground(theme, dusk):
    L = LAYERS["ground"]
    W, H = L["W"], L["H"]
    top = 20  # the walkable surface line
    p = pal_for(theme, dusk)
    s = Svg(W, H)
    rnd = random.Random(5)
    s.rect(0, top, W, H - top, fill=s.lin([p["dirt"], p["dirt_dark"]], name="dirt"))
    s.line(0, H - 2, W, H - 2, INK, 4, op=0.3)
    if theme == "Kingdom":
        # cobbles
        for row in range(5):
            y = top + 14 + row * 30
            off = (row % 2) * 40
            for i in range(-1, int(W / 80) + 1):
                x = i * 80 + off
                s.path(rrect_d(x + 4, y, 72, 26, 9), fill=mix(p["dirt"], "#ffffff", 0.1 if (i + row) % 3 else 0.22),
                       stroke=INK, sw=3, op=0.85)
    else:
        # stones and roots in the earth, kept off the seams
        for i in range(18):
            x = rnd.uniform(30, W - 30)
            y = rnd.uniform(top + 40, H - 20)
            r = rnd.uniform(8, 18)
            s.ellipse(x, y, r * 1.4, r, fill=p["stone"] if theme != "Ice" else "#d8f0ff", stroke=INK, sw=3, op=0.9)
            s.ellipse(x - r * 0.4, y - r * 0.35, r * 0.5, r * 0.25, fill="#ffffff", op=0.4)
        for i in range(10):
            x = rnd.uniform(20, W - 20)
            y = rnd.uniform(top + 30, H - 10)
            s.circle(x, y, rnd.uniform(2, 4), fill=p["dirt_dark"], op=0.6)
    # the surface: a wavy band of grass / snow / sand / paving over the earth
    if theme == "Kingdom":
        s.rect(0, top - 4, W, 16, fill=tone("#e0d8c8", dusk, 0.2))
        s.line(0, top - 4, W, top - 4, INK, 4)
        s.line(0, top + 12, W, top + 12, INK, 3, op=0.7)
        for i in range(int(W / 100)):
            s.line(i * 100 + 50, top - 4, i * 100 + 50, top + 12, INK, 2.5, op=0.5)
    else:
        d, _ = sc.wave_d(W, top + 14, [(3, 8, 0.0), (2, 20, 1.0)], top - 6, step=10)
        # the band: from the surface line down to a wavy lower edge
        pts_ = [(x, top + 16 + 3 * math.sin(2 * math.pi * 8 * x / W) + 2 * math.sin(2 * math.pi * 20 * x / W + 1))
                for x in range(0, W + 10, 10)]
        band = "M0 %s L%s %s " % (f(top - 2), f(W), f(top - 2)) + " ".join("L%s %s" % (f(x), f(y)) for x, y in reversed(pts_)) + " Z"
        s.path(band, fill=p["grass"], stroke=None)
        s.pline(pts_, INK, 3.5)
        s.line(0, top - 2, W, top - 2, INK, 4)
        s.line(0, top + 2, W, top + 2, "#ffffff", 3, op=0.45)
        if theme == "Forest":
            sc.grass_tufts(s, 20, W - 20, top, p["grass"], rnd, 16, 3, 40)
        elif theme == "Ice":
            for i in range(12):
                x = 30 + i * (W - 60) / 11
                s.path("M%g %g l6 0 l-3 %g Z" % (x, top + 18, rnd.uniform(10, 22)), fill="#e8f8ff", stroke=INK, sw=2.5)
    return s


def _half_round(x_joint, x_end, y0, y1, r_top, r_bot):
    """Open outline of a block's free end, from the joint's top edge round the
    end to the joint's bottom edge (the joint itself gets no line, so pieces
    butt together seamlessly). Returns (closed fill path, open stroke path)."""
    sx = 1 if x_end > x_joint else -1
    open_d = "M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s" % (
        f(x_joint), f(y0), f(x_end - sx * r_top), f(x_end), f(y0), f(x_end), f(y0 + r_top), f(y1 - r_bot),
        f(x_end), f(y1), f(x_end - sx * r_bot), f(y1), f(x_joint))
    return open_d + " Z", open_d


def platform_piece(theme, dusk, part):
    """Platform end caps (40 px) and repeating middle tile (100 px), 60 px tall.
    Every horizontal band runs edge to edge on the tile and from the joint
    edge on the caps, so a row of pieces reads as one ledge."""
    p = pal_for(theme, dusk)
    W = PLAT_END if part != "tile" else PLAT_TILE
    H = PLAT_H
    s = Svg(W, H)
    top = PLAT_TOP
    body_y0, body_y1 = top + 6, H - 12          # body block under the cap
    cap_y0, cap_y1 = 1.5, top + 10              # the walkable cap with its lip
    body = s.lin([p["plat_body"], darken(p["plat_body"], 0.3)], name="body")
    cap = p["plat_top"]
    if part == "tile":
        s.rect(0, body_y0, W, body_y1 - body_y0, fill=body)
        s.line(0, body_y1, W, body_y1, INK, 4, cap="butt")
        bx0, bx1 = 0, W
    else:
        joint, end = (W, 6) if part == "left" else (0, W - 6)
        fill_d, line_d = _half_round(joint, end, body_y0, body_y1, 2, 14)
        s.path(fill_d, fill=body)
        s.path(line_d, stroke=INK, sw=4, cap="butt")
        bx0, bx1 = (12, W) if part == "left" else (0, W - 12)
    # theme details in the body
    bw = bx1 - bx0
    if theme == "Forest":
        s.rect(bx0, H - 24, bw, 8, fill=p["dirt_dark"], op=0.6)
        s.circle(W * 0.5, top + 24, 5, fill=p["stone"], stroke=INK, sw=2.5)
        if part == "tile":
            s.circle(W * 0.15, top + 34, 3, fill=p["stone"], stroke=INK, sw=2)
    elif theme == "Kingdom":
        # wooden planks bound with a gilded strap
        if part == "tile":
            for x in (0, 50):
                s.line(x, top + 12, x, H - 14, INK, 2.5, op=0.5, cap="butt")
            for x in (22, 74):
                s.circle(x, top + 30, 2.5, fill=darken(p["plat_body"], 0.45))
        s.line(bx0, top + 24, bx1, top + 24, INK, 2, op=0.35, cap="butt")
        s.rect(bx0, H - 22, bw, 6, fill=GOLD, op=0.8)
    elif theme == "Ice":
        # short icicles, only under the flat part of the block
        for x in range(10, W, 26):
            if (part == "left" and x < 20) or (part == "right" and x > W - 26):
                continue
            s.path("M%g %g l8 0 l-4 %g Z" % (x, H - 13, 6 + (x * 7) % 5), fill="#e8f8ff", stroke=INK, sw=2.5)
        s.line(bx0 + 4, top + 26, bx1 - 4, top + 20, "#ffffff", 3, op=0.5)
    else:
        if part == "tile":
            for x in (0, 50):
                s.line(x, top + 12, x, H - 14, INK, 2.5, op=0.4, cap="butt")
        s.poly([(W / 2 - 6, top + 24), (W / 2, top + 16), (W / 2 + 6, top + 24), (W / 2, top + 32)], fill=darken(p["plat_body"], 0.35))
    # the walkable cap
    if part == "tile":
        s.rect(0, cap_y0, W, cap_y1 - cap_y0, fill=cap)
        s.line(0, cap_y0, W, cap_y0, INK, 3.5, cap="butt")
        s.line(0, cap_y1, W, cap_y1, INK, 3.5, cap="butt")
        s.line(0, 6, W, 6, "#ffffff", 2.5, op=0.5, cap="butt")
    else:
        joint, end = (W, 2) if part == "left" else (0, W - 2)
        fill_d, line_d = _half_round(joint, end, cap_y0, cap_y1, 8, 8)
        s.path(fill_d, fill=cap)
        s.path(line_d, stroke=INK, sw=3.5, cap="butt")
        hx0, hx1 = (8, W) if part == "left" else (0, W - 8)
        s.line(hx0, 6, hx1, 6, "#ffffff", 2.5, op=0.5, cap="butt")
    if theme == "Forest" and part != "right":
        s.poly([(W * 0.3, cap_y1), (W * 0.36, cap_y1 + 12), (W * 0.44, cap_y1)], fill=p["grass_dark"], stroke=INK, sw=2)
    if theme == "Ice":
        s.path("M%g %g l6 0 l-3 12 Z" % (W * 0.6, cap_y1), fill="#ffffff", stroke=INK, sw=2)
    return s


def foreground(theme, dusk, k):
    """Small pieces drawn in front of the fighters along the bottom edge."""
    p = pal_for(theme, dusk)
    W, H = 320, 90
    s = Svg(W, H)
    rnd = random.Random(k * 31 + len(theme))
    g = H - 4
    if theme == "Forest":
        sc.bush(s, 110, g, 200, darken(p["near"], 0.15), darken(p["near_dark"], 0.2), sw=5, rnd=rnd)
        sc.grass_tufts(s, 180, 300, g, p["grass"], rnd, 34, 3.5, 22)
        for x in (230, 262):
            s.path(rrect_d(x - 4, g - 26, 8, 26, 3), fill="#fff0d8", stroke=INK, sw=3)
            s.path("M%g %g C%g %g %g %g %g %g Z" % (x - 16, g - 24, x - 14, g - 42, x + 14, g - 42, x + 16, g - 24),
                   fill="#ff4a4a", stroke=INK, sw=3.5)
            s.circle(x - 5, g - 32, 3, fill="#ffffff")
            s.circle(x + 6, g - 30, 2.2, fill="#ffffff")
    elif theme == "Kingdom":
        s.path(rrect_d(30, g - 70, 80, 70, 8), fill=s.lin(["#c08a4a", "#8a5a2a"], name="crate"), stroke=INK, sw=4.5)
        s.path("M30 %g L110 %g M30 %g L110 %g" % (g - 70, g, g, g - 70), stroke="#5a3a1a", sw=4)
        s.ellipse(170, g - 38, 34, 40, fill=s.lin(["#b87a40", "#7a4a20"], 0, 0, 1, 0, name="barrel"), stroke=INK, sw=4.5)
        for yy in (g - 62, g - 14):
            s.line(140, yy, 200, yy, "#5a5a70", 5)
        sc.grass_tufts(s, 220, 310, g, tone("#6ad04a", dusk, 0.2), rnd, 26, 3.5, 22)
    elif theme == "Ice":
        s.path(smooth_d([(10, g), (40, g - 40), (110, g - 56), (180, g - 30), (230, g)]), fill="#ffffff", stroke=INK, sw=4.5)
        sc.ice_crystal(s, 260, g, 76, s.lin(["#ffffff", "#a8e8ff", "#5aa8e8"], 0, 0, 1, 1, name="cry"), sw=4)
    else:
        sc.rock(s, 80, g, 120, p["stone"], sw=4.5, rnd=rnd)
        # bleached skull
        s.path("M190 %g C186 %g 230 %g 226 %g L220 %g L196 %g Z" % (g - 16, g - 52, g - 52, g - 16, g, g), fill="#fff4e0",
               stroke=INK, sw=4)
        s.circle(201, g - 30, 5, fill=INK)
        s.circle(215, g - 30, 5, fill=INK)
        sc.grass_tufts(s, 250, 310, g, tone("#c8a84a", dusk, 0.2), rnd, 24, 3.5, 20)
    return s


# ---------------------------------------------------------------- layouts
def plats(*rows):
    return [dict(x=x, y=y, width=w) for x, y, w in rows]


# Platform widths are 2 end caps + a whole number of middle tiles (0.8 + n).
LAYOUTS = {
    "bgForest": plats((-3.5, -1.1, 2.8), (0.8, 0.3, 2.8), (5.0, -1.1, 3.8), (9.5, 0.3, 2.8), (12.0, -1.1, 2.8)),
    "bgKingdom": plats((-4.5, -1.2, 3.8), (-0.5, 0.2, 2.8), (3.5, -1.0, 2.8), (7.5, 0.3, 2.8), (11.5, -1.2, 3.8)),
    "bgIce": plats((-2.5, -1.1, 3.8), (2.5, 0.2, 2.8), (7.0, -1.2, 2.8), (11.0, 0.2, 2.8), (12.4, -1.0, 1.8)),
    "bgDesert": plats((-4.0, -1.0, 2.8), (0.0, -0.9, 2.8), (4.0, 0.4, 3.8), (8.5, -1.1, 2.8), (12.0, 0.2, 2.8)),
    "bgForestDefense": plats((-2.5, -1.1, 2.8), (1.5, 0.3, 2.8), (5.2, -1.1, 2.8)),
    "bgKingdomDefense": plats((-3.0, -1.2, 2.8), (0.5, 0.2, 2.8), (4.0, -1.0, 2.8), (5.8, 0.3, 1.8)),
    "bgIceDefense": plats((-2.0, -1.0, 3.8), (2.2, 0.3, 2.8), (5.4, -1.1, 2.8)),
    "bgDesertDefense": plats((-3.2, -1.1, 2.8), (0.2, 0.3, 2.8), (3.8, -1.0, 2.8), (5.8, 0.2, 1.8)),
}
FG_PLACES = {False: [(-6.8, 0), (3.2, 1), (12.4, 0)], True: [(-3.4, 1), (4.8, 0)]}


def layer_entry(name, kind, picture, front=False):
    L = LAYERS[kind]
    return dict(name=kind, picture=picture, parallax=L["p"], x=L["x"], y=L["y"], width=L["W"] / PPU, height=L["H"] / PPU,
                repeatX=L["repeat"], front=front)


def field_data(theme, defense):
    name = "bg" + theme + ("Defense" if defense else "")
    folder = "Battlefield/" + name
    layers = [layer_entry(name, k, "%s/%s" % (folder, k)) for k in ("sky", "far", "mid", "near", "ground")]
    for i, (x, k) in enumerate(FG_PLACES[defense]):
        layers.append(dict(name="front%d" % i, picture="%s/front%d" % (folder, k), parallax=1.0, x=x, y=-3.65, width=3.2,
                           height=0.9, repeatX=False, front=True))
    right = 8.0 if defense else 16.5
    data = dict(
        name=name,
        pixelsPerUnit=PPU,
        camera=dict(orthographicSize=3.6, y=0.0, roomLeft=-8.0 if defense else -7.5, roomRight=9.0 if defense else 16.5),
        bounds=dict(left=-7.5, right=right),
        ground=dict(top=GROUND_Y, left=-12.0, right=22.0 if not defense else 14.0),
        platformArt=dict(left=folder + "/platformLeft", tile=folder + "/platformTile", right=folder + "/platformRight",
                         endWidth=PLAT_END / PPU, tileWidth=PLAT_TILE / PPU, height=PLAT_H / PPU, topOffset=PLAT_TOP / PPU),
        platforms=LAYOUTS[name],
        spawn=dict(left=-7.0, right=right if defense else 16.0, y=0.0, boss=dict(x=0.0, y=0.0)),
        heroStart=dict(x=-3.6 if defense else -5.0, y=GROUND_Y),
        monsterHouse=dict(picture="Battlefield/MonsterHouse", x=8.2 if defense else 14.8, y=GROUND_Y - 0.1, width=2.6,
                          height=3.4),
        layers=layers,
    )
    if defense:
        data["myHouse"] = dict(picture="Battlefield/MyHouse", x=-6.2, y=GROUND_Y - 0.1, width=2.6, height=3.0)
    return name, data


def build():
    out = {}
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "battlefields"))
    os.makedirs(root, exist_ok=True)
    for theme in THEMES:
        for defense in (False, True):
            name, data = field_data(theme, defense)
            folder = "Battlefield/" + name
            out[folder + "/sky"] = sky(theme, defense)
            out[folder + "/far"] = far(theme, defense)
            out[folder + "/mid"] = mid(theme, defense)
            out[folder + "/near"] = near(theme, defense)
            out[folder + "/ground"] = ground(theme, defense)
            for part, key in (("left", "platformLeft"), ("tile", "platformTile"), ("right", "platformRight")):
                out["%s/%s" % (folder, key)] = platform_piece(theme, defense, part)
            for k in sorted(set(k for _, k in FG_PLACES[defense])):
                out["%s/front%d" % (folder, k)] = foreground(theme, defense, k)
            with open(os.path.join(root, name + ".json"), "w") as fh:
                json.dump(data, fh, indent=2)
                fh.write("\n")
    return out
