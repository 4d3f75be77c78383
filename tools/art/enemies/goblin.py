"""Kind 0: the goblin grunt. A small green goblin in a leather cap and vest,
a chipped short sword in the near hand and a little round buckler on the far
arm. About 1.45 units tall; one overhead chop, hitting at arm's length."""
from parts import *
import humanoid as hu
from rig import Rig

SKIN = "#74c04a"
SKIN_D = "#3f8a2c"
LEATHER = "#9a6434"
LEATHER_D = "#5e3a1c"
CLOTH = "#6b4a8a"
RUST = "#b06a3a"


def head():
    s = new(104, 88)
    # far ear peeking over the back of the head
    s.path("M30 30 C22 20 14 10 8 4 C22 8 32 14 40 24 Z", fill=shade(s, SKIN_D), stroke=INK, sw=SW)
    # near ear: long and pointing back
    s.path("M34 46 C22 44 10 40 2 30 C14 28 28 30 40 36 Z", fill=shade(s, SKIN), stroke=INK, sw=SW)
    s.path("M31 41 C22 39 14 36 9 32", stroke=darken(SKIN, 0.35), sw=3)
    # skull and jaw
    s.path("M26 52 C20 30 36 14 58 16 C78 18 88 32 86 46 C96 50 100 56 96 60 C90 64 84 62 82 64 "
           "C80 74 68 82 56 80 C40 78 30 68 26 52 Z", fill=ball(s, SKIN), stroke=INK, sw=SW)
    # cheek shade and ear inner
    s.path("M34 62 C40 74 52 78 62 76", stroke=darken(SKIN, 0.25), sw=4, op=0.6)
    # leather cap
    s.path("M22 40 C22 20 40 6 60 8 C76 10 86 20 88 34 C70 30 44 30 22 40 Z", fill=shade(s, LEATHER), stroke=INK, sw=SW)
    s.path("M24 39 C44 30 70 30 88 34", stroke=LEATHER_D, sw=3)
    s.path("M56 10 L54 31", stroke=LEATHER_D, sw=2.5)
    for x, y in ((40, 20), (48, 15), (62, 14), (72, 18)):
        s.circle(x, y, 1.8, fill=LEATHER_D)
    hl(s, "M34 20 C42 13 52 11 60 11", 3.5)
    # brow and eyes (near eye big, far eye smaller)
    eye(s, 66, 45, 7.5, 8, iris="#ffd21e", slant=3)
    eye(s, 82, 43, 4.5, 6, iris="#ffd21e", slant=2, sw=2.5)
    # hooked nose
    s.path("M80 48 C92 46 100 52 98 58 C94 62 86 60 82 58 Z", fill=shade(s, SKIN), stroke=INK, sw=4)
    # toothy grin
    s.path("M54 64 C62 70 72 70 80 65 C78 72 70 76 62 74 C58 73 55 69 54 64 Z", fill="#3a1430", stroke=INK, sw=3.5)
    s.poly([(60, 66), (63, 72), (66, 67)], fill="#fff6d8", stroke=INK, sw=1.5)
    s.poly([(72, 68), (74, 73), (77, 66)], fill="#fff6d8", stroke=INK, sw=1.5)
    return s, (52, 78)


def torso():
    s = new(64, 70)
    # green body, pear-shaped, belly forward
    s.path("M18 12 C26 6 40 6 46 12 C54 22 60 36 58 50 C56 62 46 66 32 66 C18 66 8 60 8 48 C8 34 12 20 18 12 Z",
           fill=ball(s, SKIN, cx=0.6), stroke=INK, sw=SW)
    # leather vest over the back and shoulders
    s.path("M16 12 C24 6 36 6 42 10 C36 24 34 40 36 56 L10 54 C6 40 8 22 16 12 Z",
           fill=shade(s, LEATHER, vertical=False), stroke=INK, sw=SW)
    s.path("M40 12 C36 24 35 40 36 55", stroke=LEATHER_D, sw=2.5)
    for y in (22, 32, 42):
        s.line(36, y, 41, y + 1, INK, 2)
    # belly shine
    s.path("M48 26 C54 34 55 42 53 50", stroke=RIM, sw=3.5, op=0.5)
    # rope belt with a bone toggle
    s.path("M8 50 C24 56 44 56 58 50 L58 57 C44 63 24 63 8 57 Z", fill=shade(s, "#c9a46a"), stroke=INK, sw=4)
    s.rect(40, 49, 12, 9, rx=3, fill="#f4ead2", stroke=INK, sw=3)
    # loincloth flap
    s.path("M16 58 L44 58 L40 70 L20 70 Z", fill=shade(s, CLOTH), stroke=INK, sw=4)
    return s, (32, 60)


def upperarm():
    return limb(18, 8, 7, SKIN)


def forearm():
    def x(s, x0, cy, x1):
        s.rect(x0 + 2, cy - 7, 9, 14, rx=3, fill=shade(s, LEATHER), stroke=INK, sw=3)
        fist(s, x1 + 2, cy, 8.5, SKIN)
    return limb(16, 7, 6, SKIN, extra=x, end_pad=6)


def thigh():
    return limb(18, 10, 8, LEATHER, extra=lambda s, x0, cy, x1: s.line(x0, cy + 3, x1, cy + 3, LEATHER_D, 2.5, op=0.7))


def shin():
    def x(s, x0, cy, x1):
        boot(s, x1, cy, 21, 14, "#6b4a2a")
    s, a = limb(20, 7.5, 6.5, SKIN, extra=x, end_pad=10, w_pad=12)
    return s, a


def sword():
    """Chipped short sword along +x, grip at the anchor."""
    s = new(96, 30)
    cy = 15
    s.path("M30 8 L80 9 L92 15 L80 21 L30 22 Z", fill=s.lin([lighten("#c8ccd6", 0.4), "#a9afbd", darken(RUST, 0.1)], 0, 0, 0, 1),
           stroke=INK, sw=4)
    s.path("M54 9 L58 12 L62 9", fill="#a9afbd", stroke=INK, sw=2)  # nick in the edge
    s.circle(44, 18, 2.5, fill=RUST, op=0.8)
    s.circle(70, 17, 1.8, fill=RUST, op=0.8)
    s.line(34, 12, 82, 12.5, RIM, 2.5, op=0.75)
    s.rect(24, 3, 8, 24, rx=3, fill=shade(s, "#7a6a5a"), stroke=INK, sw=3.5)
    s.rect(6, 11, 20, 8, rx=3, fill=shade(s, LEATHER), stroke=INK, sw=3.5)
    s.circle(6, cy, 5, fill="#8a7a6a", stroke=INK, sw=3)
    return s, (15, cy)


def buckler():
    s = new(46, 46)
    s.circle(23, 23, 19, fill=ball(s, "#a0703c"), stroke=INK, sw=SW)
    for a in (-40, 10, 60):
        p0, p1 = polar(23, 23, 18, a), polar(23, 23, 18, a + 180)
        s.line(p0[0], p0[1], p1[0], p1[1], LEATHER_D, 2, op=0.6)
    s.circle(23, 23, 19, stroke="#8a8f9a", sw=3.5)
    s.circle(23, 23, 6.5, fill=shade(s, "#c8ccd6"), stroke=INK, sw=3)
    hl(s, "M10 16 C14 9 20 6 27 6", 3)
    return s, (23, 23)


def build():
    rig = Rig("Enemies/0", "Enemy/Goblin")
    b = hu.Build(hip=0.52, thigh=0.2, shin=0.22, torso=0.38, upper=0.18, fore=0.17, leg_dx=0.07,
                 shoulder=0.34, shoulder_dy=0.06, arm_rot=(205, 186), fore_rot=(55, 30), lean=8)
    hu.bones(rig, b)
    rig.bone("sword", "handF", rot=92, length=0.8)
    rig.bone("swordTip", "sword", x=0.78)
    rig.bone("shield", "handB", rot=-40)
    pics = dict(head=head(), torso=torso(), upperarm=upperarm(), forearm=forearm(), thigh=thigh(), shin=shin())
    sv, sa = sword()
    bv, ba = buckler()
    hu.standard_slots(rig, b, pics, held_f=[("sword", "sword", sv, sa)])
    # the buckler is held up in front of the belly, over the body
    rig.part("shield", "shield", bv, ba)
    rig.move_slot("shield", after="shinF")

    hu.stand(rig, 1.3, extra=lambda a: a.rot("sword", [(0, 0), (0.65, -6), (1.3, 0)]))
    hu.walk(rig, 0.62, stride=30, knee=55, bob=0.05, arm=20, lean=-8,
            extra=lambda a: a.rot("sword", [(0, 8), (0.31, -8), (0.62, 8)]))

    # attack1: sword swung up over the head, a quick overhead chop at arm's
    # length with a lunge, then back on guard
    a = rig.anim("attack1", 0.8)
    a.rot("torso", [(0, 0), (0.24, 12, "InQuad"), (0.3, 12, "OutQuad"), (0.38, -18, "OutQuad"), (0.55, -14), (0.8, 0)])
    a.move("hip", [(0, 0, 0), (0.24, -0.06, 0.02), (0.3, -0.06, 0.02, "OutQuad"), (0.38, 0.22, -0.02, "OutQuad"),
                   (0.55, 0.2, -0.02), (0.8, 0, 0)])
    a.rot("armF", [(0, 0, "OutQuad"), (0.24, 192), (0.3, 196, "OutQuad"), (0.38, 92, "OutQuad"), (0.55, 80), (0.8, 0)])
    a.rot("forearmF", [(0, 0), (0.24, 20), (0.3, 24, "OutQuad"), (0.38, -45, "OutQuad"), (0.55, -35), (0.8, 0)])
    a.rot("sword", [(0, 0), (0.24, -102), (0.3, -104, "OutQuad"), (0.38, -92, "OutQuad"), (0.55, -80), (0.8, 0)])
    a.rot("armB", [(0, 0), (0.24, -20), (0.38, 15), (0.8, 0)])
    a.rot("head", [(0, 0), (0.24, -6), (0.38, 10), (0.8, 0)])
    a.rot("thighF", [(0, 0), (0.3, 8), (0.38, 38, "OutQuad"), (0.55, 36), (0.8, 0)])
    a.rot("shinF", [(0, 0), (0.3, 0), (0.38, -30, "OutQuad"), (0.55, -30), (0.8, 0)])
    a.rot("thighB", [(0, 0), (0.3, -5), (0.38, -25, "OutQuad"), (0.55, -22), (0.8, 0)])
    a.rot("shinB", [(0, 0), (0.3, 0), (0.38, -12), (0.8, 0)])
    a.event(0.36)

    hu.dead(rig, 1.3, fall=1, lift=0.14)
    return rig
