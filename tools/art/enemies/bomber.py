"""Kind 7: the clockwork bomber. A stubby brass-and-copper automaton with a
boiler belly, a red eye lens under a domed lid, a wind-up key turning in its
back and a mortar on its shoulder. About 1.5 units tall. It never comes
close: its attack lobs a fizzing bomb high up from the mortar (the "muzzle"
bone) that comes down on the hero."""
from parts import *
import humanoid as hu
from rig import Rig

BRASS = "#e0a93a"
BRASS_L = "#ffe08a"
BRASS_D = "#8a5a18"
COPPER = "#c8663a"
COPPER_D = "#7a3218"
IRON = "#4a4e62"
LENS = "#ff3a3a"
RED_NEEDLE = "#d8323a"


def rivets(s, pts_, r=2.4):
    for x, y in pts_:
        s.circle(x, y, r, fill=BRASS_L, stroke=INK, sw=1.5)


def head():
    s = new(80, 76)
    # little chimney puffing on top
    s.rect(18, 4, 12, 18, rx=2, fill=shade(s, IRON), stroke=INK, sw=4)
    s.rect(15, 2, 18, 6, rx=2, fill=shade(s, IRON), stroke=INK, sw=3)
    # domed head
    s.path("M8 46 C8 22 24 12 42 12 C60 12 74 24 74 46 L74 58 C74 66 68 70 60 70 L22 70 C14 70 8 66 8 58 Z",
           fill=shade(s, BRASS, vertical=False), stroke=INK, sw=SW)
    s.path("M8 44 C30 38 52 38 74 44", stroke=BRASS_D, sw=3)
    # eye lens in a copper ring
    s.circle(56, 50, 14, fill=shade(s, COPPER), stroke=INK, sw=4)
    s.circle(56, 50, 9, fill="#3a0a10", stroke=INK, sw=2.5)
    s.circle(56, 50, 14, fill=LENS, op=0.2)
    s.circle(57, 50, 6, fill=LENS)
    s.circle(55, 47, 2.4, fill="#ffffff")
    # grille mouth
    for x in (28, 34, 40):
        s.line(x, 58, x, 66, INK, 2.5)
    rivets(s, [(16, 52), (16, 62), (44, 18)])
    hl(s, "M16 32 C22 22 32 16 44 15", 3.5)
    return s, (40, 70)


def torso():
    s = new(90, 92)
    # copper boiler belly
    s.path("M14 20 C14 8 30 4 45 4 C60 4 76 8 76 20 L80 62 C80 80 64 88 45 88 C26 88 10 80 10 62 Z",
           fill=shade(s, COPPER, vertical=False), stroke=INK, sw=SW)
    for y in (26, 52):
        s.path("M12 %g C30 %g 60 %g 78 %g" % (y, y + 6, y + 6, y), stroke=COPPER_D, sw=3)
    # brass belly plate with a pressure gauge
    s.path("M40 30 C52 28 70 30 78 34 L80 62 C70 72 52 74 42 70 Z", fill=shade(s, BRASS), stroke=INK, sw=4)
    s.circle(62, 50, 10, fill="#fff6e0", stroke=INK, sw=3)
    s.line(62, 50, 67, 44, RED_NEEDLE, 2.5)
    s.circle(62, 50, 2, fill=INK)
    rivets(s, [(20, 16), (34, 12), (56, 12), (70, 16), (16, 70), (28, 80), (46, 82)])
    hl(s, "M20 18 C22 12 28 9 36 8", 3.5)
    return s, (45, 82)


def limb_brass(length, r0, r1, more=None, end_pad=0, w_pad=0):
    def x(s, x0, cy, x1):
        for k in (0.35, 0.7):
            xx = x0 + (x1 - x0) * k
            s.line(xx, cy - r0 * 0.9, xx, cy + r0 * 0.9, BRASS_D, 2.5)
        if more:
            more(s, x0, cy, x1)
    return limb(length, r0, r1, BRASS, extra=x, end_pad=end_pad, w_pad=w_pad)


def forearm():
    def claw(s, x0, cy, x1):
        # two-fingered pincer
        s.path("M%s %s C%s %s %s %s %s %s L%s %s Z" % (f(x1), f(cy - 3), f(x1 + 8), f(cy - 14), f(x1 + 18), f(cy - 10), f(x1 + 18), f(cy - 2),
                                                     f(x1 + 6), f(cy)), fill=shade(s, IRON), stroke=INK, sw=3)
        s.path("M%s %s C%s %s %s %s %s %s L%s %s Z" % (f(x1), f(cy + 3), f(x1 + 8), f(cy + 14), f(x1 + 18), f(cy + 10), f(x1 + 18), f(cy + 2),
                                                     f(x1 + 6), f(cy)), fill=shade(s, IRON), stroke=INK, sw=3)
        s.circle(x1, cy, 6, fill=shade(s, COPPER), stroke=INK, sw=3)
    return limb_brass(14, 7, 6, more=claw, end_pad=18)


def shin():
    def foot(s, x0, cy, x1):
        # round-toed iron boot
        s.path(boot_d(x1 + 2, cy, 20, 15), fill=shade(s, IRON, vertical=False), stroke=INK, sw=SW)
        rivets(s, [(x1 + 4, cy - 10)])
    return limb_brass(14, 8, 7, more=foot, end_pad=12, w_pad=14)


def mortar():
    """The shoulder mortar along +x: its mount at the anchor, the mouth at
    the far end."""
    s = new(100, 56)
    cy = 28
    s.path("M14 %g L80 %g L86 %g L86 %g L80 %g L14 %g Z" % (cy - 14, cy - 17, cy - 20, cy + 20, cy + 17, cy + 14),
           fill=s.lin([lighten(IRON, 0.45), IRON, darken(IRON, 0.4)], 0, 0, 0, 1), stroke=INK, sw=SW)
    s.rect(36, cy - 18, 10, 36, rx=2, fill=shade(s, BRASS), stroke=INK, sw=3)
    s.rect(60, cy - 19, 8, 38, rx=2, fill=shade(s, BRASS), stroke=INK, sw=3)
    s.ellipse(86, cy, 5, 19, fill="#141020", stroke=INK, sw=3)
    s.line(18, cy - 9, 78, cy - 11, RIM, 3, op=0.5)
    s.circle(14, cy, 12, fill=shade(s, COPPER), stroke=INK, sw=4)
    s.circle(14, cy, 4, fill=BRASS_L, stroke=INK, sw=2)
    return s, (14, cy)


def key():
    s = new(50, 44)
    s.rect(2, 18, 18, 8, rx=2, fill=shade(s, BRASS), stroke=INK, sw=3)
    s.path("M18 22 C18 6 30 2 36 10 C40 4 50 8 48 18 C50 22 50 24 48 28 C50 38 40 42 36 34 C30 42 18 38 18 22 Z",
           fill=shade(s, BRASS), stroke=INK, sw=4)
    s.circle(34, 22, 4, fill=BRASS_D)
    return s, (4, 22)


def bomb():
    s = new(44, 48)
    s.circle(22, 28, 16, fill=ball(s, "#3a3650"), stroke=INK, sw=4)
    s.rect(16, 8, 12, 8, rx=2, fill=shade(s, BRASS), stroke=INK, sw=3)
    s.path("M22 8 C22 2 28 2 30 4", stroke=INK, sw=3)
    s.circle(31, 4, 4, fill="#ffd23a", op=0.7)
    s.circle(31, 4, 2, fill="#ffffff")
    hl(s, "M12 22 C14 17 18 15 22 15", 3)
    return s, (22, 28)


def smoke():
    s = new(100, 80)
    for cx, cy, r, op in ((36, 44, 26, 0.85), (60, 34, 22, 0.85), (62, 56, 18, 0.8), (30, 24, 16, 0.8)):
        s.circle(cx, cy, r, fill="#e8e4f0", stroke=INK, sw=3.5, op=op)
    s.circle(44, 42, 14, fill="#ffb43a", op=0.75)
    s.circle(44, 42, 7, fill="#fff2b0")
    return s, (20, 44)


def build():
    rig = Rig("Enemies/7", "Enemy/Bomber")
    b = hu.Build(hip=0.42, thigh=0.16, shin=0.16, torso=0.6, upper=0.16, fore=0.14, leg_dx=0.12,
                 shoulder=0.46, shoulder_dy=0.18, arm_rot=(196, 170), fore_rot=(30, 40), lean=4, neck=-0.06)
    hu.bones(rig, b)
    rig.bone("mortar", "torso", x=0.4, y=0.36, rot=-40, length=1.25)
    rig.bone("muzzle", "mortar", x=1.25)
    rig.bone("bomb", "mortar", x=1.3)
    rig.bone("key", "torso", x=0.34, y=0.4, rot=90)
    pics = dict(head=head(), torso=torso(), upperarm=limb_brass(14, 8, 7), forearm=forearm(),
                thigh=limb_brass(12, 10, 9), shin=shin())
    mv, ma = mortar()
    kv, ka = key()
    bv, ba = bomb()
    sv, sa = smoke()
    hu.standard_slots(rig, b, pics, behind=[("key", "key", kv, ka, 0, (0, 0), None, 0.8),
                                            ("bomb", "bomb", bv, ba, 0, (0, 0), None, 0.9),
                                            ("mortar", "mortar", mv, ma, 0, (0, 0), None, 1.45)],
                      front=[("smoke", "muzzle", sv, sa, 0, (0, 0))])
    for s in ("bomb", "smoke"):
        rig.slot_index[s].pop("attachment")
    hv, ha = pics["head"]
    rig.place("head", "head", "head", hv, ha, rot=-90, scale=0.86)

    def keyspin(a):
        # the key turns round its shaft: the bow's width swings through zero
        a.wave("key", 1.0, base=0.0, phase=0.25, cycles=2 if a.duration > 1 else 1, channel="scale", axis="y")
    hu.stand(rig, 1.2, breath=3, bob=0.02, extra=lambda a: (keyspin(a), a.rot("mortar", [(0, 0), (0.6, 4), (1.2, 0)])))
    hu.walk(rig, 0.6, stride=30, knee=40, bob=0.05, arm=20, lean=-2,
            extra=lambda a: (keyspin(a), a.rot("torso", [(0, 4), (0.15, -2), (0.3, 4), (0.45, -2), (0.6, 4)]),
                             a.rot("mortar", [(0, 3), (0.3, -3), (0.6, 3)])))

    # attack1: plant the feet, lower the mortar onto the target, fire
    a = rig.anim("attack1", 1.1)
    a.move("hip", [(0, 0, 0), (0.35, 0, -0.06), (0.45, 0, -0.06), (0.5, -0.06, -0.1, "OutQuad"), (0.7, 0, -0.06), (1.1, 0, 0)])
    a.rot("thighF", [(0, 0), (0.35, 14), (0.8, 14), (1.1, 0)])
    a.rot("shinF", [(0, 0), (0.35, -22), (0.8, -22), (1.1, 0)])
    a.rot("thighB", [(0, 0), (0.35, -10), (0.8, -10), (1.1, 0)])
    a.rot("shinB", [(0, 0), (0.35, -14), (0.8, -14), (1.1, 0)])
    a.rot("torso", [(0, 0), (0.35, 8), (0.45, 8), (0.5, 14, "OutQuad"), (0.75, 6), (1.1, 0)])
    a.rot("mortar", [(0, 0), (0.35, 8), (0.45, 8), (0.5, 18, "OutQuad"), (0.75, 4), (1.1, 0)])
    a.move("mortar", [(0, 0, 0), (0.45, 0, 0), (0.5, -0.1, 0, "OutQuad"), (0.7, 0, 0)])
    a.scale("mortar", [(0, 1, 1), (0.45, 1, 1), (0.5, 0.9, 1.2, "OutQuad"), (0.65, 1, 1)])
    a.rot("armF", [(0, 0), (0.35, 40), (0.8, 40), (1.1, 0)])
    a.rot("armB", [(0, 0), (0.35, -30), (0.8, -30), (1.1, 0)])
    a.rot("head", [(0, 0), (0.35, -8), (0.5, 6), (1.1, 0)])
    # the bomb shoots out of the mouth and away up out of sight
    a.show("bomb", [(0, None), (0.45, "bomb"), (0.75, None)])
    a.move("bomb", [(0.45, 0, 0, "OutQuad"), (0.75, 2.6, 0)])
    a.rot("bomb", [(0.45, 0), (0.75, 200)])
    a.show("smoke", [(0, None), (0.45, "smoke"), (0.85, None)])
    a.scale("muzzle", [(0.45, 0.5, 0.5, "OutQuad"), (0.85, 1.4, 1.4)])
    a.color("smoke", [(0.45, "#ffffffff"), (0.6, "#ffffffff"), (0.85, "#ffffff00")])
    keyspin(a)
    a.event(0.45)

    hu.dead(rig, 1.3, fall=1, lift=0.16, extra=lambda a: (a.rot("mortar", [(0, 0), (0.3, 30), (0.6, 60)]),
                                                           a.rot("key", [(0, 0), (0.3, 90), (0.6, 160)])))
    return rig
