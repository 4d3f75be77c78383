"""Kind 2: the orc axeman. A hunched, broad teal-skinned orc with tusks, a
black topknot, red war paint, a spiked iron pauldron and a heavy bearded
axe. About 1.95 units tall; a big diagonal swing that lands at arm's length
plus the axe."""
from parts import *
import humanoid as hu
from rig import Rig

SKIN = "#5f9a86"
SKIN_D = "#2f5e55"
IRON = "#8c95a6"
IRON_D = "#4e566a"
LEATHER = "#7a4a2a"
PAINT = "#d8323a"
HAIR = "#2a1e2e"


def head():
    s = new(110, 104)
    # topknot
    s.path("M34 20 C28 8 36 0 44 4 C48 8 46 16 42 22 Z", fill=shade(s, HAIR), stroke=INK, sw=SW)
    s.rect(34, 18, 12, 8, rx=3, fill="#c9a46a", stroke=INK, sw=3)
    # ear
    s.path("M26 52 C16 50 8 44 4 36 C14 36 24 40 30 44 Z", fill=shade(s, SKIN), stroke=INK, sw=SW)
    # head: low brow, massive under-jaw
    s.path("M26 60 C18 40 26 22 48 20 C70 18 84 28 86 44 C92 48 96 56 94 64 C104 70 104 84 96 90 "
           "C84 98 60 100 46 94 C32 88 28 74 26 60 Z", fill=ball(s, SKIN), stroke=INK, sw=SW)
    # war paint stripes
    s.path("M50 30 L58 56", stroke=PAINT, sw=5)
    s.path("M62 28 L68 50", stroke=PAINT, sw=4)
    # heavy brow ridge and small mean eye
    s.path("M60 40 C70 36 82 38 90 44 C84 46 76 46 68 48 Z", fill=darken(SKIN, 0.15), stroke=INK, sw=4)
    eye(s, 78, 50, 6, 5.5, iris="#ff5a2a", slant=2, lid=False, sw=2.5)
    # snout
    s.path("M86 54 C94 52 100 58 98 64 C94 66 88 64 86 60 Z", fill=shade(s, SKIN), stroke=INK, sw=3.5)
    s.circle(93, 60, 1.8, fill=INK)
    # mouth and tusks jutting up from the under-jaw
    s.path("M62 82 C72 84 86 82 96 78", stroke=INK, sw=4)
    s.path("M70 84 C68 74 70 66 74 62 C76 68 78 76 78 83 Z", fill=shade(s, "#fff2d6"), stroke=INK, sw=3.5)
    s.path("M88 80 C88 72 90 66 94 64 C95 70 96 76 95 80 Z", fill=shade(s, "#fff2d6"), stroke=INK, sw=3)
    # jaw shade and scar
    s.path("M36 80 C44 92 60 96 74 94", stroke=SKIN_D, sw=4, op=0.6)
    s.pline([(44, 64), (52, 72)], INK, 2.5)
    hl(s, "M36 32 C42 25 50 22 58 22", 4)
    return s, (50, 92)


def torso():
    s = new(112, 104)
    # broad barrel chest, wider at the shoulders
    s.path("M22 14 C40 4 78 4 94 16 C104 34 102 60 90 80 C80 94 36 96 24 84 C12 66 10 34 22 14 Z",
           fill=ball(s, SKIN, cx=0.6), stroke=INK, sw=SW)
    # chest and belly lines
    s.path("M62 26 C70 36 84 38 92 32", stroke=SKIN_D, sw=3.5, op=0.7)
    s.path("M70 56 C78 58 84 56 88 52", stroke=SKIN_D, sw=3, op=0.6)
    s.path("M60 22 C66 18 78 18 86 22", stroke=RIM, sw=4, op=0.45)
    # leather strap across the chest
    s.path("M26 14 L36 10 L92 74 L84 82 Z", fill=shade(s, LEATHER), stroke=INK, sw=4)
    s.circle(62, 44, 5, fill=shade(s, IRON), stroke=INK, sw=3)
    # belt and kilt of leather straps
    s.path("M18 78 C40 86 76 86 96 76 L96 88 C76 98 40 98 18 90 Z", fill=shade(s, LEATHER), stroke=INK, sw=4.5)
    s.rect(58, 78, 18, 14, rx=3, fill=shade(s, IRON), stroke=INK, sw=3.5)
    s.path("M24 90 L40 96 L36 104 L20 100 Z", fill=shade(s, "#8a5a34"), stroke=INK, sw=3.5)
    s.path("M44 94 L62 96 L62 104 L44 103 Z", fill=shade(s, "#8a5a34"), stroke=INK, sw=3.5)
    s.path("M66 95 L86 92 L90 100 L68 104 Z", fill=shade(s, "#8a5a34"), stroke=INK, sw=3.5)
    return s, (56, 88)


def pauldron():
    """Spiked iron shoulder plate on the near shoulder; anchor at the joint."""
    s = new(76, 70)
    for x, ang in ((20, -120), (36, -95), (52, -70)):
        spike(s, x, 22, ang, 20, 11, IRON, sw=3.5)
    s.path("M6 40 C6 20 22 10 38 10 C56 10 70 22 70 40 C60 46 50 48 38 48 C24 48 14 46 6 40 Z",
           fill=shade(s, IRON), stroke=INK, sw=SW)
    s.path("M10 40 C22 46 54 46 66 40 L64 50 C52 56 24 56 12 50 Z", fill=shade(s, IRON_D), stroke=INK, sw=4)
    for x in (20, 38, 56):
        s.circle(x, 44, 2.2, fill="#e8e2f0", stroke=INK, sw=1.5)
    hl(s, "M16 28 C22 18 32 14 42 14", 3.5)
    return s, (38, 34)


def axe():
    """Bearded axe along +x; grip at the anchor near the haft's end."""
    s = new(150, 88)
    cy = 52
    s.path("M6 %g L120 %g" % (cy, cy - 2), stroke=INK, sw=13)
    s.path("M6 %g L120 %g" % (cy, cy - 2), stroke="#8a5a32", sw=7)
    s.line(10, cy - 2, 116, cy - 4, RIM, 2, op=0.45)
    for x in (14, 22):
        s.line(x, cy - 6, x + 4, cy + 6, INK, 2.5)
    # the head: wide bearded blade on the picture's top side (leading edge)
    d = ("M100 %g C98 %g 92 %g 86 %g C98 %g 120 %g 142 %g C140 %g 132 %g 124 %g L126 %g C132 %g 138 %g 142 %g "
         "C132 %g 118 %g 104 %g Z" % (cy - 8, cy - 20, cy - 36, cy - 46, cy - 50, cy - 46, cy - 40,
                                      cy - 30, cy - 18, cy - 10, cy + 4, cy + 8, cy + 14, cy + 20, cy + 20, cy + 14, cy + 8))
    s.path(d, fill=s.lin([lighten(IRON, 0.5), IRON, IRON_D], 0, 0, 1, 1), stroke=INK, sw=SW)
    s.path("M92 %g C104 %g 124 %g 138 %g" % (cy - 44, cy - 46, cy - 42, cy - 38), stroke=RIM, sw=3.5, op=0.8)
    s.circle(112, cy - 2, 4, fill=IRON_D, stroke=INK, sw=2.5)
    s.path("M118 %g L128 %g" % (cy - 26, cy - 14), stroke=IRON_D, sw=2.5)
    return s, (14, cy)


def build():
    rig = Rig("Enemies/2", "Enemy/Orc")
    b = hu.Build(hip=0.7, thigh=0.3, shin=0.28, torso=0.66, upper=0.28, fore=0.25, leg_dx=0.12,
                 shoulder=0.56, shoulder_dy=0.1, arm_rot=(176, 188), fore_rot=(16, 38), lean=14)
    hu.bones(rig, b)
    rig.bone("axe", "handF", rot=80, length=1.0)
    rig.bone("axeHead", "axe", x=0.98, y=0.14)
    hv, ha = head()
    tv, ta = torso()
    pics = dict(head=(hv, ha), torso=(tv, ta),
                upperarm=limb(24, 14, 12, SKIN),
                forearm=limb(20, 12, 11, SKIN, end_pad=8, extra=lambda s, x0, cy, x1: (
                    s.rect(x0 + 6, cy - 13, 14, 26, rx=4, fill=shade(s, LEATHER), stroke=INK, sw=3.5),
                    fist(s, x1 + 3, cy, 13, SKIN))),
                thigh=limb(24, 15, 13, LEATHER, extra=lambda s, x0, cy, x1: s.line(x0, cy + 5, x1, cy + 5, darken(LEATHER, 0.3), 3)),
                shin=limb(22, 12, 11, SKIN, end_pad=10, w_pad=14, extra=lambda s, x0, cy, x1: (
                    s.rect(x0 + 4, cy - 13, 22, 26, rx=5, fill=shade(s, IRON), stroke=INK, sw=3.5),
                    boot(s, x1 + 2, cy, 28, 18, "#5a3a22"))))
    av, aa = axe()
    pv, pa = pauldron()
    hu.standard_slots(rig, b, pics, held_f=[("axe", "axe", av, aa, 0, (0, 0), None, 0.8)],
                      front=[("pauldron", "torso", pv, pa, -90, (0.6, -0.08), None, 0.72)])
    # a bulky orc: the body and head pictures are drawn a size up
    rig.place("torso", "torso", "torso", tv, ta, rot=-90, scale=0.86)
    rig.place("head", "head", "head", hv, ha, rot=-90, scale=0.84)

    hu.stand(rig, 1.6, breath=3, bob=0.02, extra=lambda a: a.rot("axe", [(0, 0), (0.8, -5), (1.6, 0)]))
    hu.walk(rig, 0.9, stride=24, knee=45, bob=0.03, arm=18, lean=-4,
            extra=lambda a: a.rot("axe", [(0, 6), (0.45, -6), (0.9, 6)]))

    # attack1: the axe hauled back over the shoulder, a heavy diagonal chop
    a = rig.anim("attack1", 1.0)
    a.rot("torso", [(0, 0), (0.35, 16, "InOutQuad"), (0.42, 16, "OutQuad"), (0.52, -22, "OutQuad"), (0.7, -18), (1.0, 0)])
    a.move("hip", [(0, 0, 0), (0.35, -0.08, 0.02), (0.42, -0.08, 0.02, "OutQuad"), (0.52, 0.22, -0.06, "OutQuad"),
                   (0.7, 0.2, -0.06), (1.0, 0, 0)])
    a.rot("armF", [(0, 0, "InOutQuad"), (0.35, 186), (0.42, 190, "OutQuad"), (0.52, 88, "OutQuad"), (0.7, 76), (1.0, 0)])
    a.rot("forearmF", [(0, 0), (0.35, -8), (0.42, -6, "OutQuad"), (0.52, -58, "OutQuad"), (0.7, -50), (1.0, 0)])
    a.rot("axe", [(0, 0), (0.35, -70), (0.42, -74, "OutQuad"), (0.52, -58, "OutQuad"), (0.7, -50), (1.0, 0)])
    a.rot("armB", [(0, 0), (0.35, 40), (0.52, -30), (1.0, 0)])
    a.rot("forearmB", [(0, 0), (0.35, 30), (0.52, 0), (1.0, 0)])
    a.rot("head", [(0, 0), (0.35, -10), (0.52, 12), (1.0, 0)])
    a.rot("thighF", [(0, 0), (0.42, 8), (0.52, 36, "OutQuad"), (0.7, 34), (1.0, 0)])
    a.rot("shinF", [(0, 0), (0.42, 0), (0.52, -28, "OutQuad"), (0.7, -28), (1.0, 0)])
    a.rot("thighB", [(0, 0), (0.42, -4), (0.52, -26, "OutQuad"), (0.7, -24), (1.0, 0)])
    a.rot("shinB", [(0, 0), (0.42, 0), (0.52, -10), (1.0, 0)])
    a.event(0.5)

    hu.dead(rig, 1.3, fall=1, lift=0.2, extra=lambda a: a.rot("axe", [(0, 0), (0.4, -50), (0.7, -70)]))
    return rig
