"""Boss 13: the frost giant. An ice-blue giant with a great white beard, a
crown of ice shards, a white bear-pelt over the shoulders and a maul whose
head is a block of glacier ice. About 5 units tall.

attack1  two overhead smashes in a row (hit moments at each impact); the
         maul head lands about 3.3 ahead.
skill1   maul raised high, a jump, and the maul driven into the ground right
         in front: the ice bursts out on both sides."""
from parts import *
import humanoid as hu
from rig import Rig

K = 2.6
SWB = 3.6

SKIN = "#78b8ea"
SKIN_D = "#3a6cb0"
BEARD = "#f4fbff"
BEARD_D = "#a9c6e0"
ICE = "#8ff0ff"
ICE_D = "#2aa8d8"
PELT = "#eef2f6"
PELT_D = "#9aa8bc"
CLOTH = "#2f4f9a"
WOOD = "#6a4a3a"
GLOW = "#d8ffff"


def L(w):
    return w * 100.0 / K


def shard(s, x, y, h, w, lean=0.0, col=ICE):
    tip = (x + lean, y - h)
    s.poly([(x - w / 2, y), tip, (x + w / 2, y)], fill=s.lin([lighten(col, 0.6), col, darken(col, 0.25)], 0, 0, 1, 1),
           stroke=INK, sw=2.5)
    s.line(x - w * 0.15, y - 2, tip[0] - w * 0.05, tip[1] + h * 0.25, "#ffffff", 1.6, op=0.8)


def head():
    s = new(104, 124)
    # crown of ice shards
    for x, h, ln in ((30, 22, -4), (42, 30, -2), (54, 36, 0), (66, 30, 2), (78, 22, 4)):
        shard(s, x, 34, h, 11, ln)
    s.path("M24 34 C40 30 66 30 84 34 L82 40 C66 36 42 36 26 40 Z", fill=shade(s, ICE_D), stroke=INK, sw=3)
    # face
    s.path("M18 60 C16 42 30 30 52 30 C74 30 88 42 88 60 L90 76 C86 86 72 90 54 90 C36 90 22 86 18 76 Z",
           fill=ball(s, SKIN), stroke=INK, sw=SWB)
    # heavy white brows and glowing eyes
    s.path("M48 50 C58 42 76 42 90 48 C84 54 74 54 66 54 C60 54 54 54 48 50 Z", fill=shade(s, BEARD), stroke=INK, sw=3)
    glow_eye(s, 74, 58, 3.6, GLOW)
    glow_eye(s, 58, 59, 3, GLOW)
    s.path("M82 60 C90 60 96 66 92 70 C88 72 84 70 82 68 Z", fill=shade(s, SKIN), stroke=INK, sw=2.5)  # nose
    # the great beard, down to the chest
    s.path("M22 70 C28 82 40 86 54 86 C70 86 84 82 90 72 C96 88 94 104 84 114 L78 106 L72 120 L64 108 L56 124 "
           "L48 108 L40 120 L36 104 L28 112 C22 100 18 84 22 70 Z", fill=shade(s, BEARD, dark=0.2), stroke=INK, sw=SWB)
    s.path("M60 92 C62 100 60 108 56 114", stroke=BEARD_D, sw=2.5)
    s.path("M74 92 C76 98 76 104 72 110", stroke=BEARD_D, sw=2.5)
    s.path("M62 78 C70 82 78 80 84 76", stroke=INK, sw=3)  # mouth in the moustache
    # mane of white hair behind
    s.path("M18 62 C8 66 4 80 8 92 C14 86 18 84 22 84 Z", fill=shade(s, BEARD), stroke=INK, sw=3)
    hl(s, "M28 42 C34 36 42 33 50 33", 3)
    return s, (52, 80)


def torso():
    s = new(110, 128)
    s.path("M22 20 C36 8 72 8 88 20 C100 38 102 66 96 88 C90 106 74 114 54 114 C34 114 18 104 14 86 "
           "C10 62 12 36 22 20 Z", fill=ball(s, SKIN, cx=0.6), stroke=INK, sw=SWB)
    # chest lines, ice scars
    s.path("M60 46 C70 54 84 54 92 48", stroke=SKIN_D, sw=3, op=0.7)
    s.path("M62 74 C70 78 80 78 88 74", stroke=SKIN_D, sw=3, op=0.6)
    s.pline([(40, 60), (46, 70), (42, 80)], ICE_D, 3)
    # bear pelt over the shoulders with the bear's head on the near shoulder
    s.path("M8 34 C12 12 40 0 70 2 C86 4 96 12 100 22 C88 26 80 30 76 40 C70 34 62 34 58 40 C50 32 40 34 34 44 "
           "C26 38 16 40 8 48 Z", fill=shade(s, PELT), stroke=INK, sw=SWB)
    for x, y in ((30, 18), (48, 12), (66, 12), (80, 18)):
        s.path("M%g %g l4 6" % (x, y), stroke=PELT_D, sw=2)
    s.ellipse(80, 24, 14, 12, fill=shade(s, PELT), stroke=INK, sw=3)
    s.circle(76, 16, 4, fill=PELT, stroke=INK, sw=2.2)  # ear
    s.circle(86, 24, 2, fill=INK)
    s.path("M90 28 L94 32 L88 32 Z", fill=INK)
    # blue cloth loin wrap and an icy belt
    s.path("M14 92 C36 102 76 102 98 92 L98 106 C76 116 36 116 14 106 Z", fill=shade(s, ICE_D), stroke=INK, sw=SWB)
    s.path("M22 106 L58 110 L54 128 L40 120 L28 126 Z", fill=shade(s, CLOTH), stroke=INK, sw=3)
    s.path("M62 108 L92 104 L90 124 L76 118 L66 124 Z", fill=shade(s, CLOTH), stroke=INK, sw=3)
    return s, (56, 104)


def upperarm():
    return limb(L(0.74), 15, 12, SKIN, sw=SWB,
                extra=lambda s, x0, cy, x1: s.path("M%s %s C%s %s %s %s" % (f(x0 - 8), f(cy - 12), f(x0 + 2), f(cy - 20), f(x0 + 14), f(cy - 16)),
                                                   stroke=PELT, sw=6))


def forearm():
    def x(s, x0, cy, x1):
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x0 + 4), f(cy - 13), f(x1 - 4), f(cy - 12), f(x1 - 2), f(cy + 12), f(x0 + 4), f(cy + 13)),
               fill=s.lin([lighten(ICE, 0.5), ICE, ICE_D], 0, 0, 0, 1), stroke=INK, sw=3)
        s.line(x0 + 8, cy - 8, x1 - 8, cy - 8, "#ffffff", 2, op=0.8)
        fist(s, x1 + 4, cy, 13, SKIN, sw=SWB)
    return limb(L(0.68), 13, 12, SKIN, sw=SWB, extra=x, end_pad=10)


def thigh():
    return limb(L(0.64), 17, 14, CLOTH, sw=SWB,
                extra=lambda s, x0, cy, x1: s.line(x0, cy + 5, x1, cy + 5, darken(CLOTH, 0.35), 2.5))


def shin():
    def x(s, x0, cy, x1):
        # fur boot wrapped with rope
        s.path(capsule_d(x0 + 12, cy, 15, x1, cy, 15), fill=shade(s, PELT), stroke=INK, sw=3)
        s.line(x0 + 18, cy - 14, x0 + 24, cy + 14, PELT_D, 2)
        boot(s, x1 + 2, cy, 30, 20, "#7a8aa0", sw=SWB)
    return limb(L(0.6), 14, 13, SKIN, sw=SWB, extra=x, end_pad=14, w_pad=14)


def maul():
    n = L(2.6)
    s = new(n + 30, 96)
    cy = 48
    s.path("M6 %g L%g %g" % (cy, n - 20, cy), stroke=INK, sw=12)
    s.path("M6 %g L%g %g" % (cy, n - 20, cy), stroke=WOOD, sw=6)
    for x in (12, 20, 28):
        s.line(x, cy - 6, x + 3, cy + 6, "#c8d8e8", 2.5)
    # the head: a great faceted block of ice
    hx = n - 8
    pts_ = [(hx - 28, cy - 40), (hx + 8, cy - 46), (hx + 30, cy - 30), (hx + 32, cy + 28), (hx + 10, cy + 46), (hx - 26, cy + 40),
            (hx - 32, cy + 6)]
    s.poly(pts_, fill=s.lin([lighten(ICE, 0.7), ICE, ICE_D], 0, 0, 1, 1), stroke=INK, sw=SWB)
    s.poly([(hx - 28, cy - 40), (hx + 8, cy - 46), (hx + 30, cy - 30), (hx + 2, cy - 22)], fill="#ffffff", op=0.45)
    s.pline([(hx + 2, cy - 22), (hx + 6, cy + 20), (hx + 10, cy + 46)], "#ffffff", 2, op=0.7)
    s.pline([(hx + 2, cy - 22), (hx - 32, cy + 6)], "#ffffff", 2, op=0.6)
    s.circle(hx - 10, cy + 14, 10, fill=GLOW, op=0.35)
    return s, (16, cy)


def build():
    rig = Rig("Enemies/13", "Enemy/FrostGiant")
    b = hu.Build(hip=1.7, thigh=0.7, shin=0.66, torso=2.06, upper=0.8, fore=0.74, leg_dx=0.3,
                 shoulder=1.78, shoulder_dy=0.3, arm_rot=(184, 196), fore_rot=(30, 40), lean=8, neck=-0.06)
    hu.bones(rig, b)
    rig.bone("maul", "handF", rot=80, length=2.6)
    rig.bone("maulHead", "maul", x=2.24)
    pics = dict(head=head(), torso=torso(), upperarm=upperarm(), forearm=forearm(), thigh=thigh(), shin=shin())
    mv, ma = maul()
    hu.standard_slots(rig, b, pics, scale=K, held_f=[("maul", "maul", mv, ma, 0, (0, 0), None, 0.86)])

    hu.stand(rig, 2.2, breath=2.5, bob=0.06, arm=3, extra=lambda a: a.rot("maul", [(0, 0), (1.1, -4), (2.2, 0)]))
    hu.walk(rig, 1.3, stride=20, knee=36, bob=0.1, arm=10, lean=-3, fore=6,
            extra=lambda a: a.rot("maul", [(0, 4), (0.65, -4), (1.3, 4)]))

    # attack1: two overhead smashes in a row
    a = rig.anim("attack1", 1.8)
    up, hit = 196, 44     # arm: raised behind the head / driven down in front
    a.rot("armF", [(0, 0), (0.42, up), (0.5, up + 4, "InQuad"), (0.6, hit, "OutQuad"), (0.72, hit), (0.92, up - 20),
                   (1.02, up - 18, "InQuad"), (1.14, hit + 4, "OutQuad"), (1.35, hit), (1.8, 0)])
    a.rot("armB", [(0, 0), (0.42, up - 10), (0.5, up - 6, "InQuad"), (0.6, hit + 10, "OutQuad"), (0.72, hit + 10),
                   (0.92, up - 30), (1.02, up - 28, "InQuad"), (1.14, hit + 14, "OutQuad"), (1.35, hit + 10), (1.8, 0)])
    a.rot("forearmF", [(0, 0), (0.42, 0), (0.5, 0, "InQuad"), (0.6, -20, "OutQuad"), (0.72, -20), (0.92, 0), (1.02, 0, "InQuad"),
                       (1.14, -20, "OutQuad"), (1.35, -20), (1.8, 0)])
    a.rot("maul", [(0, 0), (0.42, -66), (0.5, -70, "InQuad"), (0.6, -60, "OutQuad"), (0.72, -58), (0.92, -66), (1.02, -68, "InQuad"),
                   (1.14, -60, "OutQuad"), (1.35, -58), (1.8, 0)])
    a.rot("torso", [(0, 0), (0.42, 12), (0.5, 14, "InQuad"), (0.6, -22, "OutQuad"), (0.72, -20), (0.92, 6), (1.02, 8, "InQuad"),
                    (1.14, -24, "OutQuad"), (1.35, -20), (1.8, 0)])
    a.move("hip", [(0, 0, 0), (0.42, -0.16, 0.04), (0.5, -0.16, 0.04, "InQuad"), (0.6, 0.2, -0.16, "OutQuad"), (0.72, 0.2, -0.16),
                   (0.92, 0.1, -0.04), (1.02, 0.1, -0.04, "InQuad"), (1.14, 0.34, -0.2, "OutQuad"), (1.35, 0.3, -0.18), (1.8, 0, 0)])
    a.rot("thighF", [(0, 0), (0.5, 0), (0.6, 26, "OutQuad"), (0.92, 16), (1.02, 16), (1.14, 34, "OutQuad"), (1.35, 30), (1.8, 0)])
    a.rot("shinF", [(0, 0), (0.5, 0), (0.6, -28, "OutQuad"), (0.92, -16), (1.14, -36, "OutQuad"), (1.35, -32), (1.8, 0)])
    a.rot("thighB", [(0, 0), (0.5, 0), (0.6, -16), (0.92, -10), (1.14, -22), (1.35, -20), (1.8, 0)])
    a.rot("shinB", [(0, 0), (0.6, -12), (1.14, -16), (1.8, 0)])
    a.rot("head", [(0, 0), (0.42, -8), (0.6, 10), (0.92, -4), (1.14, 12), (1.8, 0)])
    a.event(0.6)
    a.event(1.14)

    # skill1: maul hoisted straight up, a jump, and a slam into the ground
    # right before its feet; the ice bursts out both ways
    a = rig.anim("skill1", 2.2)
    for arm, off in (("F", 0), ("B", -10)):
        a.rot("arm" + arm, [(0, 0), (0.6, 170 + off), (0.9, 176 + off), (0.98, 178 + off, "InQuad"), (1.1, 22 + off, "OutQuad"),
                            (1.6, 20 + off), (2.2, 0)])
    a.rot("forearmF", [(0, 0), (0.6, 10), (0.98, 10), (1.1, -30), (1.6, -28), (2.2, 0)])
    a.rot("maul", [(0, 0), (0.6, -20), (0.98, -24, "InQuad"), (1.1, -22, "OutQuad"), (1.6, -20), (2.2, 0)])
    a.rot("torso", [(0, 0), (0.6, 6), (0.98, 8, "InQuad"), (1.1, -28, "OutQuad"), (1.6, -26), (2.2, 0)])
    a.move("hip", [(0, 0, 0), (0.6, 0, -0.24), (0.8, 0, 0.7, "OutQuad"), (0.98, 0, 0.6, "InQuad"), (1.1, 0.1, -0.16, "OutQuad"),
                   (1.6, 0.1, -0.15), (2.2, 0, 0)])
    a.rot("thighF", [(0, 0), (0.6, 30), (0.8, 0), (0.98, 20), (1.1, 46, "OutQuad"), (1.6, 44), (2.2, 0)])
    a.rot("shinF", [(0, 0), (0.6, -50), (0.8, -10), (0.98, -40), (1.1, -60, "OutQuad"), (1.6, -58), (2.2, 0)])
    a.rot("thighB", [(0, 0), (0.6, 20), (0.8, -10), (0.98, 10), (1.1, -6, "OutQuad"), (1.6, -6), (2.2, 0)])
    a.rot("shinB", [(0, 0), (0.6, -40), (0.8, -10), (0.98, -40), (1.1, -50, "OutQuad"), (1.6, -48), (2.2, 0)])
    a.rot("head", [(0, 0), (0.6, 14), (0.98, 10), (1.1, -10), (2.2, 0)])
    a.scale("root", [(0, 1, 1), (1.08, 1, 1, "OutQuad"), (1.16, 1.06, 0.93, "OutQuad"), (1.32, 1, 1)])
    a.event(1.1)

    hu.dead(rig, 2.2, fall=1, lift=0.55, tk=1.5, reach=2.4, fade=(1.4, 2.2),
            extra=lambda a: a.rot("maul", [(0, 0), (0.6, -40), (1.0, -80)]))
    return rig
