"""Boss 16: the bone dragon. A dragon's skeleton risen on violet soul-fire:
a horned skull with burning eye sockets, a long vertebra neck, a ribcage
with a ghostly heart-flame inside, tattered purple wings and a bony tail.
About 5 units tall at the head and 7 long. The origin is under its chest.

attack1  a raking claw swipe with the near foreleg, then a bite (two hit
         moments).
skill1   rears up and breathes soul-fire down in front of it: the first hit
         moment starts the breath, the later ones are its burning ticks."""
from parts import *
from rig import Rig

BONE = "#efe6d0"
BONE_D = "#a89878"
SOUL = "#b07cff"
SOUL_L = "#e6d4ff"
MEMB = "#5a2f8a"
MEMB_D = "#2e1450"
BACKT = "#a8a0b8"
SWB = 6.0


def bone_seg(length, r0, r1, knob=True, more=None, end_pad=0, w_pad=6):
    def x(s, x0, cy, x1):
        if knob:
            for xx, r in ((x0, r0), (x1, r1)):
                s.circle(xx, cy - r * 0.5, r * 0.72, fill=BONE, stroke=INK, sw=4)
                s.circle(xx, cy + r * 0.5, r * 0.72, fill=BONE, stroke=INK, sw=4)
            s.path(capsule_d(x0, cy, r0 * 0.55, x1, cy, r1 * 0.55), fill=shade(s, BONE))
        s.line(x0 + 4, cy - r0 * 0.2, x1 - 4, cy - r1 * 0.2, RIM, 3, op=0.7)
        if more:
            more(s, x0, cy, x1)
    return limb(length, r0 * 0.55, r1 * 0.55, BONE, sw=5, extra=x, end_pad=end_pad, w_pad=w_pad)


def vertebra(length, r):
    """One neck or tail vertebra with a spine fin on top."""
    def x(s, x0, cy, x1):
        s.poly([(x0 + length * 0.2, cy - r * 0.8), (x0 + length * 0.45, cy - r * 2.1), (x0 + length * 0.7, cy - r * 0.8)],
               fill=shade(s, BONE_D), stroke=INK, sw=4)
        s.circle(x0, cy, r * 0.9, fill=shade(s, BONE), stroke=INK, sw=4)
        s.line(x0 + 3, cy - r * 0.3, x1 - 3, cy - r * 0.3, RIM, 2.5, op=0.7)
    return limb(length, r, r * 0.85, BONE, sw=5, extra=x, w_pad=r * 1.4)


def skull():
    s = new(250, 150)
    # horns sweeping back
    s.path("M70 50 C50 36 22 30 2 36 C22 22 56 18 84 34 Z", fill=shade(s, BONE_D), stroke=INK, sw=SWB)
    s.path("M80 40 C70 20 52 6 30 4 C56 0 84 12 98 34 Z", fill=shade(s, BONE), stroke=INK, sw=SWB)
    # cranium and long snout
    s.path("M40 80 C36 54 60 36 96 36 C130 36 170 44 206 56 C228 62 244 72 246 86 C246 96 236 100 222 100 "
           "L120 104 C90 110 56 106 44 96 Z", fill=ball(s, BONE, cx=0.35), stroke=INK, sw=SWB)
    # brow ridge and the burning eye socket
    s.path("M96 50 C112 42 134 44 146 54 C136 58 118 62 102 64 Z", fill=shade(s, BONE_D), stroke=INK, sw=4)
    s.path("M104 62 C114 54 134 56 140 66 C136 78 116 80 106 74 Z", fill="#1a0f2a", stroke=INK, sw=4)
    glow_eye(s, 122, 67, 7, SOUL)
    # nostril and cheek hollow
    s.path("M222 70 C228 66 236 68 236 74 C230 78 224 76 222 70 Z", fill="#1a0f2a")
    s.path("M64 84 C74 92 90 96 104 94", stroke=BONE_D, sw=4)
    s.path("M150 60 C160 68 162 82 156 94", stroke=BONE_D, sw=3.5, op=0.7)
    # upper teeth
    for x in range(130, 236, 14):
        s.poly([(x, 100), (x + 5, 114), (x + 10, 100)], fill="#fffbe8", stroke=INK, sw=2.5)
    hl(s, "M60 54 C76 42 96 38 118 38", 5)
    return s, (70, 80)


def jaw():
    s = new(210, 64)
    s.path("M6 18 C40 10 120 14 200 22 C206 30 200 40 188 44 C140 52 80 56 40 50 C20 46 8 34 6 18 Z",
           fill=shade(s, BONE), stroke=INK, sw=SWB)
    for x in range(96, 196, 14):
        s.poly([(x, 24), (x + 5, 10), (x + 10, 24)], fill="#fffbe8", stroke=INK, sw=2.5)
    s.path("M30 40 C70 46 120 46 170 40", stroke=BONE_D, sw=3.5)
    return s, (12, 22)


def ribcage():
    s = new(270, 190)
    # spine along the top
    s.path("M10 50 C70 30 170 26 262 42", stroke=INK, sw=22)
    s.path("M10 50 C70 30 170 26 262 42", stroke=BONE, sw=13)
    for x in range(26, 262, 26):
        y = 44 - 12 * math.sin(math.pi * x / 270)
        s.poly([(x - 8, y - 4), (x - 2, y - 26), (x + 6, y - 4)], fill=shade(s, BONE_D), stroke=INK, sw=3.5)
    # the soul-flame heart glowing inside
    s.circle(170, 104, 52, fill=SOUL, op=0.16)
    s.circle(170, 104, 32, fill=SOUL, op=0.3)
    s.path("M170 76 C186 92 192 110 180 124 C174 132 162 132 158 122 C150 110 160 96 170 76 Z",
           fill=s.lin([SOUL_L, SOUL, MEMB], 0, 0, 0, 1), stroke=INK, sw=3)
    # ribs curving down and forward
    for i, x in enumerate(range(60, 250, 30)):
        top = 40 - 10 * math.sin(math.pi * x / 270)
        d = "M%g %g C%g %g %g %g %g %g" % (x, top, x + 30, top + 40, x + 24, top + 110, x - 4, top + 130 - i * 6)
        s.path(d, stroke=INK, sw=15)
        s.path(d, stroke=BONE, sw=8)
    # breastbone
    s.path("M120 170 C170 176 220 160 250 130", stroke=INK, sw=16)
    s.path("M120 170 C170 176 220 160 250 130", stroke=BONE, sw=8)
    return s, (150, 60)


def pelvis():
    s = new(170, 130)
    s.path("M20 40 C60 20 120 20 160 36", stroke=INK, sw=20)
    s.path("M20 40 C60 20 120 20 160 36", stroke=BONE, sw=11)
    s.path("M50 40 C40 60 46 90 70 100 C96 110 120 96 124 70 C126 50 112 38 90 36 Z", fill=shade(s, BONE), stroke=INK, sw=SWB)
    s.circle(86, 70, 14, fill="#1a0f2a", stroke=INK, sw=3)
    s.circle(86, 70, 7, fill=SOUL, op=0.6)
    return s, (90, 44)


def wing():
    """Wing arm with its torn membrane; anchor at the shoulder, the arm
    along +x and the membrane towards the picture's top (the side that
    hangs down when the arm is raised back over the body)."""
    s = new(330, 260)
    s.g(transform="translate(0 260) scale(1 -1)")
    # membrane: dark, torn at the trailing edge
    s.path("M14 30 C120 10 230 6 320 20 L300 80 L262 70 L250 140 L208 118 L196 200 L150 160 L124 236 L92 180 "
           "L60 220 L44 150 L14 160 Z", fill=s.lin([MEMB, MEMB_D], 0, 0, 0, 1), stroke=INK, sw=SWB, op=0.92)
    for x, y in ((120, 90), (200, 70), (80, 130)):
        s.circle(x, y, 10, fill=SOUL, op=0.2)
    # finger bones through the membrane
    for tx, ty in ((262, 70), (208, 118), (150, 160), (92, 180)):
        s.path("M150 28 L%g %g" % (tx, ty), stroke=INK, sw=10)
        s.path("M150 28 L%g %g" % (tx, ty), stroke=BONE, sw=4.5)
    # the arm bone along the leading edge and its claw
    s.path("M14 30 C120 12 230 8 320 20", stroke=INK, sw=18)
    s.path("M14 30 C120 12 230 8 320 20", stroke=BONE, sw=10)
    s.circle(150, 26, 11, fill=BONE, stroke=INK, sw=4)
    s.poly([(316, 12), (330, 4), (324, 24)], fill=BONE, stroke=INK, sw=3)
    s.add("</g>")
    return s, (14, 230)


def foot(length, r0, r1):
    def more(s, x0, cy, x1):
        for k, dy in ((0, -22), (1, -12), (2, -2)):
            s.path("M%s %s C%s %s %s %s" % (f(x1), f(cy), f(x1 + 10), f(cy + dy - 6), f(x1 + 22), f(cy + dy - 14)), stroke=INK, sw=10)
            s.path("M%s %s C%s %s %s %s" % (f(x1), f(cy), f(x1 + 10), f(cy + dy - 6), f(x1 + 22), f(cy + dy - 14)), stroke=BONE, sw=4)
        s.circle(x1, cy, 10, fill=shade(s, BONE), stroke=INK, sw=4)
    return bone_seg(length, r0, r1, end_pad=30, w_pad=24, more=more)


def breath():
    """Soul-fire pouring from the mouth, along +x."""
    s = new(420, 180)
    s.path("M10 90 C80 60 200 20 410 30 C380 70 380 110 410 150 C200 160 80 120 10 90 Z", fill=SOUL, op=0.28)
    s.path("M10 90 C80 70 200 44 380 50 C356 76 356 104 380 130 C200 136 80 110 10 90 Z", fill=SOUL, op=0.5)
    s.path("M10 90 C70 80 160 66 300 70 C284 84 284 96 300 110 C160 114 70 100 10 90 Z", fill=SOUL_L, op=0.8)
    for x, y, r in ((120, 70, 10), (220, 60, 12), (300, 120, 9), (180, 116, 8)):
        s.circle(x, y, r, fill="#ffffff", op=0.6)
    return s, (10, 90)


def build():
    rig = Rig("Enemies/16", "Enemy/BoneDragon")
    rig.bone("root")
    rig.bone("body", "root", x=-0.6, y=1.94, rot=6, length=1.0)
    rig.bone("pelvis", "body", x=-1.5, y=-0.1, rot=-6)
    rig.bone("neck1", "body", x=0.9, y=0.1, rot=46, length=0.62)
    rig.bone("neck2", "neck1", x=0.62, rot=8, length=0.62)
    rig.bone("neck3", "neck2", x=0.62, rot=6, length=0.62)
    rig.bone("head", "neck3", x=0.56, rot=-76, length=1.6)
    rig.bone("jaw", "head", x=-0.1, y=-0.14, rot=-4, length=1.6)
    rig.bone("mouth", "head", x=1.5, y=-0.24)
    for i, rot in ((1, 176), (2, 8), (3, 10), (4, 8)):
        rig.bone("tail%d" % i, "pelvis" if i == 1 else "tail%d" % (i - 1), x=-0.5 if i == 1 else 0.62, y=0.3 if i == 1 else 0,
                 rot=rot, length=0.62)
    rig.bone("wingB", "body", x=0.6, y=0.6, rot=140, length=2.4)
    rig.bone("wingF", "body", x=0.4, y=0.5, rot=150, length=2.4)
    for side, dx in (("B", 0.14), ("F", 0.0)):
        rig.bone("arm" + side, "body", x=0.6 + dx, y=-0.5, rot=-110, length=0.9)
        rig.bone("forearm" + side, "arm" + side, x=0.9, rot=40, length=0.8)
        rig.bone("thigh" + side, "pelvis", x=0.1 + dx, y=-0.3, rot=-60, length=0.9)
        rig.bone("shin" + side, "thigh" + side, x=0.9, rot=-60, length=0.9)
    rig.bone("claw", "forearmF", x=0.84)

    wing_pic = wing()
    up, lo = bone_seg(72, 22, 18), foot(64, 18, 15)
    th, sh = bone_seg(72, 26, 20), foot(70, 18, 15)
    neck_pic = vertebra(48, 18)
    tv = [vertebra(48, 18), vertebra(48, 15), vertebra(48, 12), vertebra(48, 10)]

    # far side
    rig.part("wingB", "wingB", wing_pic[0], wing_pic[1], color=BACKT, pic="wing", scale=0.88)
    for part, pic, v in (("thighB", "thigh", th), ("shinB", "shin", sh), ("armB", "arm", up), ("forearmB", "forearm", lo)):
        rig.part(part, part, v[0], v[1], color=BACKT, pic=pic)
    for i in range(4, 0, -1):
        rig.part("tail%d" % i, "tail%d" % i, tv[i - 1][0], tv[i - 1][1], pic="tail%d" % i)
    pv, pa = pelvis()
    rig.part("pelvis", "pelvis", pv, pa)
    rv, ra = ribcage()
    rig.part("body", "body", rv, ra)
    for i in (1, 2, 3):
        rig.part("neck%d" % i, "neck%d" % i, neck_pic[0], neck_pic[1], pic="neck")
    jv, ja = jaw()
    rig.part("jaw", "jaw", jv, ja, scale=0.78)
    bv, ba = breath()
    rig.part("breath", "mouth", bv, ba, scale=0.84)
    rig.slot_index["breath"].pop("attachment")
    kv, ka = skull()
    rig.part("head", "head", kv, ka, scale=0.78)
    for part, pic, v in (("thighF", "thigh", th), ("shinF", "shin", sh), ("armF", "arm", up), ("forearmF", "forearm", lo)):
        rig.part(part, part, v[0], v[1], pic=pic)
    rig.part("wingF", "wingF", wing_pic[0], wing_pic[1], pic="wing", scale=0.88)

    neck = ["neck1", "neck2", "neck3"]
    tail = ["tail1", "tail2", "tail3", "tail4"]

    def alive(a, amp=1.0, cycles=1):
        for i, t in enumerate(tail):
            a.wave(t, 5 * amp, phase=i * 0.08, cycles=cycles)
        a.wave("wingF", 4 * amp, phase=0.1, cycles=cycles)
        a.wave("wingB", 4 * amp, phase=0.15, cycles=cycles)

    a = rig.anim("stand", 2.0)
    a.move("body", [(0, 0, 0), (1.0, 0, -0.06), (2.0, 0, 0)])
    for i, n in enumerate(neck):
        a.rot(n, [(0, 0), (1.0, -3 + i), (2.0, 0)])
    a.rot("head", [(0, 0), (1.0, 6), (2.0, 0)])
    a.rot("jaw", [(0, 0), (0.8, -10), (1.2, -10), (1.6, 0), (2.0, 0)])
    alive(a)

    d = 1.3
    a = rig.anim("walk", d)
    h = d / 2
    for leg, sgn in (("armF", 1), ("thighB", 1), ("armB", -1), ("thighF", -1)):
        a.rot(leg, [(0, 20 * sgn), (h, -20 * sgn), (d, 20 * sgn)])
        low = "forearm" + leg[-1] if leg.startswith("arm") else "shin" + leg[-1]
        bend = 30 if leg.startswith("arm") else -30
        if sgn > 0:
            a.rot(low, [(0, 0), (h, 0, "OutQuad"), (h * 1.5, bend, "InQuad"), (d, 0)])
        else:
            a.rot(low, [(0, 0, "OutQuad"), (h * 0.5, bend, "InQuad"), (h, 0), (d, 0)])
    a.move("body", [(0, 0, -0.04), (h / 2, 0, 0.06), (h, 0, -0.04), (h * 1.5, 0, 0.06), (d, 0, -0.04)])
    for n in neck:
        a.rot(n, [(0, 0), (h / 2, -3), (h, 0), (h * 1.5, -3), (d, 0)])
    a.rot("head", [(0, 0), (h / 2, 4), (h, 0), (h * 1.5, 4), (d, 0)])
    alive(a, 1.4, cycles=1)

    # attack1: a raking swipe of the near claw, then a snapping bite
    a = rig.anim("attack1", 1.5)
    a.rot("body", [(0, 0), (0.4, 10), (0.55, -4, "OutQuad"), (0.75, 0), (0.9, -8, "OutQuad"), (1.1, -6), (1.5, 0)])
    a.rot("armF", [(0, 0), (0.4, 110), (0.46, 112, "OutQuad"), (0.55, 60, "OutQuad"), (0.66, 20), (0.8, 0), (1.5, 0)])
    a.rot("forearmF", [(0, 0), (0.4, 40), (0.46, 40, "OutQuad"), (0.55, -40, "OutQuad"), (0.66, -20), (0.8, -10), (1.5, 0)])
    for i, n in enumerate(neck):
        a.rot(n, [(0, 0), (0.55, 8), (0.78, 14), (0.9, -14 - i * 4, "OutQuad"), (1.1, -12), (1.5, 0)])
    a.rot("head", [(0, 0), (0.78, 10), (0.9, 20, "OutQuad"), (1.1, 16), (1.5, 0)])
    a.rot("jaw", [(0, 0), (0.6, 0), (0.8, -36), (0.9, -2, "OutQuad"), (1.1, -4), (1.5, 0)])
    a.move("root", [(0, 0, 0), (0.4, -0.2, 0), (0.55, 0.3, 0), (0.9, 0.6, 0, "OutQuad"), (1.1, 0.56, 0), (1.5, 0, 0)])
    alive(a, 1.2)
    a.event(0.55)
    a.event(0.9)

    # skill1: rear up, draw the head back, then pour soul-fire forward and
    # down; the breath burns three more times while it pours
    a = rig.anim("skill1", 2.4)
    a.rot("body", [(0, 0), (0.6, 16), (0.8, 12, "OutQuad"), (1.8, 10), (2.4, 0)])
    for i, n in enumerate(neck):
        a.rot(n, [(0, 0), (0.6, 20 + i * 6), (0.8, -16 - i * 6, "OutQuad"), (1.8, -14 - i * 6), (2.4, 0)])
    a.rot("head", [(0, 0), (0.6, 30), (0.8, 26, "OutQuad"), (1.2, 20), (1.5, 28), (1.8, 22), (2.4, 0)])
    a.rot("jaw", [(0, 0), (0.6, -10), (0.8, -40, "OutQuad"), (1.8, -38), (2.1, 0), (2.4, 0)])
    a.rot("armF", [(0, 0), (0.6, 40), (1.8, 40), (2.4, 0)])
    a.rot("armB", [(0, 0), (0.6, 30), (1.8, 30), (2.4, 0)])
    a.rot("forearmF", [(0, 0), (0.6, 30), (1.8, 30), (2.4, 0)])
    a.rot("wingF", [(0, 0), (0.6, -30), (0.8, 10, "OutQuad"), (1.8, 8), (2.4, 0)])
    a.rot("wingB", [(0, 0), (0.6, -34), (0.8, 8, "OutQuad"), (1.8, 6), (2.4, 0)])
    a.show("breath", [(0, None), (0.8, "breath"), (1.85, None)])
    a.scale("mouth", [(0.8, 0.2, 0.5, "OutQuad"), (1.0, 1, 1.2), (1.2, 0.92, 1.3), (1.4, 1.02, 1.15), (1.6, 0.95, 1.3),
                      (1.85, 1.04, 1.0)])
    a.color("breath", [(0.8, "#ffffffff"), (1.6, "#ffffffff"), (1.85, "#ffffff00")])
    for t in (0.8, 1.1, 1.4, 1.7):
        a.event(t)

    # dead: the bones fold up and drop, the neck and head crash down
    a = rig.anim("dead", 2.0)
    a.move("body", [(0, 0, 0), (0.2, 0, 0.1), (0.8, 0, -1.5, "OutBounce"), (1.1, 0, -1.5)])
    a.rot("body", [(0, 0), (0.2, 6), (0.8, -4), (1.1, -4)])
    for i, n in enumerate(neck):
        a.rot(n, [(0, 0), (0.2, 10), (0.9, -24 - i * 6, "OutBounce"), (1.2, -26 - i * 6)])
    a.rot("head", [(0, 0), (0.9, 20), (1.2, 24)])
    a.rot("jaw", [(0, 0), (0.3, -30), (0.9, -10)])
    for leg, k in (("armF", 50), ("armB", 40), ("thighF", -40), ("thighB", -30)):
        a.rot(leg, [(0, 0), (0.8, k, "OutQuad"), (1.1, k * 1.1)])
    for leg, k in (("forearmF", -60), ("forearmB", -50), ("shinF", 60), ("shinB", 50)):
        a.rot(leg, [(0, 0), (0.8, k), (1.1, k)])
    a.rot("wingF", [(0, 0), (0.8, 30), (1.1, 34)])
    a.rot("wingB", [(0, 0), (0.8, 24), (1.1, 28)])
    for i, t in enumerate(tail):
        a.rot(t, [(0, 0), (0.8, -8 - i * 2), (1.1, -10 - i * 2)])
    a.fade_all(1.3, 2.0)
    return rig
