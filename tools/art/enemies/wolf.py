"""Kind 9: the dire wolf. A big shaggy violet-grey wolf on all fours, a
spiked red collar, a pale belly, glowing yellow eyes and a snapping jaw.
About 1.3 units tall at the ears and 2.3 long nose to tail; it lunges and
bites."""
from parts import *
from rig import Rig

FUR = "#6e678f"
FUR_L = "#aaa3cc"
FUR_D = "#3a3456"
BELLY = "#c8c2de"
EYE = "#ffd23a"
MOUTH = "#8a1830"
COLLAR = "#c8323a"
IRON = "#b9c4d6"
BACKT = "#a8a2c0"


def shag(s, pts_, col=FUR_D, w=3.0):
    """Fur tufts: short strokes along a line."""
    for (x0, y0), (x1, y1) in zip(pts_[:-1], pts_[1:]):
        s.line(x0, y0, x1, y1, col, w)


def chest():
    s = new(120, 110)
    # deep chest with a ruff of fur round the neck
    s.path("M10 56 C10 30 30 14 56 12 C70 4 92 10 100 24 C112 34 114 52 106 66 C100 84 86 96 64 98 "
           "C40 100 14 86 10 56 Z", fill=ball(s, FUR, cx=0.6), stroke=INK, sw=SW)
    # spiky mane on top
    s.path("M30 22 L40 4 L48 18 L60 2 L66 18 L80 6 L82 22 L96 14 L96 30 C80 28 50 26 30 22 Z",
           fill=shade(s, FUR_D), stroke=INK, sw=4)
    # pale chest fur
    s.path("M70 60 C82 62 98 66 104 70 C100 84 88 94 72 96 L80 86 L66 88 L72 78 L60 78 Z", fill=shade(s, BELLY), stroke=INK, sw=3.5)
    shag(s, [(30, 60), (36, 66), (32, 72)])
    shag(s, [(50, 40), (56, 46), (52, 52)])
    hl(s, "M24 34 C34 22 46 18 58 18", 4)
    return s, (56, 58)


def hips():
    s = new(110, 96)
    s.path("M10 46 C8 24 28 10 54 10 C80 10 100 24 102 48 C104 70 88 86 60 88 C30 90 12 72 10 46 Z",
           fill=ball(s, FUR, cx=0.4), stroke=INK, sw=SW)
    s.path("M60 70 C74 74 90 70 98 60 C96 74 84 84 66 86 Z", fill=shade(s, BELLY), stroke=INK, sw=3)
    shag(s, [(30, 30), (38, 36), (34, 44)])
    shag(s, [(70, 28), (76, 34), (72, 40)])
    hl(s, "M22 26 C32 16 44 13 56 13", 4)
    return s, (58, 48)


def head():
    s = new(132, 96)
    # ear
    s.path("M30 30 C28 16 32 4 40 0 C48 10 52 22 50 32 Z", fill=shade(s, FUR_D), stroke=INK, sw=SW)
    s.path("M36 26 C36 18 38 10 41 6 C45 14 46 22 45 28 Z", fill="#c87a9a")
    # skull and long snout
    s.path("M14 52 C12 34 26 22 46 22 C64 22 78 30 90 34 C104 36 118 38 126 44 C130 48 128 54 122 56 "
           "C104 60 86 60 72 62 C60 70 40 74 26 68 C18 64 14 58 14 52 Z", fill=ball(s, FUR, cx=0.35), stroke=INK, sw=SW)
    # cheek ruff
    s.path("M14 52 C8 58 10 68 16 72 L22 66 L24 76 L32 70 L36 78 L42 70 C30 70 20 62 14 52 Z",
           fill=shade(s, FUR_D), stroke=INK, sw=3.5)
    # brow and eye
    s.path("M50 34 C60 30 70 32 76 38 C68 38 60 40 54 42 Z", fill=FUR_D, stroke=INK, sw=3)
    s.path("M56 42 C62 38 70 38 74 42 C70 48 62 48 56 42 Z", fill=EYE, stroke=INK, sw=2.5)
    s.circle(66, 43, 2.4, fill=INK)
    s.circle(58, 42, 9, fill=EYE, op=0.18)
    # nose and upper fangs
    s.ellipse(124, 46, 7, 6, fill=shade(s, "#2a2438"), stroke=INK, sw=3)
    s.circle(122, 44, 1.8, fill="#ffffff", op=0.7)
    s.path("M80 60 L84 70 L88 60 Z", fill="#fff6e0", stroke=INK, sw=2)
    s.path("M108 57 L111 65 L114 57 Z", fill="#fff6e0", stroke=INK, sw=2)
    # snout top highlight and lip line
    hl(s, "M72 32 C90 34 108 38 120 40", 3.5)
    s.path("M74 60 C90 58 108 58 120 56", stroke=INK, sw=2.5)
    return s, (40, 56)


def jaw():
    s = new(110, 40)
    s.path("M6 14 C20 8 50 8 76 10 C90 10 100 12 104 16 C100 24 86 30 60 32 C36 34 16 28 6 14 Z",
           fill=shade(s, FUR), stroke=INK, sw=4.5)
    s.path("M20 14 C44 12 76 12 100 14 C96 18 80 20 60 20 C40 20 26 18 20 14 Z", fill=MOUTH)
    for x in (54, 70, 88):
        s.path("M%g 14 L%g 6 L%g 14 Z" % (x, x + 3, x + 6), fill="#fff6e0", stroke=INK, sw=2)
    s.path("M30 28 C50 32 70 30 86 26", stroke=BELLY, sw=3, op=0.7)
    return s, (10, 14)


def collar():
    s = new(48, 96)
    s.path("M14 10 C22 6 30 8 34 14 L32 86 C26 92 18 92 12 86 Z", fill=shade(s, COLLAR, vertical=False), stroke=INK, sw=4)
    for y in (26, 50, 72):
        spike(s, 33, y, 0, 12, 9, IRON, sw=3)
    s.circle(23, 50, 4.5, fill=shade(s, "#ffc93c"), stroke=INK, sw=2.5)
    return s, (23, 50)


def upper_leg(length, r0, r1):
    return limb(length, r0, r1, FUR, extra=lambda s, x0, cy, x1: shag(s, [(x0 + 6, cy + 6), (x0 + 14, cy + 10)]))


def lower_leg(length, r0, r1):
    def paw(s, x0, cy, x1):
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            f(x1 - 6), f(cy + 10), f(x1 - 10), f(cy - 4), f(x1 - 4), f(cy - 24), f(x1 + 8), f(cy - 26),
            f(x1 + 16), f(cy - 28), f(x1 + 18), f(cy - 16), f(x1 + 16), f(cy - 4),
            f(x1 + 14), f(cy + 10), f(x1 + 4), f(cy + 14), f(x1 - 6), f(cy + 10)),
            fill=shade(s, FUR_D, vertical=False), stroke=INK, sw=4)
        for k in (-22, -14):
            s.path("M%s %s L%s %s" % (f(x1 + 14), f(cy + k), f(x1 + 20), f(cy + k - 3)), stroke="#fff6e0", sw=2.5)
    return limb(length, r0, r1, FUR, extra=paw, end_pad=18, w_pad=16)


def tail():
    s = new(120, 60)
    s.path("M8 30 C20 18 44 12 70 14 C90 14 108 20 116 30 C104 34 100 42 88 40 C80 48 66 44 60 48 "
           "C50 44 36 46 26 40 C18 38 10 36 8 30 Z", fill=shade(s, FUR), stroke=INK, sw=SW)
    s.path("M90 22 C100 24 108 26 112 30", stroke=FUR_L, sw=3, op=0.8)
    shag(s, [(40, 30), (50, 34), (60, 30)])
    return s, (10, 30)


def build():
    rig = Rig("Enemies/9", "Enemy/Wolf")
    rig.bone("root")
    rig.bone("body", "root", y=0.86, rot=5)
    rig.bone("chest", "body", x=0.32, length=0.3)
    rig.bone("pelvis", "body", x=-0.36, length=0.3)
    rig.bone("neck", "chest", x=0.32, y=0.14, rot=30, length=0.2)
    rig.bone("head", "neck", x=0.18, rot=-34, length=0.7)
    rig.bone("jaw", "head", x=0.16, y=-0.05, rot=2, length=0.6)
    rig.bone("mouth", "head", x=0.86, y=-0.08)
    rig.bone("tail", "pelvis", x=-0.42, y=0.18, rot=160, length=0.8)
    # legs: front legs hang from the chest, back legs from the hips with the
    # hock bending backwards
    rig.bone("frontB", "chest", x=0.12, y=-0.18, rot=-96, length=0.36)
    rig.bone("frontB2", "frontB", x=0.36, rot=6, length=0.34)
    rig.bone("frontF", "chest", x=0.04, y=-0.22, rot=-84, length=0.36)
    rig.bone("frontF2", "frontF", x=0.36, rot=-4, length=0.34)
    rig.bone("backB", "pelvis", x=-0.02, y=-0.16, rot=-64, length=0.38)
    rig.bone("backB2", "backB", x=0.38, rot=-46, length=0.36)
    rig.bone("backF", "pelvis", x=-0.1, y=-0.2, rot=-74, length=0.38)
    rig.bone("backF2", "backF", x=0.38, rot=-30, length=0.36)

    up, lo = upper_leg(30, 13, 9), lower_leg(28, 8, 7)
    bup, blo = upper_leg(32, 17, 10), lower_leg(30, 8, 7)

    def legs(names, u, l, color=None):
        rig.part(names[0], names[0], u[0], u[1], color=color, pic="upperleg" if u is up else "thigh")
        rig.part(names[1], names[1], l[0], l[1], color=color, pic="lowerleg" if l is lo else "hock")

    tv, ta = tail()
    rig.part("tail", "tail", tv, ta, color=BACKT)
    legs(("backB", "backB2"), bup, blo, BACKT)
    legs(("frontB", "frontB2"), up, lo, BACKT)
    hv, ha = hips()
    rig.part("hips", "pelvis", hv, ha, at=(0.06, -0.02))
    legs(("backF", "backF2"), bup, blo)
    cv, ca = chest()
    rig.part("chest", "chest", cv, ca, at=(0.04, 0))
    jv, ja = jaw()
    rig.part("jaw", "jaw", jv, ja, scale=0.84)
    headv, heada = head()
    rig.part("head", "head", headv, heada)
    kv, ka = collar()
    rig.part("collar", "neck", kv, ka, rot=-16, at=(0.02, -0.02), scale=0.66)
    legs(("frontF", "frontF2"), up, lo)

    # stand: breathing, ears and tail alive, a low growl in the jaw
    a = rig.anim("stand", 1.4)
    a.move("body", [(0, 0, 0), (0.7, 0, -0.02), (1.4, 0, 0)])
    a.rot("chest", [(0, 0), (0.7, -2), (1.4, 0)])
    a.rot("neck", [(0, 0), (0.7, -5), (1.4, 0)])
    a.rot("head", [(0, 0), (0.35, 4), (0.7, 2), (1.05, 5), (1.4, 0)])
    a.rot("jaw", [(0, 0), (0.3, -6), (0.5, 0), (0.8, -5), (1.0, 0), (1.4, 0)])
    a.wave("tail", 10, base=0, cycles=2)
    for leg in ("frontB", "frontF"):
        a.rot(leg, [(0, 0), (0.7, 2), (1.4, 0)])
    for leg in ("backB", "backF"):
        a.rot(leg, [(0, 0), (0.7, -3), (1.4, 0)])
        a.rot(leg + "2", [(0, 0), (0.7, 4), (1.4, 0)])

    # walk: a trot, diagonal legs moving together
    d = 0.6
    a = rig.anim("walk", d)
    h = d / 2
    for leg, sign in (("frontF", 1), ("backB", 1), ("frontB", -1), ("backF", -1)):
        sw_ = 28 * sign
        a.rot(leg, [(0, sw_), (h, -sw_), (d, sw_)])
        knee = -40 if leg.startswith("front") else 30
        if sign > 0:
            a.rot(leg + "2", [(0, 0), (h, 0, "OutQuad"), (h * 1.5, knee, "InQuad"), (d, 0)])
        else:
            a.rot(leg + "2", [(0, 0, "OutQuad"), (h * 0.5, knee, "InQuad"), (h, 0), (d, 0)])
    a.move("body", [(0, 0, -0.02, "OutSine"), (h / 2, 0, 0.04, "InSine"), (h, 0, -0.02, "OutSine"), (h * 1.5, 0, 0.04, "InSine"), (d, 0, -0.02)])
    a.rot("body", [(0, 0), (h / 2, 2), (h, 0), (h * 1.5, 2), (d, 0)])
    a.rot("neck", [(0, -4), (h / 2, 2), (h, -4), (h * 1.5, 2), (d, -4)])
    a.wave("tail", 8, base=-6, cycles=2)

    # attack1: crouch, spring forward, a snapping bite at full stretch
    a = rig.anim("attack1", 0.9)
    a.move("root", [(0, 0, 0), (0.3, -0.16, 0), (0.34, -0.16, 0, "OutQuad"), (0.46, 0.46, 0.08, "InOutQuad"),
                    (0.62, 0.42, 0), (0.9, 0, 0)])
    a.move("body", [(0, 0, 0), (0.3, 0, -0.14), (0.34, 0, -0.14, "OutQuad"), (0.46, 0, 0.06), (0.62, 0, 0), (0.9, 0, 0)])
    a.rot("body", [(0, 0), (0.3, 6), (0.34, 6, "OutQuad"), (0.46, -6), (0.62, -2), (0.9, 0)])
    a.rot("neck", [(0, 0), (0.3, 14), (0.34, 14, "OutQuad"), (0.46, -24), (0.62, -16), (0.9, 0)])
    a.rot("head", [(0, 0), (0.3, 8), (0.4, 16, "OutQuad"), (0.46, -4), (0.62, 0), (0.9, 0)])
    a.rot("jaw", [(0, 0), (0.3, -6), (0.4, -38, "InQuad"), (0.46, -2, "OutQuad"), (0.62, -6), (0.9, 0)])
    a.rot("frontF", [(0, 0), (0.3, -20), (0.34, -20, "OutQuad"), (0.46, 56), (0.62, 20), (0.9, 0)])
    a.rot("frontF2", [(0, 0), (0.3, 20), (0.46, -30), (0.62, 0), (0.9, 0)])
    a.rot("frontB", [(0, 0), (0.3, -16), (0.34, -16, "OutQuad"), (0.46, 46), (0.62, 14), (0.9, 0)])
    a.rot("frontB2", [(0, 0), (0.3, 16), (0.46, -24), (0.62, 0), (0.9, 0)])
    a.rot("backF", [(0, 0), (0.3, 24), (0.34, 24, "OutQuad"), (0.46, -30), (0.62, -10), (0.9, 0)])
    a.rot("backF2", [(0, 0), (0.3, -20), (0.46, 20), (0.62, 0), (0.9, 0)])
    a.rot("backB", [(0, 0), (0.3, 20), (0.34, 20, "OutQuad"), (0.46, -36), (0.62, -12), (0.9, 0)])
    a.rot("backB2", [(0, 0), (0.3, -16), (0.46, 24), (0.62, 0), (0.9, 0)])
    a.rot("tail", [(0, 0), (0.3, -20), (0.46, 20), (0.9, 0)])
    a.event(0.45)

    # dead: legs give way, the wolf slumps onto its side and fades
    a = rig.anim("dead", 1.3)
    a.move("root", [(0, 0, 0), (0.1, -0.1, 0.06, "InQuad"), (0.5, -0.2, -0.3, "OutBounce"), (0.8, -0.2, -0.3)])
    a.rot("root", [(0, 0), (0.1, 8), (0.5, 14, "OutBounce"), (0.8, 12)])
    a.rot("neck", [(0, 0), (0.12, 20), (0.5, -30, "OutBounce"), (0.8, -34)])
    a.rot("head", [(0, 0), (0.5, -12), (0.8, -14)])
    a.rot("jaw", [(0, 0), (0.12, -30), (0.5, -14)])
    for leg, k in (("frontF", 60), ("frontB", 40), ("backF", -50), ("backB", -30)):
        a.rot(leg, [(0, 0), (0.5, k, "OutQuad"), (0.8, k * 1.1)])
        a.rot(leg + "2", [(0, 0), (0.5, -k * 0.5), (0.8, -k * 0.6)])
    a.rot("tail", [(0, 0), (0.5, -40), (0.8, -50)])
    a.fade_all(0.75, 1.3)
    return rig
