"""Kind 4: the rune golem. A hulking brute of blue-grey stone with moss on
its shoulders, cyan runes glowing in the cracks, a small head sunk between
huge shoulders and long arms ending in boulder fists. About 2.5 units tall.
Its attack raises both fists overhead and pounds the ground in front of it
(the ground-shock effect is laid at the impact)."""
from parts import *
import humanoid as hu
from rig import Rig

STONE = "#7f8aa0"
STONE_L = "#b4bdd0"
STONE_D = "#4a5266"
MOSS = "#6fae4a"
RUNE = "#5ff0ff"

SWG = 6.0  # a bigger figure gets a slightly bolder line


def rune(s, pts_, w=4):
    s.pline(pts_, RUNE, w * 2.6, op=0.25)
    s.pline(pts_, RUNE, w)
    s.pline(pts_, "#ffffff", w * 0.35, op=0.8)


def rock_d(cx, cy, rx, ry, n=9, jag=0.12, seed=0.0):
    """A lumpy rock outline: an ellipse with flattened facets."""
    import math
    pts_ = []
    for i in range(n):
        a = 2 * math.pi * i / n + seed
        k = 1 - jag * (0.5 + 0.5 * math.sin(i * 2.3 + seed * 5))
        pts_.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_d(pts_, k=0.12)


def head():
    s = new(92, 80)
    # a squared stone block with a jutting brow
    s.path("M14 30 C14 16 26 8 44 8 C64 8 80 14 84 28 L86 56 C86 68 76 74 62 74 L30 74 C18 74 12 66 12 56 Z",
           fill=shade(s, STONE_L, light=0.25, dark=0.35), stroke=INK, sw=SWG)
    s.path("M40 26 C56 20 76 22 90 30 L86 40 C72 34 56 34 42 36 Z", fill=shade(s, STONE_D), stroke=INK, sw=4)
    # glowing eye
    s.path("M56 46 C64 42 76 42 82 46 C76 51 64 51 56 46 Z", fill="#10202a", stroke=INK, sw=3)
    s.ellipse(70, 46, 18, 9, fill=RUNE, op=0.22)
    s.ellipse(70, 46, 9, 3.5, fill=RUNE)
    s.ellipse(70, 46, 4.5, 1.6, fill="#ffffff")
    # mouth crack, cheek crack, moss tuft on top
    s.pline([(60, 62), (68, 66), (78, 62)], INK, 3)
    s.pline([(26, 40), (32, 48), (28, 56)], STONE_D, 3)
    s.path("M18 22 C22 8 40 2 56 8 C48 12 40 12 34 20 C28 18 22 20 18 22 Z", fill=shade(s, MOSS), stroke=INK, sw=3.5)
    hl(s, "M22 30 C24 20 32 14 42 12", 3.5)
    return s, (44, 72)


def torso():
    s = new(170, 150)
    # wedge of stone: huge shoulders, narrow waist
    s.path("M14 44 C12 22 36 6 70 4 C110 2 150 12 160 36 C166 52 156 70 140 84 C124 98 112 112 108 128 "
           "L52 130 C48 112 36 98 26 84 C16 72 14 58 14 44 Z", fill=ball(s, STONE, cx=0.5, cy=0.25), stroke=INK, sw=SWG)
    # the lit top facet of the shoulders
    s.path("M24 36 C34 18 70 10 104 10 C130 12 148 22 152 34 C120 28 70 28 24 36 Z", fill=STONE_L, op=0.55)
    # chest plates and cracks
    s.path("M60 52 C80 46 110 46 130 54", stroke=STONE_D, sw=4, op=0.7)
    s.path("M66 90 C80 96 96 96 110 90", stroke=STONE_D, sw=4, op=0.6)
    s.pline([(40, 60), (50, 72), (44, 84)], STONE_D, 3.5)
    # runes down the chest
    rune(s, [(104, 58), (114, 72), (104, 84), (114, 100)])
    rune(s, [(124, 64), (134, 74)], w=3)
    rune(s, [(86, 62), (80, 70)], w=3)
    # moss over the shoulders
    s.path("M28 26 C44 6 96 0 130 8 C120 16 108 16 100 22 C90 16 74 18 68 26 C56 22 40 24 28 26 Z",
           fill=shade(s, MOSS), stroke=INK, sw=4)
    for x, y in ((62, 28), (86, 24), (108, 20)):
        s.path("M%g %g l-3 9 l6 0 z" % (x, y), fill=darken(MOSS, 0.3))
    hl(s, "M22 48 C22 30 36 16 56 12", 5)
    # hips: a heavy stone belt
    s.path("M44 118 C64 128 96 128 116 120 L114 140 C94 150 64 150 46 140 Z", fill=shade(s, STONE_D), stroke=INK, sw=SWG)
    return s, (80, 134)


def upperarm():
    def x(s, x0, cy, x1):
        # boulder shoulder with moss on top (the picture's top is the arm's front)
        s.path(rock_d(x0 + 4, cy, 30, 28, n=8, jag=0.1, seed=0.7), fill=ball(s, STONE, name="sh"), stroke=INK, sw=SWG)
        s.path("M%s %s C%s %s %s %s %s %s" % (f(x0 - 24), f(cy - 18), f(x0 - 10), f(cy - 34), f(x0 + 14), f(cy - 34), f(x0 + 28), f(cy - 20)),
               stroke=MOSS, sw=7)
        s.pline([(x0 + 26, cy + 4), (x0 + 36, cy + 10)], STONE_D, 3)
    return limb(46, 24, 19, STONE_D, sw=SWG, extra=x, light=0.4, w_pad=16)


def forearm():
    def x(s, x0, cy, x1):
        rune(s, [(x0 + 6, cy - 4), (x0 + 18, cy + 2), (x0 + 30, cy - 2)], w=3)
        # boulder fist
        s.path(rock_d(x1 + 18, cy, 36, 33, n=8, jag=0.12, seed=1.1), fill=ball(s, STONE, light=0.25, name="f"), stroke=INK, sw=SWG)
        for k in (-14, 0, 14):
            s.path("M%s %s C%s %s %s %s" % (f(x1 + 32), f(cy + k - 6), f(x1 + 44), f(cy + k - 4), f(x1 + 46), f(cy + k + 5)),
                   stroke=INK, sw=3.5)
        hl(s, "M%s %s C%s %s %s %s" % (f(x1 - 6), f(cy - 18), f(x1 + 4), f(cy - 28), f(x1 + 16), f(cy - 29)), 3.5)
    return limb(38, 20, 19, STONE_D, sw=SWG, extra=x, end_pad=48, w_pad=16, light=0.4)


def thigh():
    return limb(26, 26, 22, STONE_D, sw=SWG, light=0.45)


def shin():
    def x(s, x0, cy, x1):
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x1 - 8), f(cy + 24), f(x1 + 22), f(cy + 26), f(x1 + 24), f(cy - 40),
                                                  f(x1 - 6), f(cy - 30)), fill=shade(s, STONE, vertical=False), stroke=INK, sw=SWG)
        s.line(x1 + 18, cy + 20, x1 + 18, cy - 34, STONE_D, 3)
    return limb(28, 22, 20, STONE, sw=SWG, extra=x, end_pad=28, w_pad=22)


def build():
    rig = Rig("Enemies/4", "Enemy/Golem")
    b = hu.Build(hip=0.92, thigh=0.38, shin=0.36, torso=1.2, upper=0.56, fore=0.52, leg_dx=0.2,
                 shoulder=1.02, shoulder_dy=0.22, arm_rot=(180, 190), fore_rot=(10, 16), lean=8, neck=-0.1)
    hu.bones(rig, b)
    rig.bone("fistF", "handF", x=0.16)
    rig.bone("fistB", "handB", x=0.16)
    pics = dict(head=head(), torso=torso(), upperarm=upperarm(), forearm=forearm(), thigh=thigh(), shin=shin())
    hu.standard_slots(rig, b, pics)
    tv, ta = pics["torso"]
    rig.place("torso", "torso", "torso", tv, ta, rot=-90, scale=1.12)
    # the small head sits low and forward between the shoulders
    hv, ha = pics["head"]
    rig.bone_index["head"].y = -0.26
    rig.place("head", "head", "head", hv, ha, rot=-90, scale=1.0)

    hu.stand(rig, 2.0, breath=2.5, bob=0.025, arm=4, extra=lambda a: a.rot("head", [(0, 0), (1.0, -4), (2.0, 0)]))
    hu.walk(rig, 1.1, stride=20, knee=35, bob=0.04, arm=14, lean=-3, fore=8)

    # attack1: both fists up over the head, then brought down on the ground
    a = rig.anim("attack1", 1.25)
    a.rot("torso", [(0, 0), (0.5, 24, "InOutQuad"), (0.56, 26, "InQuad"), (0.66, -36, "OutQuad"), (0.9, -32), (1.25, 0)])
    a.move("hip", [(0, 0, 0), (0.5, -0.12, 0.06), (0.56, -0.12, 0.06, "InQuad"), (0.66, 0.34, -0.2, "OutQuad"),
                   (0.9, 0.32, -0.2), (1.25, 0, 0)])
    for arm, d in (("F", 0), ("B", 8)):
        a.rot("arm" + arm, [(0, 0, "InOutQuad"), (0.5, 178 + d), (0.56, 184 + d, "InQuad"), (0.66, 60 + d, "OutQuad"),
                            (0.9, 56 + d), (1.25, 0)])
        a.rot("forearm" + arm, [(0, 0), (0.5, 30), (0.56, 34, "InQuad"), (0.66, -10, "OutQuad"), (0.9, -8), (1.25, 0)])
    a.rot("head", [(0, 0), (0.5, -14), (0.66, 16), (0.9, 14), (1.25, 0)])
    a.rot("thighF", [(0, 0), (0.5, -5), (0.56, -5), (0.66, 46, "OutQuad"), (0.9, 44), (1.25, 0)])
    a.rot("shinF", [(0, 0), (0.5, 0), (0.56, 0), (0.66, -52, "OutQuad"), (0.9, -50), (1.25, 0)])
    a.rot("thighB", [(0, 0), (0.56, 6), (0.66, -18, "OutQuad"), (0.9, -16), (1.25, 0)])
    a.rot("shinB", [(0, 0), (0.56, -6), (0.66, -28), (0.9, -26), (1.25, 0)])
    # the thud shakes the whole figure
    a.scale("root", [(0, 1, 1), (0.64, 1, 1, "OutQuad"), (0.7, 1.04, 0.95, "OutQuad"), (0.8, 1, 1)])
    a.event(0.66)

    hu.dead(rig, 1.6, fall=1, lift=0.45, fade=(1.0, 1.6))
    return rig
