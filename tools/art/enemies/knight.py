"""Kind 3: the black knight halberdier. Dark blued steel, a crimson tabard,
a great helm with a red plume and two red eyes glowing through the visor
slit, and a long glaive. About 2.1 units tall; a lunging thrust that
reaches much further than the sword kinds."""
from parts import *
import humanoid as hu
from rig import Rig

STEEL = "#6d7a96"
STEEL_L = "#b8c4dc"
STEEL_D = "#363e58"
TABARD = "#b02a3a"
TABARD_D = "#6a1424"
PLUME = "#e8383f"
GOLD = "#e0b040"
EYE = "#ff3a2a"


def helm():
    s = new(100, 104)
    # plume streaming back
    s.path("M46 14 C40 2 22 0 8 10 C16 12 20 16 22 22 C14 22 8 28 6 36 C18 30 32 28 44 30 Z",
           fill=shade(s, PLUME), stroke=INK, sw=SW)
    s.path("M40 12 C30 8 20 8 12 10", stroke=lighten(PLUME, 0.4), sw=3, op=0.7)
    # great helm: a rounded bucket with a flat face plate
    s.path("M22 34 C22 16 40 8 56 8 C74 8 86 20 88 38 L90 80 C90 88 84 92 76 92 L32 92 C24 92 20 86 20 78 Z",
           fill=shade(s, STEEL, vertical=False), stroke=INK, sw=SW)
    # face plate and its visor slit with the eyes
    s.path("M62 22 C74 24 86 30 88 40 L90 80 C90 88 84 92 76 92 L62 92 Z", fill=shade(s, STEEL_L, light=0.2), stroke=INK, sw=4)
    s.path("M58 44 L92 42 L92 52 L58 54 Z", fill="#120c1e", stroke=INK, sw=3)
    glow_eye(s, 72, 48, 3.2, EYE)
    glow_eye(s, 85, 47, 2.6, EYE)
    # breathing holes and the cross ridge
    for x, y in ((70, 66), (78, 66), (70, 74), (78, 74), (86, 70)):
        s.circle(x, y, 2, fill="#120c1e")
    s.path("M62 22 L62 92", stroke=STEEL_D, sw=3)
    s.path("M24 60 L58 60", stroke=STEEL_D, sw=2.5, op=0.6)
    # gold trim band
    s.path("M21 38 C40 34 62 34 88 38", stroke=GOLD, sw=4)
    s.path("M21 38 C40 34 62 34 88 38", stroke=INK, sw=1.2, op=0.5)
    hl(s, "M30 22 C38 14 48 11 58 11", 4)
    return s, (50, 92)


def torso():
    s = new(92, 100)
    # steel cuirass
    s.path("M18 14 C32 4 62 4 76 14 C84 32 84 56 78 74 L16 74 C10 56 10 32 18 14 Z",
           fill=shade(s, STEEL, vertical=False), stroke=INK, sw=SW)
    s.path("M60 12 C72 26 76 44 74 62", stroke=STEEL_L, sw=4, op=0.6)
    # crimson tabard with a gold crown badge
    s.path("M30 16 L64 16 L70 98 L50 90 L26 98 Z", fill=shade(s, TABARD), stroke=INK, sw=4.5)
    s.path("M40 40 L44 32 L48 38 L52 30 L56 38 L60 32 L62 44 L40 46 Z", fill=shade(s, GOLD), stroke=INK, sw=2.5)
    s.path("M34 20 L60 20", stroke=lighten(TABARD, 0.35), sw=3, op=0.7)
    # belt
    s.rect(12, 66, 70, 10, rx=3, fill=shade(s, "#3a2a2a"), stroke=INK, sw=3.5)
    s.rect(40, 64, 14, 14, rx=2, fill=shade(s, GOLD), stroke=INK, sw=3)
    # gorget at the neck
    s.path("M30 10 C40 2 56 2 66 10 L62 18 C54 14 42 14 34 18 Z", fill=shade(s, STEEL_L), stroke=INK, sw=4)
    return s, (46, 78)


def plate_limb(length, r0, r1, light=False, more=None, end_pad=0, w_pad=0):
    def x(s, x0, cy, x1):
        s.path("M%s %s L%s %s" % (f(x0 + r0 * 0.4), f(cy + r0 * 0.45), f(x1), f(cy + r1 * 0.45)), stroke=STEEL_D, sw=3, op=0.7)
        if more:
            more(s, x0, cy, x1)
    return limb(length, r0, r1, STEEL, extra=x, end_pad=end_pad, w_pad=w_pad)


def upperarm():
    def more(s, x0, cy, x1):
        # round couter at the elbow
        s.circle(x1, cy, 10, fill=shade(s, STEEL_L), stroke=INK, sw=4)
    return plate_limb(26, 12, 10, more=more, end_pad=4)


def forearm():
    def more(s, x0, cy, x1):
        fist(s, x1 + 4, cy, 10.5, STEEL_D)
        s.rect(x1 - 10, cy - 11, 10, 22, rx=3, fill=shade(s, STEEL_L), stroke=INK, sw=3.5)
    return plate_limb(22, 10, 9, more=more, end_pad=10)


def thigh():
    def more(s, x0, cy, x1):
        s.circle(x1, cy, 11, fill=shade(s, STEEL_L), stroke=INK, sw=4)  # knee cop
        s.circle(x1, cy, 3, fill=GOLD)
    return plate_limb(32, 14, 11, more=more, end_pad=4)


def shin():
    def more(s, x0, cy, x1):
        boot(s, x1 + 2, cy, 28, 18, STEEL_D)
        s.path("M%s %s L%s %s" % (f(x1 - 4), f(cy - 22), f(x1 + 6), f(cy - 28)), stroke=STEEL_L, sw=2.5, op=0.6)
    return plate_limb(30, 11, 10, more=more, end_pad=10, w_pad=16)


def glaive():
    """A long glaive along +x: butt spike, shaft, a curved blade with a back
    hook at the end. Anchor: the near hand's grip."""
    s = new(240, 60)
    cy = 34
    s.poly([(2, cy), (12, cy - 5), (12, cy + 5)], fill=shade(s, STEEL_L), stroke=INK, sw=3)
    s.path("M10 %g L176 %g" % (cy, cy), stroke=INK, sw=11)
    s.path("M10 %g L176 %g" % (cy, cy), stroke="#4a2e22", sw=5.5)
    s.line(14, cy - 1.5, 172, cy - 1.5, RIM, 1.6, op=0.4)
    for x in (60, 68, 76, 84):
        s.line(x, cy - 5, x + 4, cy + 5, TABARD, 3)  # red grip wrap
    s.rect(168, cy - 8, 14, 16, rx=3, fill=shade(s, GOLD), stroke=INK, sw=3)
    # blade: long, curving up to the point, with a hook on the lower side
    d = "M180 %g C200 %g 222 %g 238 %g C226 %g 206 %g 182 %g L188 %g L180 %g Z" % (
        cy - 6, cy - 12, cy - 22, cy - 30, cy - 6, cy + 6, cy + 8, cy + 20, cy + 6)
    s.path(d, fill=s.lin([lighten(STEEL_L, 0.5), STEEL_L, STEEL], 0, 0, 0, 1), stroke=INK, sw=4.5)
    s.path("M186 %g C204 %g 220 %g 232 %g" % (cy - 7, cy - 11, cy - 18, cy - 26), stroke=RIM, sw=2.5, op=0.9)
    return s, (72, cy)


def build():
    rig = Rig("Enemies/3", "Enemy/Knight")
    b = hu.Build(hip=0.84, thigh=0.36, shin=0.36, torso=0.62, upper=0.28, fore=0.26, leg_dx=0.09,
                 shoulder=0.54, shoulder_dy=0.09, arm_rot=(200, 192), fore_rot=(60, 46), lean=4)
    hu.bones(rig, b)
    rig.bone("glaive", "handF", rot=106, length=1.7)
    rig.bone("glaiveTip", "glaive", x=1.53, y=0.18)
    pics = dict(head=helm(), torso=torso(), upperarm=upperarm(), forearm=forearm(), thigh=thigh(), shin=shin())
    gv, ga = glaive()
    hu.standard_slots(rig, b, pics, held_f=[("glaive", "glaive", gv, ga, 0, (0, 0), None, 0.92)])
    # a tall knight: the helm is drawn a size down
    hv, hva = pics["head"]
    rig.place("head", "head", "head", hv, hva, rot=-90, scale=0.86)

    hu.stand(rig, 1.8, breath=2, bob=0.012, arm=2, extra=lambda a: (
        a.rot("glaive", [(0, 0), (0.9, -3), (1.8, 0)]),
        a.rot("head", [(0, 0), (0.9, -3), (1.8, 0)])))
    hu.walk(rig, 0.9, stride=24, knee=45, bob=0.03, arm=8, lean=-2, fore=4,
            extra=lambda a: a.rot("glaive", [(0, 3), (0.45, -3), (0.9, 3)]))

    # attack1: the glaive brought down level and drawn back, then a long
    # lunging thrust
    a = rig.anim("attack1", 1.05)
    a.rot("torso", [(0, 0), (0.36, 10), (0.44, 10, "OutQuad"), (0.52, -14, "OutQuad"), (0.72, -12), (1.05, 0)])
    a.move("hip", [(0, 0, 0), (0.36, -0.12, -0.04), (0.44, -0.12, -0.04, "OutQuad"), (0.52, 0.24, -0.1, "OutQuad"),
                   (0.72, 0.22, -0.1), (1.05, 0, 0)])
    a.rot("armF", [(0, 0), (0.36, -33), (0.44, -36, "OutQuad"), (0.52, 77, "OutQuad"), (0.72, 72), (1.05, 0)])
    a.rot("forearmF", [(0, 0), (0.36, 70), (0.44, 72, "OutQuad"), (0.52, -20, "OutQuad"), (0.72, -16), (1.05, 0)])
    a.rot("glaive", [(0, 0), (0.36, -115), (0.44, -116, "OutQuad"), (0.52, -117, "OutQuad"), (0.72, -114), (1.05, 0)])
    a.rot("armB", [(0, 0), (0.36, -10), (0.52, 50), (0.72, 46), (1.05, 0)])
    a.rot("forearmB", [(0, 0), (0.36, 30), (0.52, -10), (1.05, 0)])
    a.rot("head", [(0, 0), (0.36, -6), (0.52, 10), (1.05, 0)])
    a.rot("thighF", [(0, 0), (0.36, -6), (0.44, -6), (0.52, 48, "OutQuad"), (0.72, 46), (1.05, 0)])
    a.rot("shinF", [(0, 0), (0.36, -10), (0.44, -10), (0.52, -40, "OutQuad"), (0.72, -40), (1.05, 0)])
    a.rot("thighB", [(0, 0), (0.36, 10), (0.44, 10), (0.52, -30, "OutQuad"), (0.72, -28), (1.05, 0)])
    a.rot("shinB", [(0, 0), (0.36, -16), (0.44, -16), (0.52, -6), (1.05, 0)])
    a.event(0.5)

    hu.dead(rig, 1.4, fall=1, lift=0.18, fade=(0.8, 1.4),
            extra=lambda a: a.rot("glaive", [(0, 0), (0.3, 40), (0.6, 70)]))
    return rig
