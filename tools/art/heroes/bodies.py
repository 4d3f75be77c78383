"""Body pictures of the three heroes and their master forms.

Each hero matches its portrait: Arlen (0) blond spikes, blue tunic under a
silver breastplate; Veyla (1) dark ponytail, gold circlet, red armour with
gold trim and war paint; Torvan (2) a purple knight in a horned helmet with
a glowing cyan visor and a dark cape. Master forms wear heavier, gilded
armour with glowing seams, and their eyes glow.

Every function returns {attachment name: Part}; the slot a part belongs to
is the attachment name's prefix (see heroes.py).
"""
from draw import Part, capsule, OUT, DETAIL, INK, mix, lighten, darken

SKIN = "#ffd6b3"
SKIN_SHADE = "#eea57e"
SKIN_DEEP = "#c97a5a"
GOLD = "#ffc93c"
GOLD_LIGHT = "#fff0a0"
GOLD_DARK = "#c07a16"
STEEL_LIGHT = "#f2f6fb"
STEEL = "#b9c4d6"
STEEL_DARK = "#6f7d96"
LEATHER = "#8a5430"
LEATHER_DARK = "#5a3018"

LOOKS = [
    dict(name="Arlen", main="#3f7cff", dark="#1e3f9e", light="#9cc2ff", eye="#2f8cff",
         hair="#ffd44d", hair_dark="#e08a1e", hair_light="#fff6c0",
         plate=STEEL, plate_light=STEEL_LIGHT, plate_dark=STEEL_DARK, trim=GOLD,
         pants="#2b3a78", pants_dark="#1a2350", boot=LEATHER, boot_dark=LEATHER_DARK,
         glove=LEATHER, gem="#3f7cff", glow="#8fd0ff", bulk=1.0),
    dict(name="Veyla", main="#e8383f", dark="#8e1430", light="#ff9a8a", eye="#ffb020",
         hair="#4b3a5e", hair_dark="#1c1326", hair_light="#8b7aa6",
         plate="#e8383f", plate_light="#ff8a7a", plate_dark="#8e1430", trim=GOLD,
         pants="#3a1e2e", pants_dark="#22101c", boot="#b3152f", boot_dark="#6e0c20",
         glove="#7a1a26", gem="#ff2a4a", glow="#ffb060", bulk=0.94),
    dict(name="Torvan", main="#6a43b0", dark="#2c1a55", light="#b79cf0", eye="#6ff6ff",
         hair="#2a1838", hair_dark="#120a1e", hair_light="#5a3a78",
         plate="#7d4fd8", plate_light="#c3a8ff", plate_dark="#2c1a55", trim="#c8b6f0",
         pants="#2a1a44", pants_dark="#160c28", boot="#4a2d80", boot_dark="#24124a",
         glove="#4a2d80", gem="#6ff6ff", glow="#6ff6ff", bulk=1.12),
]


def metal(part, light, mid, dark, name="metal"):
    return part.lin([light, mid, dark], 0, 0, 0, 1, name=name)


def metal_side(part, light, mid, dark, name="metal"):
    """Gradient across a limb: light on its forward (+y) edge."""
    return part.lin([light, mid, dark], 0, 0, 0, 1, name=name)


# ------------------------------------------------------------------ heads
def face(pt, L, master=False, mouth="set"):
    """Skin, ear, eyes, brows, nose and mouth of a 3/4 face looking right."""
    pt.shape([(-0.055, -0.06), (0.06, -0.06), (0.06, 0.12), (-0.055, 0.12)], SKIN_SHADE, smooth=False)
    skull = [(0.15, 0.05), (0.235, 0.11), (0.275, 0.2), (0.3, 0.27), (0.275, 0.37), (0.23, 0.49), (0.03, 0.58),
             (-0.19, 0.51), (-0.25, 0.33), (-0.19, 0.13), (0.0, 0.045)]
    pt.shape(skull, pt.lin([SKIN, mix(SKIN, SKIN_SHADE, 0.45)], name="skin"))
    pt.line([(0.02, 0.09), (0.12, 0.07), (0.2, 0.11)], SKIN_SHADE, 0.018, op=0.8, smooth=True)
    pt.ellipse(-0.09, 0.28, 0.05, 0.068, SKIN, sw=0.026)
    pt.line([(-0.1, 0.3), (-0.08, 0.26)], SKIN_DEEP, 0.014)
    eye_col = L["glow"] if master else L["eye"]
    for ex, rx, ry in ((0.075, 0.05, 0.066), (0.205, 0.034, 0.06)):
        pt.ellipse(ex, 0.29, rx, ry, "#ffffff", sw=0.02)
        pt.circle(ex + rx * 0.3, 0.28, ry * 0.62, eye_col, stroke=None)
        pt.circle(ex + rx * 0.35, 0.28, ry * 0.3, INK if not master else "#ffffff", stroke=None)
        pt.circle(ex - rx * 0.15, 0.31, ry * 0.22, "#ffffff", stroke=None)
    if master:
        pt.glow(0.14, 0.29, 0.16, L["glow"], op=0.45)
    # brows: low and determined
    pt.line([(0.01, 0.38), (0.11, 0.355)], INK, 0.034)
    pt.line([(0.175, 0.355), (0.25, 0.375)], INK, 0.03)
    pt.line([(0.27, 0.27), (0.3, 0.215), (0.27, 0.2)], SKIN_DEEP, 0.016)
    if mouth == "grin":
        pt.shape([(0.12, 0.15), (0.22, 0.15), (0.18, 0.115)], "#ffffff", sw=0.016, smooth=False)
    else:
        pt.line([(0.12, 0.145), (0.17, 0.135), (0.22, 0.15)], INK, 0.02, smooth=True)
    pt.ellipse(0.03, 0.19, 0.035, 0.02, "#ff8a8a", stroke=None, op=0.45)


def head0(L, master=False):
    pt = Part((-0.44, -0.08, 0.4, 0.78), "up")
    if master:
        pt.glow(0.0, 0.34, 0.42, L["glow"], op=0.35)
    # spikes behind the head first, so the face sits on top of them
    back = [(-0.16, 0.52), (-0.41, 0.55), (-0.24, 0.42), (-0.42, 0.36), (-0.25, 0.28), (-0.36, 0.17),
            (-0.2, 0.15), (-0.18, 0.28)]
    pt.shape(back, pt.lin([L["hair"], L["hair_dark"]], name="hairb"), smooth=False)
    face(pt, L, master)
    hair = [(0.29, 0.37), (0.3, 0.47), (0.36, 0.52), (0.25, 0.56), (0.28, 0.68), (0.12, 0.62), (0.07, 0.77),
            (-0.04, 0.64), (-0.16, 0.74), (-0.2, 0.6), (-0.34, 0.62), (-0.25, 0.5), (-0.21, 0.38),
            (-0.13, 0.43), (-0.07, 0.36), (0.0, 0.44), (0.06, 0.39), (0.13, 0.46), (0.19, 0.4), (0.24, 0.45)]
    pt.shape(hair, pt.lin([lighten(L["hair"], 0.3), L["hair"], L["hair_dark"]], name="hair"), smooth=False)
    pt.line([(0.04, 0.66), (0.08, 0.56)], L["hair_light"], 0.022, op=0.9)
    pt.line([(-0.12, 0.66), (-0.08, 0.56)], L["hair_light"], 0.022, op=0.9)
    pt.line([(0.2, 0.58), (0.17, 0.5)], L["hair_light"], 0.02, op=0.8)
    pt.line([(-0.2, 0.5), (0.1, 0.52), (0.22, 0.49)], L["hair_dark"], 0.018, op=0.5, smooth=True)
    if master:
        # winged golden circlet of the awakened knight
        pt.shape([(-0.2, 0.45), (0.27, 0.46), (0.28, 0.5), (-0.19, 0.5)], pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold"),
                 sw=0.024, smooth=False)
        pt.shape([(-0.18, 0.47), (-0.38, 0.6), (-0.33, 0.5), (-0.4, 0.48), (-0.22, 0.44)],
                 pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold"), sw=0.022, smooth=False)
        pt.shape([(0.2, 0.47), (0.25, 0.41), (0.31, 0.47), (0.25, 0.53)], pt.lin(["#cfeaff", L["gem"]], name="gem"),
                 sw=0.02, smooth=False)
    return {"head": pt}


def head1(L, master=False):
    pt = Part((-0.36, -0.08, 0.38, 0.72), "up")
    if master:
        pt.glow(0.0, 0.34, 0.42, L["glow"], op=0.35)
    # hair mass behind the face
    pt.shape([(0.22, 0.48), (0.02, 0.6), (-0.22, 0.52), (-0.3, 0.33), (-0.27, 0.12), (-0.2, 0.04), (-0.15, 0.2),
              (-0.1, 0.4)], pt.lin([L["hair_light"], L["hair"], L["hair_dark"]], name="hairb"))
    face(pt, L, master)
    # narrowed, winged lids
    pt.line([(0.02, 0.345), (0.08, 0.36), (0.13, 0.34), (0.15, 0.36)], INK, 0.03, smooth=True)
    pt.line([(0.17, 0.345), (0.23, 0.35), (0.25, 0.37)], INK, 0.026, smooth=True)
    # war paint under the eye
    for dy in (0.0, 0.035):
        pt.line([(0.04, 0.225 - dy), (0.12, 0.235 - dy)], "#d41f3a", 0.02, op=0.9)
    # side-swept bangs
    bangs = [(0.3, 0.4), (0.22, 0.54), (0.02, 0.62), (-0.2, 0.56), (-0.27, 0.4), (-0.22, 0.3), (-0.15, 0.42),
             (-0.02, 0.4), (0.06, 0.43), (0.16, 0.37), (0.22, 0.33)]
    pt.shape(bangs, pt.lin([L["hair_light"], L["hair"], L["hair_dark"]], name="hair"))
    pt.line([(-0.14, 0.5), (0.02, 0.56), (0.16, 0.5)], L["hair_light"], 0.022, op=0.8, smooth=True)
    # gold circlet with a ruby
    gold = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
    pt.line([(-0.2, 0.47), (0.04, 0.52), (0.25, 0.46)], INK, 0.05, smooth=True)
    pt.line([(-0.2, 0.47), (0.04, 0.52), (0.25, 0.46)], GOLD, 0.026, smooth=True)
    pt.shape([(0.14, 0.5), (0.18, 0.45), (0.22, 0.5), (0.18, 0.56)], pt.lin(["#ff8a9a", L["gem"], "#8e1430"], name="ruby"),
             sw=0.018, smooth=False)
    # earring
    pt.circle(-0.09, 0.19, 0.022, gold, sw=0.014)
    if master:
        # phoenix crest of flame-gold feathers above the circlet
        for i, (bx, tip) in enumerate(((-0.1, (-0.2, 0.8)), (0.02, (-0.02, 0.86)), (0.13, (0.16, 0.8)))):
            pt.shape([(bx - 0.05, 0.52), tip, (bx + 0.05, 0.53)], pt.lin(["#fff2a0", "#ffb030", "#e0401e"], name="crest"),
                     sw=0.02, smooth=False)
    return {"head": pt}


def head2(L, master=False):
    pt = Part((-0.48, -0.08, 0.44, 0.9 if master else 0.82), "up")
    if master:
        pt.glow(0.0, 0.34, 0.46, L["glow"], op=0.3)
    horn = pt.lin(["#fff4d6", "#e8cf9a", "#9a8060"], name="horn")
    if master:
        horn = pt.lin(["#e6fbff", "#8fe8ff", "#3a9ac8"], name="horn")
    # curled horns rising back from the temples (far one first)
    pt.shape([(0.1, 0.5), (0.2, 0.68), (0.2, 0.86 if master else 0.78), (0.26, 0.66), (0.18, 0.47)], horn, sw=0.026)
    pt.shape([(-0.12, 0.48), (-0.34, 0.6), (-0.44, 0.86 if master else 0.78), (-0.3, 0.7), (-0.06, 0.56)], horn, sw=0.03)
    pt.line([(-0.3, 0.62), (-0.26, 0.66)], "#9a8060", 0.016, op=0.7)
    pt.line([(-0.36, 0.68), (-0.32, 0.71)], "#9a8060", 0.016, op=0.7)
    # gorget of mail under the helm
    pt.shape([(-0.1, -0.07), (0.1, -0.07), (0.1, 0.12), (-0.1, 0.12)], "#3a2a5a", smooth=False)
    dome = [(0.17, 0.03), (0.28, 0.12), (0.32, 0.27), (0.3, 0.42), (0.22, 0.54), (0.02, 0.62), (-0.2, 0.56),
            (-0.29, 0.38), (-0.27, 0.16), (-0.17, 0.04), (0.0, 0.0)]
    pt.shape(dome, pt.lin([L["plate_light"], L["plate"], L["plate_dark"]], 0.1, 0, 0.6, 1, name="helm"))
    pt.rim([(-0.22, 0.48), (0.0, 0.58), (0.2, 0.52)], "#ffffff", 0.022, op=0.5)
    # crest ridge
    pt.line([(-0.24, 0.42), (-0.06, 0.6), (0.14, 0.56), (0.28, 0.42)], INK, 0.05, smooth=True)
    pt.line([(-0.24, 0.42), (-0.06, 0.6), (0.14, 0.56), (0.28, 0.42)], L["trim"], 0.024, smooth=True)
    # faceplate: visor slit and a breathing grille
    pt.shape([(0.02, 0.24), (0.32, 0.25), (0.31, 0.35), (0.04, 0.35)], "#140a26", sw=0.024)
    pt.glow(0.2, 0.3, 0.2 if master else 0.14, L["eye"], op=0.55 if master else 0.4)
    for ex, w in ((0.1, 0.06), (0.24, 0.045)):
        pt.shape([(ex - w, 0.285), (ex + w, 0.3), (ex + w * 0.8, 0.32), (ex - w, 0.31)], "#e8ffff", stroke=None, smooth=False)
        pt.shape([(ex - w, 0.285), (ex + w, 0.3), (ex + w * 0.8, 0.32), (ex - w, 0.31)], L["eye"], stroke=None, smooth=False,
                 op=0.6)
    pt.shape([(0.155, 0.25), (0.2, 0.25), (0.2, 0.1), (0.155, 0.1)], "#140a26", sw=0.02, smooth=False)
    pt.line([(0.2, 0.2), (0.2, 0.09)], INK, 0.02, op=0.7)
    pt.line([(0.25, 0.19), (0.25, 0.1)], INK, 0.02, op=0.7)
    pt.line([(0.15, 0.19), (0.15, 0.08)], INK, 0.02, op=0.7)
    pt.circle(-0.1, 0.27, 0.05, pt.lin([L["plate_light"], L["plate_dark"]], name="rivet"), sw=0.022)
    if master:
        gold = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gold")
        pt.shape([(-0.24, 0.36), (-0.44, 0.5), (-0.38, 0.4), (-0.46, 0.36), (-0.28, 0.3)], gold, sw=0.022, smooth=False)
        gem = pt.lin(["#e8ffff", L["gem"], "#1a7a9a"], name="gem")
        pt.shape([(0.0, 0.58), (0.06, 0.7), (0.12, 0.58), (0.06, 0.54)], gem, sw=0.02, smooth=False)
    return {"head": pt}


# ------------------------------------------------------------------ ponytail and cape
def ponytail(L, master=False):
    """A high ponytail: a full sweep of hair that narrows and curls at the end."""
    pt = Part((-0.1, -0.22, 0.66, 0.16))
    col = pt.lin([L["hair_light"], L["hair"], L["hair_dark"]], name="tail")
    pts = [(0.0, 0.08), (0.12, 0.12), (0.28, 0.11), (0.44, 0.05), (0.56, -0.04), (0.62, -0.14), (0.54, -0.12),
           (0.5, -0.18), (0.4, -0.1), (0.26, -0.09), (0.12, -0.1), (0.0, -0.07)]
    pt.shape(pts, col)
    pt.line([(0.06, 0.04), (0.22, 0.06), (0.4, 0.02), (0.52, -0.06)], L["hair_light"], 0.022, op=0.85, smooth=True)
    pt.line([(0.1, -0.04), (0.28, -0.03), (0.42, -0.07)], L["hair_dark"], 0.018, op=0.6, smooth=True)
    tie = pt.lin(["#ff8a8a", "#e8383f", "#8e1430"], name="tie") if not master else pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="tie")
    pt.shape([(-0.05, -0.08), (0.05, -0.09), (0.06, 0.09), (-0.05, 0.09)], tie, sw=0.026)
    if master:
        pt.glow(0.52, -0.08, 0.14, L["glow"], op=0.6)
    return {"hairTail": pt}


def cape2(L, master=False):
    pt = Part((-0.08, -0.44, 0.86, 0.14))
    outer = pt.lin(["#4a2a60", "#2a1838", "#140a1e"], 0, 0, 1, 0, name="cape")
    if master:
        outer = pt.lin(["#6a3fc0", "#2c1a75", "#0c0830"], 0, 0, 1, 0, name="cape")
    pts = [(-0.02, 0.08), (0.3, 0.08), (0.62, 0.06), (0.82, 0.05), (0.76, -0.06), (0.84, -0.16), (0.74, -0.24),
           (0.8, -0.36), (0.6, -0.3), (0.3, -0.2), (-0.02, -0.1)]
    pt.shape(pts, outer, smooth=False)
    pt.fillshape([(0.03, 0.06), (0.6, 0.05), (0.8, 0.04), (0.74, -0.01), (0.6, -0.03), (0.03, -0.01)], "#9b3fd0", op=0.85)
    pt.line([(0.1, -0.05), (0.4, -0.1), (0.7, -0.2)], "#7d4fd8", 0.02, op=0.6, smooth=True)
    pt.line([(0.2, 0.0), (0.5, -0.02), (0.74, -0.06)], "#000000", 0.02, op=0.35, smooth=True)
    if master:
        for x, y in ((0.78, -0.34), (0.82, -0.14), (0.8, 0.04)):
            pt.glow(x, y, 0.08, L["glow"], op=0.6)
    return {"cape": pt}


# ------------------------------------------------------------------ torso and pelvis
def torso(L, hero, master=False):
    b = L["bulk"] * (1.06 if master else 1.0)
    pt = Part((-0.26 * b, -0.08, 0.26 * b, 0.6), "up")
    S = lambda pts: [(x * b, y) for x, y in pts]
    body = S([(-0.13, -0.04), (0.12, -0.04), (0.15, 0.12), (0.19, 0.29), (0.17, 0.43), (0.07, 0.53), (-0.08, 0.53),
              (-0.17, 0.45), (-0.18, 0.26), (-0.15, 0.1)])
    if master:
        pt.glow(0.0, 0.28, 0.3 * b, L["glow"], op=0.25)
    base = L["main"] if hero != 2 else "#3a2a5a"
    pt.shape(body, pt.lin([lighten(base, 0.15), base, L["dark"]], 0, 0, 1, 0.4, name="tunic"))
    plate = pt.lin([L["plate_light"], L["plate"], L["plate_dark"]], 0.3, 0, 0.7, 1, name="plate")
    if master:
        plate = pt.lin(["#fff8d8", GOLD, GOLD_DARK] if hero != 2 else [L["plate_light"], L["plate"], L["plate_dark"]],
                       0.3, 0, 0.7, 1, name="plate")
    if hero == 0:
        chest = S([(-0.13, 0.16), (0.15, 0.14), (0.2, 0.3), (0.17, 0.44), (0.05, 0.5), (-0.1, 0.49), (-0.16, 0.38)])
        pt.shape(chest, plate)
        pt.rim(S([(-0.1, 0.46), (0.05, 0.47), (0.15, 0.41)]))
        pt.line(S([(0.02, 0.17), (0.05, 0.48)]), STEEL_DARK if not master else GOLD_DARK, 0.016, op=0.6)
        gem = pt.lin(["#cfe0ff", L["gem"], "#1a2e80"], name="gem")
        pt.shape(S([(0.08, 0.36), (0.14, 0.3), (0.08, 0.23), (0.02, 0.3)]), gem, sw=0.022, smooth=False)
        pt.line(S([(0.06, 0.32), (0.08, 0.34)]), "#ffffff", 0.016, op=0.9)
        if master:
            pt.glow(0.08 * b, 0.3, 0.12, L["glow"], op=0.6)
            pt.line(S([(-0.12, 0.2), (0.14, 0.18)]), "#ffffff", 0.016, op=0.6)
    elif hero == 1:
        chest = S([(-0.12, 0.14), (0.14, 0.13), (0.19, 0.29), (0.16, 0.42), (0.04, 0.49), (-0.1, 0.48), (-0.15, 0.36)])
        pt.shape(chest, plate)
        pt.line(S([(-0.12, 0.15), (0.14, 0.14)]), INK, 0.045)
        pt.line(S([(-0.12, 0.15), (0.14, 0.14)]), GOLD, 0.022)
        pt.line(S([(-0.08, 0.46), (0.05, 0.47), (0.15, 0.4)]), INK, 0.04, smooth=True)
        pt.line(S([(-0.08, 0.46), (0.05, 0.47), (0.15, 0.4)]), GOLD, 0.02, smooth=True)
        pt.shape(S([(-0.09, 0.47), (0.08, 0.47), (0.11, 0.54), (-0.1, 0.55)]), pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="gorget"),
                 sw=0.026)
        pt.shape(S([(0.06, 0.31), (0.11, 0.25), (0.06, 0.2), (0.01, 0.25)]), pt.lin(["#ffb0b8", L["gem"], "#7a0a20"], name="gem"),
                 sw=0.02, smooth=False)
        pt.rim(S([(-0.1, 0.42), (0.0, 0.44)]))
        if master:
            pt.glow(0.06 * b, 0.26, 0.12, L["glow"], op=0.6)
    else:
        chest = S([(-0.17, 0.12), (0.16, 0.1), (0.21, 0.28), (0.19, 0.44), (0.06, 0.54), (-0.12, 0.53), (-0.19, 0.4)])
        pt.shape(chest, plate)
        pt.line(S([(-0.15, 0.3), (0.19, 0.3)]), L["plate_dark"], 0.02, op=0.6)
        pt.line(S([(-0.14, 0.2), (0.18, 0.19)]), L["plate_dark"], 0.02, op=0.6)
        pt.rim(S([(-0.14, 0.46), (0.04, 0.51), (0.16, 0.45)]))
        pt.glow(0.07 * b, 0.37, 0.14 if not master else 0.2, L["glow"], op=0.5)
        pt.shape(S([(0.07, 0.44), (0.13, 0.37), (0.07, 0.3), (0.01, 0.37)]), pt.lin(["#e8ffff", L["gem"], "#1a7a9a"], name="gem"),
                 sw=0.022, smooth=False)
    # belt
    belt_col = LEATHER if hero == 0 else ("#5a1020" if hero == 1 else "#24124a")
    pt.shape(S([(-0.14, -0.05), (0.13, -0.05), (0.135, 0.05), (-0.145, 0.05)]), belt_col, sw=0.026, smooth=False)
    buckle = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="buckle") if hero != 2 else L["trim"]
    pt.shape(S([(0.05, -0.04), (0.13, -0.04), (0.13, 0.045), (0.05, 0.045)]), buckle, sw=0.02, smooth=False)
    if master:
        pt.line(S([(-0.16, 0.0), (0.0, 0.0)]), L["glow"], 0.016, op=0.8)
    return {"torso": pt}


def pelvis(L, hero, master=False):
    b = L["bulk"] * (1.06 if master else 1.0)
    pt = Part((-0.24 * b, -0.3, 0.24 * b, 0.12))
    S = lambda pts: [(x * b, y) for x, y in pts]
    base = L["dark"] if hero != 2 else "#2a1a44"
    pt.shape(S([(-0.15, 0.08), (0.14, 0.08), (0.16, -0.06), (-0.16, -0.06)]), base, smooth=False)
    if hero == 0:
        skirt = pt.lin([L["main"], L["dark"]], name="skirt")
        pt.shape(S([(-0.16, 0.06), (0.16, 0.06), (0.2, -0.2), (0.06, -0.18), (-0.04, -0.22), (-0.19, -0.17)]), skirt, smooth=False)
        pt.line(S([(0.04, 0.04), (0.06, -0.17)]), L["dark"], 0.018, op=0.7)
        pt.line(S([(-0.08, 0.04), (-0.1, -0.18)]), L["dark"], 0.018, op=0.7)
        trim = GOLD if master else L["light"]
        pt.line(S([(0.2, -0.19), (0.06, -0.17), (-0.04, -0.21), (-0.18, -0.16)]), trim, 0.018, op=0.9)
    elif hero == 1:
        plate = pt.lin([L["plate_light"], L["plate"], L["plate_dark"]], name="tasset")
        for x0, x1, y1 in ((-0.18, -0.02, -0.18), (-0.04, 0.12, -0.2), (0.08, 0.2, -0.17)):
            pt.shape(S([(x0, 0.06), (x1, 0.06), (x1 + 0.02, y1), ((x0 + x1) / 2, y1 - 0.05), (x0 - 0.02, y1)]), plate, sw=0.026,
                     smooth=False)
            pt.line(S([(x0 + 0.01, y1 + 0.02), ((x0 + x1) / 2, y1 - 0.025), (x1 + 0.005, y1 + 0.02)]), GOLD, 0.016)
    else:
        plate = pt.lin([L["plate_light"], L["plate"], L["plate_dark"]], name="tasset")
        if master:
            plate = pt.lin([L["plate_light"], L["plate"], "#1a0c40"], name="tasset")
        pt.shape(S([(-0.2, 0.06), (0.19, 0.06), (0.22, -0.16), (0.0, -0.22), (-0.22, -0.16)]), plate, smooth=False)
        pt.line(S([(-0.19, -0.05), (0.2, -0.05)]), L["plate_dark"], 0.018, op=0.6)
        pt.rim(S([(-0.17, 0.03), (0.15, 0.03)]), op=0.4)
    if master:
        pt.glow(0.0, -0.08, 0.16 * b, L["glow"], op=0.3)
    return {"pelvis": pt}


# ------------------------------------------------------------------ limbs
def upper_arm(L, hero, master=False):
    pt = Part((-0.16, -0.16, 0.38, 0.16))
    sleeve = L["main"] if hero == 0 else (L["dark"] if hero == 1 else "#3a2a5a")
    pt.shape(capsule(-0.02, 0.31, 0.125, 0.1, bulge=0.008), pt.lin([lighten(sleeve, 0.25), sleeve, darken(sleeve, 0.3)], name="sleeve"))
    plate = pt.lin([L["plate_light"], L["plate"], L["plate_dark"]], 0, 0, 0, 1, name="pauldron")
    if master and hero != 2:
        plate = pt.lin(["#fff8d8", GOLD, GOLD_DARK], 0, 0, 0, 1, name="pauldron")
    if hero == 0:
        pt.shape([(-0.09, 0.0), (-0.05, 0.1), (0.06, 0.11), (0.14, 0.07), (0.15, -0.04), (0.05, -0.1), (-0.06, -0.09)], plate)
        pt.line([(0.04, 0.08), (0.12, 0.04)], "#ffffff", 0.018, op=0.7)
        pt.line([(0.1, 0.08), (0.13, -0.06)], STEEL_DARK if not master else GOLD_DARK, 0.016, op=0.6)
    elif hero == 1:
        pt.shape([(-0.08, 0.0), (-0.04, 0.09), (0.05, 0.1), (0.12, 0.06), (0.12, -0.05), (0.03, -0.09), (-0.05, -0.08)], plate)
        pt.line([(0.11, 0.06), (0.11, -0.05)], GOLD, 0.02)
        pt.shape([(-0.02, 0.09), (-0.06, 0.15), (0.04, 0.1)], GOLD, sw=0.016, smooth=False)
    else:
        pt.shape([(-0.11, 0.0), (-0.07, 0.13), (0.08, 0.14), (0.17, 0.08), (0.18, -0.06), (0.06, -0.13), (-0.08, -0.11)], plate)
        pt.line([(0.1, 0.12), (0.15, -0.08)], L["plate_dark"], 0.02, op=0.6)
        pt.rim([(-0.05, 0.11), (0.08, 0.12)], op=0.5)
        pt.shape([(-0.06, 0.12), (-0.12, 0.155), (0.0, 0.13)], L["trim"], sw=0.016, smooth=False)
    if master:
        pt.line([(0.16, 0.05), (0.3, 0.04)], L["glow"], 0.014, op=0.8)
    return {"upperArm": pt}


def forearm(L, hero, master=False):
    pt = Part((-0.08, -0.1, 0.34, 0.1))
    sleeve = L["main"] if hero == 0 else (L["dark"] if hero == 1 else "#3a2a5a")
    pt.shape(capsule(-0.02, 0.27, 0.105, 0.09), pt.lin([lighten(sleeve, 0.25), sleeve, darken(sleeve, 0.3)], name="sleeve"))
    if hero == 0:
        br = pt.lin([STEEL_LIGHT, STEEL, STEEL_DARK] if not master else ["#fff8d8", GOLD, GOLD_DARK], name="bracer")
    elif hero == 1:
        br = pt.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="bracer")
    else:
        br = pt.lin([L["plate_light"], L["plate"], L["plate_dark"]], name="bracer")
    pt.shape([(0.1, 0.065), (0.29, 0.06), (0.3, -0.06), (0.1, -0.065)], br, sw=0.026)
    pt.line([(0.13, 0.045), (0.27, 0.04)], "#ffffff", 0.014, op=0.6)
    if master:
        pt.line([(0.15, 0.0), (0.26, 0.0)], L["glow"], 0.016, op=0.9)
    return {"forearm": pt}


def hand(L, hero, master=False):
    pt = Part((-0.02, -0.1, 0.17, 0.1))
    glove = L["glove"]
    if master and hero != 2:
        glove = GOLD_DARK
    g = pt.lin([lighten(glove, 0.3), glove, darken(glove, 0.3)], name="glove")
    pt.shape([(0.0, 0.055), (0.08, 0.07), (0.135, 0.04), (0.14, -0.04), (0.08, -0.07), (0.0, -0.05)], g)
    pt.line([(0.115, 0.03), (0.12, -0.03)], darken(glove, 0.45), 0.014, op=0.8)
    pt.line([(0.03, 0.05), (0.07, 0.0)], darken(glove, 0.45), 0.012, op=0.6)
    pt.rim([(0.02, 0.04), (0.08, 0.05)], op=0.4)
    return {"hand": pt}


def thigh(L, hero, master=False):
    pt = Part((-0.12, -0.12, 0.5, 0.12))
    pants = L["pants"]
    pt.shape(capsule(-0.04, 0.42, 0.165, 0.13, bulge=0.012), pt.lin([lighten(pants, 0.25), pants, L["pants_dark"]], name="pants"))
    pt.rim([(0.02, 0.075), (0.3, 0.07)], op=0.3)
    if master or hero == 2:
        plate = pt.lin([L["plate_light"], L["plate"], L["plate_dark"]], name="cuisse")
        if master and hero != 2:
            plate = pt.lin(["#fff8d8", GOLD, GOLD_DARK], name="cuisse")
        pt.shape([(0.05, 0.085), (0.33, 0.075), (0.34, -0.02), (0.06, -0.01)], plate, sw=0.026)
        if master:
            pt.line([(0.1, 0.03), (0.3, 0.03)], L["glow"], 0.014, op=0.9)
    return {"thigh": pt}


def shin(L, hero, master=False):
    pt = Part((-0.1, -0.1, 0.46, 0.11))
    pt.shape(capsule(-0.03, 0.4, 0.135, 0.105), pt.lin([lighten(L["pants"], 0.2), L["pants"], L["pants_dark"]], name="pants"))
    boot = pt.lin([lighten(L["boot"], 0.25), L["boot"], L["boot_dark"]], name="boot")
    if master and hero != 2:
        boot = pt.lin(["#fff8d8", GOLD, GOLD_DARK], name="boot")
    pt.shape([(0.14, 0.07), (0.43, 0.065), (0.43, -0.065), (0.14, -0.072), (0.12, 0.0)], boot, sw=0.03, smooth=False)
    pt.line([(0.16, 0.06), (0.16, -0.06)], darken(L["boot"], 0.4), 0.016, op=0.7)
    knee = pt.lin([L["plate_light"], L["plate"], L["plate_dark"]], name="knee")
    if hero == 0 and not master:
        knee = pt.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="knee")
    if master and hero != 2:
        knee = pt.lin(["#fff8d8", GOLD, GOLD_DARK], name="knee")
    pt.shape([(-0.06, 0.02), (0.0, 0.095), (0.08, 0.08), (0.09, -0.02), (0.02, -0.05)], knee, sw=0.026)
    pt.rim([(-0.02, 0.07), (0.05, 0.08)], op=0.6)
    if master:
        pt.line([(0.2, 0.03), (0.4, 0.03)], L["glow"], 0.014, op=0.9)
    return {"shin": pt}


def foot(L, hero, master=False):
    pt = Part((-0.12, -0.12, 0.24, 0.14))
    boot = pt.lin([lighten(L["boot"], 0.25), L["boot"], L["boot_dark"]], name="boot")
    if master and hero != 2:
        boot = pt.lin(["#fff8d8", GOLD, GOLD_DARK], name="boot")
    pts = [(-0.075, 0.1), (-0.085, -0.02), (-0.08, -0.08), (0.17, -0.08), (0.2, -0.04), (0.15, 0.0), (0.06, 0.04),
           (0.045, 0.1)]
    pt.shape(pts, boot, smooth=False)
    pt.shape([(-0.085, -0.05), (0.19, -0.05), (0.18, -0.085), (-0.08, -0.085)], darken(L["boot"], 0.5), sw=0.02, smooth=False)
    pt.rim([(-0.05, 0.08), (-0.05, 0.0)], op=0.4)
    pt.rim([(0.08, 0.02), (0.15, -0.01)], op=0.5)
    if hero == 1 or master:
        pt.line([(0.0, 0.07), (0.05, 0.06)], GOLD, 0.018)
    return {"foot": pt}


def aura(L):
    """The master's gold light behind the whole body, with faint sun rays
    (drawn first, pulsed by the animations)."""
    import math
    pt = Part((-0.95, -1.05, 0.95, 1.45))
    cx, cy = 0.0, 0.2
    for i in range(12):
        a = math.radians(i * 30 + 15)
        w = math.radians(6)
        pt.fillshape([(cx, cy), (cx + math.cos(a - w) * 0.92, cy + math.sin(a - w) * 1.22),
                      (cx + math.cos(a + w) * 0.92, cy + math.sin(a + w) * 1.22)], "#fff0a0", smooth=False, op=0.28)
    pt.glow_ellipse(0.0, 0.15, 0.8, 1.15, "#ffd860", op=0.6)
    pt.glow_ellipse(0.0, 0.2, 0.5, 0.8, L["glow"], op=0.35)
    pt.glow_ellipse(0.0, 0.25, 0.3, 0.55, "#ffffff", op=0.35)
    return {"aura": pt}


def hero_parts(hero, master=False):
    L = LOOKS[hero]
    parts = {}
    parts.update([head0, head1, head2][hero](L, master))
    parts.update(torso(L, hero, master))
    parts.update(pelvis(L, hero, master))
    parts.update(upper_arm(L, hero, master))
    parts.update(forearm(L, hero, master))
    parts.update(hand(L, hero, master))
    parts.update(thigh(L, hero, master))
    parts.update(shin(L, hero, master))
    parts.update(foot(L, hero, master))
    if hero == 1:
        parts.update(ponytail(L, master))
    if hero == 2:
        parts.update(cape2(L, master))
    if master:
        parts.update(aura(L))
    return parts
