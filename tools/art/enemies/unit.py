"""The allied unit: a winged guardian knight on the hero's side, in the
kingdom's blue and gold, with white wings, a plumed gold helm and a sun
lance whose orb burns at the tip. About 1.8 units tall (a little shorter
than a hero).

attack1  a lunging lance thrust; at the hit moment the lance is at full
         stretch and the fire orb is launched from its tip ("tip" bone).
dead     its time on the field is over: it kneels, rises into the air and
         fades away."""
from parts import *
import humanoid as hu
from rig import Rig

BLUE = "#3e8cff"
BLUE_D = "#1f4fb0"
GOLD = "#ffc93c"
GOLD_D = "#c07a16"
STEEL = "#dfe8f4"
SKIN = "#ffd6b3"
WING = "#ffffff"
WING_D = "#b8d0f0"
FIRE = "#ff9a2e"


def helm():
    s = new(96, 96)
    # blue plume
    s.path("M40 18 C36 4 50 -2 66 4 C80 10 86 22 84 30 C76 22 62 20 52 24 Z", fill=shade(s, BLUE), stroke=INK, sw=SW)
    s.path("M46 12 C54 6 64 6 72 10", stroke=lighten(BLUE, 0.5), sw=3, op=0.8)
    # face
    s.path("M30 58 C28 42 40 32 56 32 C72 32 82 42 82 58 C82 74 72 84 56 84 C42 84 32 76 30 58 Z", fill=ball(s, SKIN), stroke=INK, sw=SW)
    # gold helm with cheek guard and a brim over the eyes
    s.path("M22 56 C20 34 36 20 56 20 C74 20 88 30 90 48 C76 44 62 44 52 46 L52 72 C44 80 30 78 24 70 Z",
           fill=shade(s, GOLD), stroke=INK, sw=SW)
    s.path("M52 46 C64 44 78 44 90 48", stroke=GOLD_D, sw=3)
    s.path("M30 30 C38 24 48 22 58 23", stroke="#ffffff", sw=4, op=0.7)
    s.circle(38, 56, 4, fill=shade(s, BLUE), stroke=INK, sw=2)
    # friendly determined eye and smile
    s.ellipse(70, 58, 5, 6.5, fill=INK)
    s.circle(71.5, 55.5, 2, fill="#ffffff")
    s.path("M64 49 L78 51", stroke=INK, sw=3)
    s.path("M66 72 C70 75 76 74 79 70", stroke=INK, sw=3)
    return s, (54, 82)


def torso():
    s = new(70, 80)
    # silver breastplate
    s.path("M14 12 C24 4 46 4 56 12 C62 28 62 44 56 58 L14 58 C8 44 8 28 14 12 Z", fill=shade(s, STEEL, vertical=False),
           stroke=INK, sw=SW)
    # blue tabard with a gold sun
    s.path("M22 14 L48 14 L54 78 L36 72 L18 78 Z", fill=shade(s, BLUE), stroke=INK, sw=4.5)
    s.circle(36, 34, 8, fill=shade(s, GOLD), stroke=INK, sw=3)
    for a in range(0, 360, 45):
        p0, p1 = polar(36, 34, 10, a), polar(36, 34, 14, a)
        s.line(p0[0], p0[1], p1[0], p1[1], GOLD, 2.5)
    s.path("M26 18 L44 18", stroke=lighten(BLUE, 0.4), sw=3, op=0.7)
    # gold belt
    s.rect(10, 54, 50, 8, rx=3, fill=shade(s, GOLD), stroke=INK, sw=3.5)
    s.rect(30, 52, 10, 12, rx=2, fill=shade(s, BLUE), stroke=INK, sw=2.5)
    return s, (35, 60)


def wing():
    """A feathered wing along +x from the shoulder; the feathers fan
    towards the picture's top."""
    s = new(150, 110)
    s.path("M10 96 C20 60 50 24 100 8 C120 2 140 4 146 10 C130 18 118 26 110 34 C126 34 136 38 140 44 "
           "C120 48 106 54 98 62 C110 64 118 70 120 78 C100 80 84 84 72 92 C60 100 30 104 10 96 Z",
           fill=s.lin([WING, WING_D], 0, 0, 0, 1), stroke=INK, sw=SW)
    for d in ("M36 86 C56 60 80 42 112 28", "M50 88 C70 72 90 62 114 56", "M64 90 C80 82 96 78 112 76"):
        s.path(d, stroke=WING_D, sw=3)
    s.path("M24 80 C40 50 66 28 100 14", stroke="#ffffff", sw=3, op=0.9)
    return s, (14, 92)


def lance():
    s = new(190, 50)
    cy = 25
    s.path("M4 %g L150 %g" % (cy, cy), stroke=INK, sw=11)
    s.path("M4 %g L150 %g" % (cy, cy), stroke="#f4f0e0", sw=5)
    for x in (40, 60):
        s.rect(x, cy - 6, 8, 12, rx=2, fill=shade(s, GOLD), stroke=INK, sw=2.5)
    # sun head: gold crescent holding a burning orb
    s.path("M146 %g C156 %g 164 %g 168 %g L172 %g C164 %g 156 %g 146 %g Z" % (
        cy - 6, cy - 18, cy - 20, cy - 16, cy + 16, cy + 20, cy + 18, cy + 6), fill=shade(s, GOLD), stroke=INK, sw=3.5)
    s.circle(176, cy, 16, fill=FIRE, op=0.25)
    s.circle(176, cy, 10, fill=s.rad([(0, "#fff6c8"), (0.5, "#ffd23a"), (1, FIRE)]), stroke=INK, sw=3)
    s.circle(173, cy - 3, 3, fill="#ffffff")
    return s, (46, cy)


def flash():
    s = new(90, 90)
    s.circle(45, 45, 42, fill="#ffd23a", op=0.25)
    s.circle(45, 45, 26, fill="#ffd23a", op=0.5)
    for a in range(0, 360, 45):
        p0, p1 = polar(45, 45, 14, a), polar(45, 45, 42 if a % 90 == 0 else 30, a)
        s.line(p0[0], p0[1], p1[0], p1[1], "#fff6c8", 5)
    s.circle(45, 45, 12, fill="#ffffff")
    return s, (45, 45)


def sparkle_pic():
    s = new(60, 60)
    for x, y, r in ((30, 30, 14), (12, 14, 7), (48, 46, 8)):
        s.poly([(x, y - r), (x + r * 0.25, y - r * 0.25), (x + r, y), (x + r * 0.25, y + r * 0.25), (x, y + r),
                (x - r * 0.25, y + r * 0.25), (x - r, y), (x - r * 0.25, y - r * 0.25)], fill="#fff6c8", stroke=GOLD_D, sw=1.5)
    return s, (30, 30)


def build():
    rig = Rig("Unit/unit", "Unit")
    b = hu.Build(hip=0.74, thigh=0.32, shin=0.32, torso=0.5, upper=0.26, fore=0.24, leg_dx=0.08,
                 shoulder=0.44, shoulder_dy=0.07, arm_rot=(196, 196), fore_rot=(50, 64), lean=3)
    hu.bones(rig, b)
    rig.bone("lance", "handF", rot=80, length=1.6)
    rig.bone("tip", "lance", x=1.36)
    rig.bone("wingB", "torso", x=0.4, y=0.14, rot=44)
    rig.bone("wingF", "torso", x=0.42, y=0.1, rot=34)
    rig.bone("glow", "root", y=1.0)
    steel = lambda n, r0, r1, **k: limb(n, r0, r1, STEEL, **k)
    pics = dict(head=helm(), torso=torso(),
                upperarm=limb(20, 9, 8, BLUE, extra=lambda s, x0, cy, x1: s.circle(x0 + 2, cy, 11, fill=shade(s, GOLD), stroke=INK, sw=3.5)),
                forearm=steel(18, 8, 7.5, end_pad=8, extra=lambda s, x0, cy, x1: fist(s, x1 + 3, cy, 9, GOLD_D)),
                thigh=limb(24, 10, 9, BLUE_D),
                shin=steel(24, 9, 8, end_pad=10, w_pad=12, extra=lambda s, x0, cy, x1: boot(s, x1 + 2, cy, 22, 15, GOLD_D)))
    wv, wa = wing()
    lv, la = lance()
    fv, fa = flash()
    sv, sa = sparkle_pic()
    hu.standard_slots(rig, b, pics, behind=[("wingB", "wingB", wv, wa, 0, (0, 0), "#c8d4ec", 0.9)],
                      middle=[("wingF", "wingF", wv, wa)],
                      held_f=[("lance", "lance", lv, la)],
                      front=[("flash", "tip", fv, fa), ("sparkle", "glow", sv, sa)])
    # the near wing sits behind the near arm but over the body
    rig.move_slot("wingF", before="head")
    for s in ("flash", "sparkle"):
        rig.slot_index[s].pop("attachment")

    def flutter(a, amp=6):
        a.wave("wingF", amp, cycles=2 if a.duration > 1 else 1)
        a.wave("wingB", amp, phase=0.1, cycles=2 if a.duration > 1 else 1)

    hu.stand(rig, 1.4, breath=2, bob=0.015, extra=lambda a: (flutter(a), a.rot("lance", [(0, 0), (0.7, -3), (1.4, 0)])))
    hu.walk(rig, 0.7, stride=26, knee=50, bob=0.04, arm=8, lean=-3, fore=4,
            extra=lambda a: (flutter(a, 10), a.rot("lance", [(0, 3), (0.35, -3), (0.7, 3)])))

    # attack1: draw back, then a lunging thrust at full stretch
    a = rig.anim("attack1", 0.9)
    a.move("hip", [(0, 0, 0), (0.28, -0.1, -0.03), (0.34, -0.1, -0.03, "OutQuad"), (0.42, 0.26, -0.08, "OutQuad"),
                   (0.6, 0.24, -0.08), (0.9, 0, 0)])
    a.rot("torso", [(0, 0), (0.28, 8), (0.34, 8, "OutQuad"), (0.42, -12, "OutQuad"), (0.6, -10), (0.9, 0)])
    a.rot("armF", [(0, 0), (0.28, -30), (0.34, -32, "OutQuad"), (0.42, 70, "OutQuad"), (0.6, 66), (0.9, 0)])
    a.rot("forearmF", [(0, 0), (0.28, 60), (0.34, 62, "OutQuad"), (0.42, -50, "OutQuad"), (0.6, -46), (0.9, 0)])
    a.rot("lance", [(0, 0), (0.28, -110), (0.34, -110, "OutQuad"), (0.42, -90, "OutQuad"), (0.6, -88), (0.9, 0)])
    a.rot("armB", [(0, 0), (0.28, 20), (0.42, -40), (0.9, 0)])
    a.rot("thighF", [(0, 0), (0.34, -4), (0.42, 40, "OutQuad"), (0.6, 38), (0.9, 0)])
    a.rot("shinF", [(0, 0), (0.34, 0), (0.42, -36, "OutQuad"), (0.6, -34), (0.9, 0)])
    a.rot("thighB", [(0, 0), (0.34, 6), (0.42, -26, "OutQuad"), (0.6, -24), (0.9, 0)])
    a.rot("shinB", [(0, 0), (0.42, -10), (0.9, 0)])
    a.rot("wingF", [(0, 0), (0.34, 16), (0.42, -14), (0.9, 0)])
    a.rot("wingB", [(0, 0), (0.34, 18), (0.42, -12), (0.9, 0)])
    a.show("flash", [(0, None), (0.42, "flash"), (0.56, None)])
    a.color("flash", [(0.42, "#ffffffff"), (0.56, "#ffffff00")])
    a.scale("tip", [(0.42, 0.5, 0.5, "OutQuad"), (0.56, 1.4, 1.4)])
    a.event(0.42)

    # dead: the guardian's time is up: a kneel, then it rises and fades
    a = rig.anim("dead", 1.6)
    a.move("hip", [(0, 0, 0), (0.4, 0, -0.22), (0.7, 0, -0.22)])
    a.rot("thighF", [(0, 0), (0.4, 70), (0.7, 70)])
    a.rot("shinF", [(0, 0), (0.4, -90), (0.7, -90)])
    a.rot("thighB", [(0, 0), (0.4, -10), (0.7, -10)])
    a.rot("shinB", [(0, 0), (0.4, -80), (0.7, -80)])
    a.rot("torso", [(0, 0), (0.4, -10), (0.7, -8)])
    a.rot("head", [(0, 0), (0.4, -12), (0.8, 6)])
    a.move("root", [(0, 0, 0), (0.7, 0, 0, "InQuad"), (1.6, 0, 1.4)])
    a.rot("wingF", [(0, 0), (0.7, 0), (0.9, -30), (1.1, 20), (1.3, -30), (1.5, 20)])
    a.rot("wingB", [(0, 0), (0.7, 0), (0.9, -26), (1.1, 22), (1.3, -26), (1.5, 22)])
    a.show("sparkle", [(0, None), (0.7, "sparkle")])
    a.scale("glow", [(0.7, 0.3, 0.3, "OutQuad"), (1.2, 1.8, 1.8)])
    a.rot("glow", [(0.7, 0), (1.6, 90)])
    a.fade_all(0.9, 1.6)
    return rig
