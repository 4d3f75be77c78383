"""Swords, guns, wings and the swing trails the heroes wear.

Swords lie along their bone with the fist at the origin (grip -0.09..0.07,
guard near 0.09, point further out); guns point along their bone with the
fist on the grip at the origin and the barrel's end on the muzzle bone
(0.56, 0.1). Wings lie along a wing bone that points up and back from the
shoulder blades, their feathers hanging on the bone's +y side.
"""
import math
from draw import Part, capsule, OUT, DETAIL, INK, mix, lighten, darken

GOLD = "#ffc93c"
GOLD_LIGHT = "#fff0a0"
GOLD_DARK = "#c07a16"
STEEL_LIGHT = "#f2f6fb"
STEEL = "#b9c4d6"
STEEL_DARK = "#6f7d96"
IRON = "#7b8294"


# ------------------------------------------------------------------ swords
def blade(pt, x0, x1, w, fill, tip=1.6, edge="#ffffff", fuller=None, sw=0.03):
    b = x1 - w * tip
    pts = [(x0, w / 2), (b, w / 2), (x1, 0), (b, -w / 2), (x0, -w / 2)]
    pt.shape(pts, fill, sw=sw, smooth=False)
    pt.fillshape([(x0, -0.004), (b, -0.004), (x1 - 0.02, 0), (b, -w / 2 + 0.012), (x0, -w / 2 + 0.012)], INK, smooth=False, op=0.14)
    pt.line([(x0 + 0.02, w / 2 - 0.014), (b, w / 2 - 0.014), (x1 - 0.035, 0.004)], edge, 0.014, op=0.9)
    if fuller:
        pt.line([(x0 + 0.03, 0), (b - 0.06, 0)], fuller, 0.016, op=0.8)
    return b


def grip(pt, x0, x1, w, col, wrap):
    pt.shape(capsule(x0, x1, w, w), col, sw=0.024)
    x = x0 + 0.02
    while x < x1 - 0.01:
        pt.line([(x, w / 2 - 0.008), (x + 0.02, -w / 2 + 0.008)], wrap, 0.012, op=0.8)
        x += 0.035


def sword0():
    pt = Part((-0.17, -0.1, 0.8, 0.1))
    steel = pt.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="steel")
    blade(pt, 0.1, 0.74, 0.075, steel)
    grip(pt, -0.1, 0.08, 0.045, "#8a5430", "#3a2010")
    pt.shape([(0.075, 0.07), (0.11, 0.07), (0.11, -0.07), (0.075, -0.07)], pt.lin(["#a3a9b8", "#5b6275"], name="iron"), sw=0.024,
             smooth=False)
    pt.circle(-0.125, 0, 0.032, IRON, sw=0.024)
    return pt


def sword1():
    pt = Part((-0.18, -0.12, 0.88, 0.12))
    steel = pt.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="steel")
    blade(pt, 0.1, 0.83, 0.082, steel, fuller="#7c8aa3")
    grip(pt, -0.11, 0.08, 0.047, "#2d5bb5", "#14285a")
    brass = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="brass")
    pt.shape([(0.07, 0.1), (0.1, 0.06), (0.12, 0.0), (0.1, -0.06), (0.07, -0.1), (0.13, -0.09), (0.14, 0.0), (0.13, 0.09)],
             brass, sw=0.024)
    pt.circle(-0.135, 0, 0.036, pt.lin([GOLD_LIGHT, GOLD_DARK], name="pommel"), sw=0.024)
    return pt


def sword2():
    pt = Part((-0.19, -0.15, 0.95, 0.15))
    steel = pt.lin(["#ffffff", "#cfd8ea", "#7d8bb0"], name="steel")
    blade(pt, 0.1, 0.9, 0.105, steel, fuller="#5a78c8")
    for i in range(5):
        x = 0.22 + i * 0.11
        pt.shape([(x, 0.0), (x + 0.025, 0.022), (x + 0.05, 0.0), (x + 0.025, -0.022)], "#5ab0ff", stroke=None, smooth=False)
    pt.glow(0.45, 0.0, 0.2, "#6ab8ff", op=0.25)
    grip(pt, -0.11, 0.08, 0.05, "#2a3f8a", "#101a40")
    gold = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
    # curled guard
    pt.shape([(0.08, 0.02), (0.1, 0.09), (0.06, 0.13), (0.03, 0.11), (0.06, 0.09), (0.07, 0.05), (0.07, -0.05), (0.06, -0.09),
              (0.03, -0.11), (0.06, -0.13), (0.1, -0.09), (0.08, -0.02), (0.13, -0.03), (0.13, 0.03)], gold, sw=0.022)
    pt.circle(-0.14, 0, 0.04, gold, sw=0.022)
    pt.circle(-0.14, 0, 0.02, "#3f7cff", sw=0.012)
    return pt


def sword3():
    pt = Part((-0.2, -0.18, 1.02, 0.24))
    pt.glow(0.5, 0.03, 0.45, "#ff9a2e", op=0.35)
    # flames licking off the spine of the blade
    for i, (x, h) in enumerate(((0.25, 0.1), (0.38, 0.14), (0.52, 0.16), (0.66, 0.14), (0.8, 0.1))):
        pt.shape([(x - 0.06, 0.03), (x - 0.03, h * 0.7), (x + 0.02, h + 0.04), (x + 0.01, h * 0.6), (x + 0.06, 0.03)],
                 pt.lin(["#fff6a0", "#ffb020", "#e0401e"], name="flame"), sw=0.02)
    fire = pt.lin(["#fff2a0", "#ffb21e", "#d8501a"], name="fireblade")
    blade(pt, 0.1, 0.96, 0.115, fire, edge="#fffbe0")
    pt.line([(0.14, 0.0), (0.78, 0.0)], "#ff6a1a", 0.022, op=0.7)
    pt.line([(0.14, 0.0), (0.72, 0.0)], "#fff6c8", 0.01, op=0.9)
    grip(pt, -0.11, 0.08, 0.052, "#3a1a10", "#1a0a05")
    gold = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
    pt.shape([(0.06, 0.13), (0.1, 0.08), (0.14, 0.03), (0.14, -0.03), (0.1, -0.08), (0.06, -0.13), (0.12, -0.12), (0.17, 0.0),
              (0.12, 0.12)], gold, sw=0.024)
    pt.shape([(0.1, 0.0), (0.13, 0.035), (0.16, 0.0), (0.13, -0.035)], "#ff2a3a", sw=0.014, smooth=False)
    pt.circle(-0.145, 0, 0.042, gold, sw=0.022)
    pt.circle(-0.145, 0, 0.02, "#ff2a3a", sw=0.012)
    return pt


def sword4():
    pt = Part((-0.21, -0.22, 1.1, 0.22))
    pt.glow(0.55, 0.0, 0.55, "#8fe8ff", op=0.4)
    crystal = pt.lin(["#ffffff", "#bff4ff", "#5ac8f0", "#2a78c8"], name="crystal")
    w = 0.12
    x0, x1 = 0.12, 1.04
    b = x1 - 0.2
    pt.shape([(x0, w / 2), (0.5, w / 2 + 0.012), (b, w / 2), (x1, 0), (b, -w / 2), (0.5, -w / 2 - 0.012), (x0, -w / 2)], crystal,
             sw=0.03, smooth=False)
    # facets
    pt.fillshape([(x0, 0), (b, 0), (x1 - 0.02, 0), (b, -w / 2 + 0.01), (x0, -w / 2 + 0.01)], "#1a4a9a", smooth=False, op=0.22)
    pt.line([(x0 + 0.02, 0), (x1 - 0.04, 0)], "#ffffff", 0.014, op=0.9)
    for x in (0.3, 0.5, 0.7):
        pt.line([(x, w / 2), (x + 0.06, 0), (x, -w / 2)], "#ffffff", 0.01, op=0.6)
    for x in (0.22, 0.4, 0.58, 0.76):
        pt.shape([(x, 0.0), (x + 0.025, 0.02), (x + 0.05, 0.0), (x + 0.025, -0.02)], "#2ad8ff", stroke=None, smooth=False)
    for x, y, r in ((0.4, 0.1, 0.035), (0.82, -0.09, 0.03), (0.98, 0.08, 0.025)):
        pt.fillshape([(x, y + r * 2), (x + r * 0.4, y + r * 0.4), (x + r * 2, y), (x + r * 0.4, y - r * 0.4), (x, y - r * 2),
                      (x - r * 0.4, y - r * 0.4), (x - r * 2, y), (x - r * 0.4, y + r * 0.4)], "#ffffff", smooth=False)
    grip(pt, -0.11, 0.08, 0.052, "#e8f4ff", "#5a8ac8")
    gold = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
    # winged guard
    pt.shape([(0.07, 0.03), (0.0, 0.12), (0.06, 0.2), (0.1, 0.12), (0.13, 0.05), (0.15, 0.0), (0.13, -0.05), (0.1, -0.12),
              (0.06, -0.2), (0.0, -0.12), (0.07, -0.03)], gold, sw=0.024)
    pt.line([(0.05, 0.12), (0.08, 0.06)], "#ffffff", 0.012, op=0.7)
    pt.shape([(0.09, 0.0), (0.12, 0.04), (0.15, 0.0), (0.12, -0.04)], "#5ae0ff", sw=0.014, smooth=False)
    pt.circle(-0.15, 0, 0.042, gold, sw=0.022)
    pt.circle(-0.15, 0, 0.022, "#bff4ff", sw=0.012)
    return pt


def master_sword(hero):
    """The master form's great blade: holy steel, phoenix fire or void."""
    pt = Part((-0.24, -0.24, 1.18, 0.24))
    glow = ["#8fd0ff", "#ffb060", "#6ff6ff"][hero]
    pt.glow(0.6, 0.0, 0.62, glow, op=0.4)
    fills = [["#ffffff", "#dfe8ff", "#8aa0d8"], ["#fff2a0", "#ff7a2a", "#a8141e"], ["#4a3a7a", "#24124a", "#0c0620"]]
    x0, x1, w = 0.13, 1.12, 0.15
    b = x1 - 0.24
    pts = [(x0, w / 2), (0.55, w / 2 + 0.02), (b, w / 2), (x1, 0), (b, -w / 2), (0.55, -w / 2 - 0.02), (x0, -w / 2)]
    pt.shape(pts, pt.lin(fills[hero], name="mblade"), sw=0.034, smooth=False)
    core = ["#5ab0ff", "#fff6c8", "#6ff6ff"][hero]
    pt.line([(x0 + 0.04, 0), (b, 0)], core, 0.03, op=0.8)
    pt.line([(x0 + 0.04, 0), (b - 0.04, 0)], "#ffffff", 0.012, op=0.9)
    pt.line([(x0 + 0.03, w / 2 - 0.018), (b, w / 2 - 0.012), (x1 - 0.05, 0.006)], "#ffffff", 0.014, op=0.8)
    if hero == 1:
        for x in (0.35, 0.6, 0.85):
            pt.shape([(x - 0.07, 0.07), (x - 0.02, 0.16), (x + 0.03, 0.21), (x + 0.02, 0.12), (x + 0.07, 0.07)],
                     pt.lin(["#fff6a0", "#ffb020", "#e0401e"], name="flame"), sw=0.02)
    if hero == 2:
        for x in (0.3, 0.45, 0.6, 0.75):
            pt.shape([(x, 0.025), (x + 0.03, 0), (x, -0.025), (x - 0.03, 0)], "#bffcff", stroke=None, smooth=False)
        pt.line([(x0, -w / 2 + 0.01), (b, -w / 2 + 0.01), (x1 - 0.02, 0)], "#6ff6ff", 0.014, op=0.9)
    grip(pt, -0.13, 0.09, 0.06, ["#2a3f8a", "#5a1020", "#24124a"][hero], "#0c0a18")
    gold = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
    pt.shape([(0.11, 0.04), (0.07, 0.16), (0.11, 0.24), (0.15, 0.15), (0.18, 0.05), (0.2, 0.0), (0.18, -0.05), (0.15, -0.15),
              (0.11, -0.24), (0.07, -0.16), (0.11, -0.04)], gold, sw=0.026)
    pt.shape([(0.1, 0.0), (0.14, 0.05), (0.18, 0.0), (0.14, -0.05)], pt.lin(["#ffffff", glow], name="gem"), sw=0.016, smooth=False)
    pt.circle(-0.17, 0, 0.05, gold, sw=0.024)
    pt.circle(-0.17, 0, 0.025, glow, sw=0.012)
    return pt


SWORDS = [sword0, sword1, sword2, sword3, sword4]


# ------------------------------------------------------------------ guns
MX, MY = 0.56, 0.1   # the muzzle bone in the gun's frame


def gun_grip(pt, col):
    pt.shape([(-0.05, 0.06), (0.06, 0.06), (0.04, -0.09), (-0.04, -0.1)], col, sw=0.026, smooth=False)


def gun0():
    """Trusty sidearm: long-barrelled silver pistol, brown grip."""
    pt = Part((-0.14, -0.14, 0.62, 0.2))
    gun_grip(pt, pt.lin(["#a86a3a", "#6a3a18"], name="wood"))
    steel = pt.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="steel")
    pt.shape([(0.2, 0.13), (MX, 0.13), (MX, 0.07), (0.2, 0.07)], steel, sw=0.026, smooth=False)
    pt.shape([(-0.1, 0.16), (0.3, 0.16), (0.32, 0.05), (-0.08, 0.04)], steel, sw=0.028, smooth=False)
    pt.line([(-0.06, 0.135), (0.27, 0.135)], "#ffffff", 0.014, op=0.8)
    for x in (0.0, 0.04, 0.08):
        pt.line([(x, 0.15), (x, 0.07)], STEEL_DARK, 0.012, op=0.7)
    pt.line([(0.04, 0.05), (0.05, -0.02), (0.12, -0.02), (0.13, 0.05)], INK, 0.034, smooth=False)
    pt.line([(0.04, 0.05), (0.05, -0.02), (0.12, -0.02), (0.13, 0.05)], GOLD, 0.016, smooth=False)
    pt.shape([(MX - 0.03, 0.14), (MX + 0.01, 0.14), (MX + 0.01, 0.06), (MX - 0.03, 0.06)], STEEL_DARK, sw=0.02, smooth=False)
    return pt


def gun1():
    """Marksman's rifle: wooden stock, long barrel, scope."""
    pt = Part((-0.5, -0.14, 0.62, 0.26))
    wood = pt.lin(["#c07a40", "#8a4a20", "#5a2a10"], name="wood")
    pt.shape([(-0.46, 0.1), (-0.1, 0.12), (-0.04, 0.04), (-0.18, 0.02), (-0.46, -0.05)], wood, sw=0.028, smooth=False)
    gun_grip(pt, wood)
    steel = pt.lin(["#dfe6f0", "#8e9ab0", "#4a5468"], name="steel")
    pt.shape([(-0.12, 0.14), (0.26, 0.14), (0.28, 0.05), (-0.1, 0.04)], steel, sw=0.028, smooth=False)
    pt.shape([(0.24, 0.12), (MX, 0.115), (MX, 0.085), (0.24, 0.08)], steel, sw=0.022, smooth=False)
    pt.shape([(0.14, 0.04), (0.34, 0.05), (0.34, 0.08), (0.14, 0.08)], wood, sw=0.02, smooth=False)
    # scope
    pt.shape([(-0.06, 0.17), (0.2, 0.17), (0.22, 0.23), (-0.08, 0.23)], pt.lin(["#6a7488", "#2a3040"], name="scope"), sw=0.024,
             smooth=False)
    pt.circle(0.2, 0.2, 0.02, "#5ae0ff", sw=0.012)
    pt.line([(0.02, 0.14), (0.02, 0.17)], INK, 0.02)
    pt.line([(0.14, 0.14), (0.14, 0.17)], INK, 0.02)
    pt.line([(-0.08, 0.12), (0.24, 0.12)], "#ffffff", 0.012, op=0.6)
    return pt


def gun2():
    """Heavy blaster: rotary barrels and an orange drum."""
    pt = Part((-0.28, -0.24, 0.62, 0.28))
    dark = pt.lin(["#8a8e9c", "#4a4e5c", "#24262e"], name="iron")
    gun_grip(pt, pt.lin(["#5a5e6c", "#2a2c34"], name="grip"))
    pt.shape([(-0.24, 0.2), (0.2, 0.2), (0.24, 0.02), (-0.24, 0.0)], dark, sw=0.03, smooth=False)
    for y in (0.17, 0.12, 0.07):
        pt.shape([(0.2, y + 0.02), (MX, y + 0.02), (MX, y - 0.02), (0.2, y - 0.02)], pt.lin(["#c8ccd8", "#6a6e7c"], name="barrel"),
                 sw=0.018, smooth=False)
    pt.shape([(0.4, 0.2), (0.45, 0.2), (0.45, 0.03), (0.4, 0.03)], "#4a4e5c", sw=0.02, smooth=False)
    pt.shape([(MX - 0.03, 0.21), (MX + 0.02, 0.21), (MX + 0.02, 0.03), (MX - 0.03, 0.03)], "#3a3e4c", sw=0.02, smooth=False)
    pt.circle(0.05, -0.1, 0.11, pt.lin(["#ffb060", "#ff7a1a", "#c04a10"], name="drum"), sw=0.03)
    pt.circle(0.05, -0.1, 0.045, "#7a3a10", sw=0.018)
    pt.line([(-0.2, 0.17), (0.16, 0.17)], "#ffffff", 0.012, op=0.5)
    pt.circle(-0.16, 0.1, 0.025, "#ff3a3a", sw=0.012)
    return pt


def gun3():
    """Laser pistol: white shell, glowing cyan cells, emitter tip."""
    pt = Part((-0.16, -0.14, 0.66, 0.22))
    shell = pt.lin(["#ffffff", "#dfe6f0", "#9aa6bc"], name="shell")
    gun_grip(pt, pt.lin(["#4a5060", "#22262e"], name="grip"))
    pt.glow(MX + 0.02, MY, 0.09, "#5ae0ff", op=0.6)
    pt.shape([(-0.12, 0.18), (0.36, 0.18), (0.5, 0.14), (MX, 0.12), (MX, 0.08), (0.46, 0.05), (-0.1, 0.04)], shell, sw=0.028,
             smooth=False)
    for x in (0.0, 0.16):
        pt.shape([(x, 0.15), (x + 0.12, 0.15), (x + 0.12, 0.08), (x, 0.08)], "#5ae0ff", sw=0.018, smooth=False)
        pt.fillshape([(x + 0.015, 0.14), (x + 0.05, 0.14), (x + 0.05, 0.12), (x + 0.015, 0.12)], "#e8ffff", smooth=False)
    pt.circle(MX, MY, 0.028, "#bffcff", sw=0.016)
    pt.line([(-0.08, 0.17), (0.34, 0.17)], "#ffffff", 0.012, op=0.8)
    return pt


def gun4():
    """Heavy laser cannon: purple-white casing, pink and cyan cells, ring emitter."""
    pt = Part((-0.36, -0.18, 0.68, 0.3))
    shell = pt.lin(["#ffffff", "#d8d0f0", "#8a7ab0"], name="shell")
    gun_grip(pt, pt.lin(["#4a3a70", "#221a38"], name="grip"))
    pt.glow(MX + 0.02, MY, 0.14, "#ff5ad8", op=0.55)
    pt.shape([(-0.32, 0.22), (0.3, 0.24), (0.46, 0.2), (0.46, 0.0), (0.3, -0.04), (-0.3, -0.02)], shell, sw=0.03, smooth=False)
    for i, x in enumerate((-0.22, -0.04, 0.14)):
        col = "#5ae0ff" if i != 1 else "#ff5ad8"
        pt.shape([(x, 0.17), (x + 0.12, 0.17), (x + 0.12, 0.04), (x, 0.04)], col, sw=0.018, smooth=False)
        pt.fillshape([(x + 0.02, 0.15), (x + 0.05, 0.15), (x + 0.05, 0.11), (x + 0.02, 0.11)], "#ffffff", smooth=False, op=0.9)
    pt.shape([(0.44, 0.2), (MX, 0.17), (MX, 0.03), (0.44, 0.0)], pt.lin(["#6a5a90", "#2a1e48"], name="ring"), sw=0.026,
             smooth=False)
    pt.circle(MX, MY, 0.045, "#ffd0f4", sw=0.018)
    pt.circle(MX, MY, 0.02, "#ffffff", stroke=None)
    pt.line([(-0.28, 0.2), (0.28, 0.22)], "#ffffff", 0.014, op=0.8)
    return pt


GUNS = [gun0, gun1, gun2, gun3, gun4]


# ------------------------------------------------------------------ wings
def feather(pt, root, tip, w, fill, sw=0.022):
    """One tapered feather from root to tip, w wide at its widest."""
    dx, dy = tip[0] - root[0], tip[1] - root[1]
    d = math.hypot(dx, dy)
    nx, ny = -dy / d, dx / d
    m = (root[0] + dx * 0.45, root[1] + dy * 0.45)
    pts = [root, (m[0] + nx * w / 2, m[1] + ny * w / 2), tip, (m[0] - nx * w / 2, m[1] - ny * w / 2)]
    pt.shape(pts, fill, sw=sw, k=0.16)


def feathered_wing(span, colors, rows=(7, 5), glow=None, gold_edge=False):
    """Spar along +x from the root; rows of feathers hang on the +y side."""
    light, mid, dark = colors
    pt = Part((-0.1, -0.16, span + 0.22, span * 0.9 + 0.12))
    if glow:
        pt.glow_ellipse(span * 0.5, span * 0.35, span * 0.65, span * 0.5, glow, op=0.45)
    # primaries: longest near the tip, fanning down (+y)
    n = rows[0]
    for i in range(n):
        t = i / (n - 1)
        root = (span * (0.35 + 0.62 * t), 0.02 + 0.03 * math.sin(math.pi * t))
        ang = math.radians(95 - 55 * t)
        ln = span * (0.42 + 0.35 * t)
        tip = (root[0] + math.cos(ang) * ln * 0.6, root[1] + math.sin(ang) * ln)
        feather(pt, root, tip, span * 0.13, pt.lin([light, mid, dark], name="prim"), sw=0.02)
        if gold_edge:
            pt.line([root, tip], GOLD, 0.012, op=0.8)
    # coverts: shorter, lighter, over the primaries
    n = rows[1]
    for i in range(n):
        t = i / (n - 1)
        root = (span * (0.08 + 0.7 * t), 0.0)
        ang = math.radians(100 - 45 * t)
        ln = span * (0.32 + 0.08 * t)
        tip = (root[0] + math.cos(ang) * ln * 0.5, root[1] + math.sin(ang) * ln)
        feather(pt, root, tip, span * 0.16, pt.lin([lighten(light, 0.3), light, mid], name="cov"), sw=0.02)
    # the arm of the wing
    pt.shape(capsule(-0.04, span, 0.1, 0.06), pt.lin([lighten(light, 0.4), light, mid], name="spar"), sw=0.026)
    pt.rim([(0.0, -0.02), (span * 0.9, -0.01)], op=0.7)
    if gold_edge:
        pt.line([(0.02, -0.03), (span * 0.95, -0.02)], GOLD, 0.014)
    return pt


def crystal_wing(span, colors, glow):
    """Magic crystal wing: translucent shards around a glowing core."""
    light, mid, dark = colors
    pt = Part((-0.1, -0.16, span + 0.2, span * 0.85 + 0.12))
    pt.glow_ellipse(span * 0.45, span * 0.3, span * 0.6, span * 0.45, glow, op=0.5)
    shards = [(0.15, 0.5, 100, 0.11), (0.3, 0.7, 90, 0.12), (0.48, 0.82, 75, 0.13), (0.66, 0.78, 58, 0.12),
              (0.82, 0.62, 42, 0.1), (0.95, 0.45, 25, 0.09)]
    for rx, ln, ang, w in shards:
        root = (span * rx, 0.0)
        a = math.radians(ang)
        tip = (root[0] + math.cos(a) * span * ln * 0.5, root[1] + math.sin(a) * span * ln)
        dx, dy = tip[0] - root[0], tip[1] - root[1]
        d = math.hypot(dx, dy)
        nx, ny = -dy / d * span * w, dx / d * span * w
        m = (root[0] + dx * 0.6, root[1] + dy * 0.6)
        pts = [(root[0] - nx * 0.4, root[1] - ny * 0.4), (m[0] - nx, m[1] - ny), tip, (m[0] + nx, m[1] + ny),
               (root[0] + nx * 0.4, root[1] + ny * 0.4)]
        pt.shape(pts, pt.lin([lighten(light, 0.5), light, mid], name="shard"), sw=0.022, smooth=False, op=0.88)
        pt.line([root, tip], "#ffffff", 0.012, op=0.7)
        pt.fillshape([(m[0] - nx * 0.5, m[1] - ny * 0.5), tip, m], "#ffffff", smooth=False, op=0.35)
    pt.shape(capsule(-0.03, span, 0.08, 0.05), pt.lin(["#ffffff", light, dark], name="spar"), sw=0.024)
    for x, y in ((span * 0.5, span * 0.3), (span * 0.85, span * 0.5), (span * 0.25, span * 0.6)):
        r = span * 0.04
        pt.fillshape([(x, y + r * 2), (x + r * 0.4, y + r * 0.4), (x + r * 2, y), (x + r * 0.4, y - r * 0.4), (x, y - r * 2),
                      (x - r * 0.4, y - r * 0.4), (x - r * 2, y), (x - r * 0.4, y + r * 0.4)], "#ffffff", smooth=False)
    return pt


def flame_wing(span):
    """Phoenix wing of the master Veyla: tongues of fire instead of feathers."""
    pt = Part((-0.1, -0.16, span + 0.24, span * 0.95 + 0.12))
    pt.glow_ellipse(span * 0.5, span * 0.35, span * 0.7, span * 0.55, "#ff9a2e", op=0.5)
    n = 7
    for i in range(n):
        t = i / (n - 1)
        root = (span * (0.2 + 0.78 * t), 0.02)
        ang = math.radians(100 - 60 * t)
        ln = span * (0.5 + 0.35 * t)
        tip = (root[0] + math.cos(ang) * ln * 0.6, root[1] + math.sin(ang) * ln)
        feather(pt, root, tip, span * 0.17, pt.lin(["#fff2a0", "#ffa020", "#e0301e"], name="flame"), sw=0.02)
        feather(pt, root, ((root[0] + tip[0]) / 2, (root[1] + tip[1]) / 2 + 0.02), span * 0.07, "#fff6c8", sw=0.0001)
    pt.shape(capsule(-0.04, span, 0.1, 0.06), pt.lin(["#fff6c8", "#ffc93c", "#c07a16"], name="spar"), sw=0.026)
    return pt


WINGS = {
    # skin -> picture drawer (wings 0, 1, 2 of the game are skins wing1..wing3)
    "wing1": lambda: feathered_wing(0.66, ("#fff4e0", "#e8cf9a", "#b0906a"), rows=(6, 4)),
    "wing2": lambda: crystal_wing(0.8, ("#d8f8ff", "#7ad8ff", "#3a78c8"), "#b070ff"),
    "wing3": lambda: feathered_wing(0.9, ("#fffbe8", "#ffe08a", "#d8a030"), rows=(8, 6), glow="#ffe680", gold_edge=True),
}
MASTER_WINGS = [
    lambda: feathered_wing(0.92, ("#ffffff", "#cfe8ff", "#6aa8f0"), rows=(8, 6), glow="#8fd0ff", gold_edge=True),
    lambda: flame_wing(0.92),
    lambda: crystal_wing(0.92, ("#e0d0ff", "#9a6af0", "#3a1a8a"), "#6ff6ff"),
]


# ------------------------------------------------------------------ swing trails
def trail(side, color="#dff4ff", reach=0.98, inner=0.28, sweep=70):
    """A crescent smear behind a swinging blade, in the sword's frame: on the
    +y side for a blade moving clockwise (down-swings), -y for up-swings."""
    s = 1 if side > 0 else -1
    pt = Part((-0.05, -1.0 if s < 0 else -0.05, 1.05, 1.0 if s > 0 else 0.05))
    for k, (r_in, op) in enumerate(((inner, 0.22), (inner + 0.25, 0.35), (inner + 0.45, 0.5))):
        outer, inn = [], []
        n = 12
        for i in range(n + 1):
            a = math.radians(s * sweep * i / n)
            fade = 1 - i / n
            ro = reach - 0.02 * i / n
            ri = ro - (ro - r_in) * (0.25 + 0.75 * fade)
            outer.append((math.cos(a) * ro, math.sin(a) * ro))
            inn.append((math.cos(a) * ri, math.sin(a) * ri))
        pt.fillshape(outer + list(reversed(inn)), color, smooth=False, op=op)
    edge = [(math.cos(math.radians(s * sweep * i / 12)) * (reach - 0.01), math.sin(math.radians(s * sweep * i / 12)) * (reach - 0.01))
            for i in range(7)]
    pt.line(edge, "#ffffff", 0.03, op=0.8)
    return pt


def thrust_trail(color="#dff4ff"):
    """Speed streaks along the blade for a straight thrust."""
    pt = Part((-0.3, -0.16, 1.0, 0.16))
    for y, x0, op, w in ((0.0, -0.25, 0.5, 0.1), (0.07, 0.0, 0.35, 0.035), (-0.07, -0.1, 0.35, 0.035), (0.12, 0.2, 0.25, 0.025),
                         (-0.12, 0.15, 0.25, 0.025)):
        pt.fillshape([(x0, y + w / 2), (0.95, y + w * 0.2), (0.98, y), (0.95, y - w * 0.2), (x0, y - w / 2)], color, smooth=False, op=op)
    pt.line([(0.1, 0.0), (0.96, 0.0)], "#ffffff", 0.02, op=0.8)
    return pt
