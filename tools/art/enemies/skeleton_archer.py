"""Kind 1: the skeleton crossbowman. Old bones in a dented kettle helmet and
a ragged purple sash, green grave-light in the eye sockets, a heavy
crossbow braced at the hip. About 1.6 units tall. Its attack is a shot: the
bolt leaves from the "muzzle" bone at the front of the crossbow."""
from parts import *
import humanoid as hu
from rig import Rig

BONE = "#efe6cf"
BONE_D = "#b8a98a"
RAG = "#5a3f7a"
RAG_D = "#2e1f45"
IRON = "#8d96a8"
GLOW = "#7dff6a"
WOOD = "#8a5a32"


def bone_limb(length, r0, r1, knob=True, end_pad=0, w_pad=4, more=None):
    """A long bone with knobbly ends; `more(s, x0, cy, x1)` adds a hand or
    a foot."""
    def x(s, x0, cy, x1):
        if knob:
            for (xx, r) in ((x0, r0), (x1, r1)):
                s.circle(xx, cy - r * 0.55, r * 0.75, fill=BONE, stroke=INK, sw=3)
                s.circle(xx, cy + r * 0.55, r * 0.75, fill=BONE, stroke=INK, sw=3)
            s.path(capsule_d(x0, cy, r0 * 0.55, x1, cy, r1 * 0.55), fill=shade(s, BONE), stroke=None)
        s.line(x0 + 3, cy - 1.5, x1 - 3, cy - 1.5, RIM, 2, op=0.7)
        if more:
            more(s, x0, cy, x1)
    return limb(length, r0 * 0.55, r1 * 0.55, BONE, sw=4, extra=x, w_pad=w_pad, end_pad=end_pad)


def head():
    s = new(90, 92)
    # skull
    s.path("M20 50 C14 28 30 12 50 12 C70 12 82 26 80 44 C80 52 84 56 84 62 C84 66 78 68 74 68 L72 76 "
           "C60 82 44 82 36 74 C28 68 22 60 20 50 Z", fill=ball(s, BONE), stroke=INK, sw=SW)
    # cheek bone and temple shadow
    s.path("M40 60 C48 66 60 66 70 62", stroke=BONE_D, sw=3.5)
    # eye socket with grave-light
    s.path("M52 36 C60 32 72 34 74 42 C74 50 64 54 56 52 C50 50 48 40 52 36 Z", fill="#1b1230", stroke=INK, sw=3)
    glow_eye(s, 63, 43, 4.5, GLOW)
    # nose hole
    s.poly([(78, 50), (82, 57), (75, 57)], fill="#1b1230")
    # teeth
    s.path("M50 70 L76 68 L74 77 L52 78 Z", fill="#fff8e8", stroke=INK, sw=3)
    for x in (56, 62, 68):
        s.line(x, 69, x, 78, INK, 2)
    # cracked dome
    s.pline([(34, 30), (40, 34), (38, 40)], INK, 2.5)
    # dented kettle helmet
    s.path("M10 38 C14 34 22 32 26 30 C26 14 38 4 52 4 C66 4 76 12 78 28 C84 30 90 32 90 36 "
           "C70 42 30 44 10 38 Z", fill=shade(s, IRON), stroke=INK, sw=SW)
    s.path("M26 30 C44 34 62 34 78 28", stroke=darken(IRON, 0.35), sw=3)
    s.path("M58 10 L54 18 L60 22", stroke=darken(IRON, 0.4), sw=2.5)  # the dent
    for x, y in ((36, 24), (48, 22), (66, 22)):
        s.circle(x, y, 2, fill=darken(IRON, 0.4))
    hl(s, "M34 14 C40 8 48 7 56 7", 3.5)
    s.circle(50, 42, 0.01, fill=INK)
    return s, (46, 78)


def torso():
    s = new(70, 78)
    # spine along the back
    s.path("M22 8 C16 26 16 46 24 64", stroke=INK, sw=11)
    s.path("M22 8 C16 26 16 46 24 64", stroke=BONE, sw=5)
    for y in (14, 24, 34, 44, 54):
        s.circle(18.5 + (y - 34) ** 2 * 0.004, y, 4.5, fill=BONE, stroke=INK, sw=2.5)
    # ribs curving forward to the breastbone
    for i, y in enumerate((14, 23, 32, 41)):
        w = 30 - i * 3
        s.path("M20 %g C30 %g %g %g %g %g" % (y, y - 8, 20 + w, y - 4, 22 + w, y + 6), stroke=INK, sw=9)
        s.path("M20 %g C30 %g %g %g %g %g" % (y, y - 8, 20 + w, y - 4, 22 + w, y + 6), stroke=BONE, sw=4)
    s.path("M50 12 C54 22 54 32 50 42", stroke=INK, sw=9)
    s.path("M50 12 C54 22 54 32 50 42", stroke=BONE, sw=4.5)
    # pelvis
    s.path("M14 58 C18 52 34 50 44 54 C48 60 46 68 40 70 C30 72 18 70 14 58 Z", fill=shade(s, BONE), stroke=INK, sw=4)
    # ragged sash over the shoulder and round the waist
    s.path("M16 6 C26 2 36 4 40 8 L52 46 C44 50 38 48 34 44 Z", fill=shade(s, RAG), stroke=INK, sw=4)
    s.path("M10 54 C24 60 40 60 52 54 L54 62 L48 60 L44 68 L38 62 L30 70 L26 62 L18 66 L14 60 L8 62 Z",
           fill=shade(s, RAG), stroke=INK, sw=4)
    hl(s, "M20 8 C26 5 32 5 36 7", 2.5)
    return s, (30, 62)


def forearm():
    return bone_limb(22, 9, 8, end_pad=10, more=lambda s, x0, cy, x1: fist(s, x1 + 4, cy, 7, BONE, sw=4))


def shin():
    def foot(s, x0, cy, x1):
        # bony foot: a heel knob and long toes pointing forward (picture top)
        s.path(boot_d(x1, cy, 20, 11), fill=shade(s, BONE, vertical=False), stroke=INK, sw=4)
        for y in (cy - 8, cy - 14):
            s.line(x1 + 2, y, x1 + 6, y, BONE_D, 2)
    return bone_limb(30, 9, 8, end_pad=8, w_pad=16, more=foot)


def crossbow():
    """Crossbow along +x; the grip (trigger) is the anchor."""
    s = new(110, 64)
    cy = 30
    # stock and tiller
    s.path("M4 %g C6 %g 14 %g 22 %g L98 %g L98 %g L40 %g C34 %g 30 %g 26 %g C18 %g 8 %g 4 %g Z" % (
        cy - 4, cy - 10, cy - 8, cy - 6, cy - 6, cy + 3, cy + 3, cy + 3, cy + 12, cy + 14, cy + 14, cy + 8, cy + 4),
        fill=shade(s, WOOD), stroke=INK, sw=4)
    s.line(24, cy - 3, 94, cy - 3, RIM, 2, op=0.5)
    # iron stirrup at the front
    s.path("M98 %g C108 %g 108 %g 98 %g" % (cy - 8, cy - 8, cy + 6, cy + 6), stroke=INK, sw=6)
    s.path("M98 %g C108 %g 108 %g 98 %g" % (cy - 8, cy - 8, cy + 6, cy + 6), stroke=IRON, sw=2.5)
    # the prod (bow) seen edge-on: a curved bar across the tiller
    s.path("M84 4 C92 14 92 46 84 58", stroke=INK, sw=10)
    s.path("M84 4 C92 14 92 46 84 58", stroke="#5a4a4a", sw=5)
    s.path("M85 6 C90 14 90 26 89 30", stroke=RIM, sw=2, op=0.5)
    # string pulled back to the nut
    s.pline([(84, 4), (46, cy - 6), (84, 58)], "#e8e0c8", 2)
    # trigger
    s.path("M36 %g L40 %g L38 %g" % (cy + 3, cy + 12, cy + 12), stroke=INK, sw=3)
    s.circle(46, cy - 6, 3.2, fill=IRON, stroke=INK, sw=2)
    return s, (34, cy + 4)


def bolt():
    s = new(60, 16)
    s.line(8, 8, 46, 8, INK, 6)
    s.line(8, 8, 46, 8, "#c9a46a", 2.5)
    s.poly([(44, 3), (58, 8), (44, 13)], fill=IRON, stroke=INK, sw=2.5)
    s.poly([(4, 3), (14, 8), (4, 13), (8, 8)], fill="#c83a4a", stroke=INK, sw=2)
    return s, (8, 8)


def twang():
    """The shot: a burst of air and splinters at the muzzle."""
    s = new(90, 70)
    c = (20, 35)
    s.ellipse(40, 35, 36, 22, fill="#fff6c8", op=0.25)
    s.ellipse(34, 35, 24, 14, fill="#fff6c8", op=0.5)
    for ang, ln in ((-30, 40), (0, 60), (30, 40), (-55, 26), (55, 26)):
        p1 = polar(c[0] + 6, c[1], ln, ang)
        p0 = polar(c[0] + 6, c[1], 12, ang)
        s.line(p0[0], p0[1], p1[0], p1[1], INK, 7)
        s.line(p0[0], p0[1], p1[0], p1[1], "#ffffff", 3)
    return s, c


def build():
    rig = Rig("Enemies/1", "Enemy/SkeletonArcher")
    b = hu.Build(hip=0.66, thigh=0.28, shin=0.3, torso=0.42, upper=0.24, fore=0.22, leg_dx=0.06,
                 shoulder=0.38, shoulder_dy=0.05, arm_rot=(198, 190), fore_rot=(70, 62), lean=6)
    hu.bones(rig, b)
    # the crossbow rides in the near hand; the far hand steadies its front
    rig.bone("crossbow", "handF", rot=28, length=0.7)
    rig.bone("muzzle", "crossbow", x=0.84, y=0.03)
    rig.bone("bolt", "crossbow", x=0.14, y=0.03)
    pics = dict(head=head(), torso=torso(), upperarm=bone_limb(22, 8, 7), forearm=forearm(),
                thigh=bone_limb(26, 10, 9), shin=shin())
    cv, ca = crossbow()
    bv, ba = bolt()
    tv, ta = twang()
    hu.standard_slots(rig, b, pics, held_f=[("bolt", "bolt", bv, ba, 0, (0, 0), None, 1.15),
                                                  ("crossbow", "crossbow", cv, ca, 0, (0, 0), None, 1.15)],
                      front=[("twang", "muzzle", tv, ta)])
    rig.slot_index["twang"].pop("attachment")  # only shown when it shoots

    hu.stand(rig, 1.5, extra=lambda a: a.rot("head", [(0, 0), (0.5, 6), (1.0, -3), (1.5, 0)]))
    hu.walk(rig, 0.8, stride=24, knee=45, bob=0.04, arm=6, lean=-3, fore=4)

    # attack1: brace, aim, loose (the bolt leaves the muzzle), kick, reload
    a = rig.anim("attack1", 1.0)
    a.move("hip", [(0, 0, 0), (0.3, -0.04, -0.05), (0.45, -0.04, -0.05), (0.5, -0.1, -0.05, "OutQuad"),
                   (0.7, -0.05, -0.05), (1.0, 0, 0)])
    a.rot("thighF", [(0, 0), (0.3, 16), (0.7, 16), (1.0, 0)])
    a.rot("shinF", [(0, 0), (0.3, -18), (0.7, -18), (1.0, 0)])
    a.rot("thighB", [(0, 0), (0.3, -12), (0.7, -12), (1.0, 0)])
    a.rot("shinB", [(0, 0), (0.3, -8), (0.7, -8), (1.0, 0)])
    a.rot("torso", [(0, 0), (0.3, -6), (0.45, -6), (0.5, 5, "OutQuad"), (0.7, 1), (1.0, 0)])
    a.rot("head", [(0, 0), (0.3, -4), (0.45, -4), (0.52, 10, "OutQuad"), (0.75, 0), (1.0, 0)])
    a.rot("armF", [(0, 0), (0.3, 4), (0.45, 4), (0.5, 8, "OutQuad"), (0.7, 2), (1.0, 0)])
    a.rot("forearmF", [(0, 0), (0.3, 12), (0.45, 12), (0.5, 14, "OutQuad"), (0.7, 4), (1.0, 0)])
    a.rot("crossbow", [(0, 0), (0.3, -14), (0.45, -14), (0.5, -6, "OutQuad"), (0.7, -8), (1.0, 0)])
    # the far hand goes back to crank the string after the shot
    a.rot("armB", [(0, 0), (0.45, 0), (0.62, -50), (0.8, -50), (1.0, 0)])
    a.rot("forearmB", [(0, 0), (0.45, 0), (0.62, -40), (0.8, -40), (1.0, 0)])
    a.show("bolt", [(0, "bolt"), (0.45, None), (0.85, "bolt")])
    a.show("twang", [(0, None), (0.45, "twang"), (0.58, None)])
    a.color("twang", [(0.45, "#ffffffff"), (0.58, "#ffffff00")])
    a.scale("muzzle", [(0.45, 0.6, 0.6, "OutQuad"), (0.58, 1.3, 1.3)])
    a.event(0.45)

    hu.dead(rig, 1.3, fall=1, lift=0.12, extra=lambda a: a.rot("crossbow", [(0, 0), (0.3, -60), (0.6, -90)]))
    return rig
