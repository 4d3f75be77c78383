"""The support airship: a cheerful little sun-yellow blimp with blue
stripes, a wooden gondola with its goggled pilot waving from the window, a
buzzing propeller, and a gift crate tied with a red ribbon hanging below on
two ropes. The ship flies about 4.6 units above its origin (the game makes
it near the ground at the left edge and flies it across).

run_gift  cruising with the crate swinging underneath (loop)
attack1   over the hero: it slows, the crate swings forward and the hook
          lets go ("attack1_1" at the release); the crate drops under a
          little parachute
run       cruising on without the crate (loop)"""
from parts import *
from rig import Rig

YELLOW = "#ffd23a"
YELLOW_D = "#e08a1e"
BLUE = "#3ea0ff"
BLUE_D = "#1f5bc4"
WOOD = "#b07a42"
WOOD_D = "#6a4222"
RED = "#e8383f"
RED_D = "#9a1430"
CREAM = "#fff4d6"
SKIN = "#ffd6b3"
SWP = 6.0


def envelope():
    s = new(340, 150)
    # the gas bag: a fat rounded blimp, nose to the right
    d = "M20 76 C20 36 90 10 180 10 C260 10 330 36 332 76 C330 116 260 142 180 142 C90 142 20 116 20 76 Z"
    s.path(d, fill=s.lin([lighten(YELLOW, 0.5), YELLOW, YELLOW_D], 0, 0, 0, 1), stroke=INK, sw=SWP)
    # blue stripes wrapping round it
    for x0, x1 in ((96, 124), (200, 228)):
        s.path("M%g 14 C%g 50 %g 102 %g 140 L%g 140 C%g 102 %g 50 %g 13 Z" % (x0, x0 - 10, x0 - 10, x0, x1, x1 - 10, x1 - 10, x1),
               fill=s.lin([lighten(BLUE, 0.4), BLUE, BLUE_D], 0, 0, 0, 1), stroke=INK, sw=3.5)
    # shine and a rim light
    s.path("M60 40 C100 22 160 18 220 22", stroke="#ffffff", sw=8, op=0.6)
    s.path("M70 50 C90 42 110 38 130 36", stroke="#ffffff", sw=4, op=0.5)
    # a friendly face on the nose
    s.ellipse(292, 62, 7, 9, fill=INK)
    s.circle(294, 59, 2.5, fill="#ffffff")
    s.path("M282 92 C292 102 308 100 316 90", stroke=INK, sw=4)
    s.circle(272, 84, 7, fill="#ff8a8a", op=0.6)
    # nose cap
    s.path("M318 56 C332 62 334 90 318 96 C326 86 326 66 318 56 Z", fill=RED, stroke=INK, sw=3)
    return s, (176, 76)


def fin():
    s = new(130, 150)
    # tail fins: one up, one down, with a red edge
    s.path("M110 60 L40 8 C30 4 22 8 24 18 L40 62 Z", fill=shade(s, BLUE), stroke=INK, sw=SWP)
    s.path("M110 90 L40 142 C30 146 22 142 24 132 L40 88 Z", fill=shade(s, BLUE_D), stroke=INK, sw=SWP)
    s.path("M36 16 L48 52", stroke="#ffffff", sw=3, op=0.6)
    s.path("M24 18 L40 62 M24 132 L40 88", stroke=RED, sw=5)
    return s, (110, 75)


def gondola():
    s = new(170, 100)
    # rigging up to the bag
    for x in (30, 70, 110, 150):
        s.line(x, 4, x + (90 - x) * 0.15, 30, INK, 3)
    # wooden cabin with a round window and its pilot
    s.path("M14 30 L156 30 C160 60 146 90 120 94 L50 94 C24 90 10 60 14 30 Z", fill=shade(s, WOOD), stroke=INK, sw=SWP)
    for y in (48, 66, 84):
        s.path("M18 %g C60 %g 110 %g 154 %g" % (y, y + 2, y + 2, y), stroke=WOOD_D, sw=2.5, op=0.8)
    s.rect(10, 24, 150, 10, rx=4, fill=shade(s, RED), stroke=INK, sw=3.5)
    s.circle(108, 56, 18, fill="#cfe8ff", stroke=INK, sw=4)
    # the pilot: round face, goggles, a scarf
    s.circle(108, 58, 11, fill=SKIN, stroke=INK, sw=2.5)
    s.path("M97 52 C100 44 116 44 119 52", fill=WOOD_D, stroke=INK, sw=2)
    s.circle(104, 53, 4, fill="#9ad4ff", stroke=INK, sw=1.8)
    s.circle(112, 53, 4, fill="#9ad4ff", stroke=INK, sw=1.8)
    s.path("M104 63 C107 66 111 66 113 63", stroke=INK, sw=2)
    s.path("M100 68 L118 68 L124 74 L112 72 Z", fill=RED, stroke=INK, sw=1.8)
    s.circle(108, 56, 18, fill="#ffffff", op=0.18)
    s.path("M98 44 C102 40 108 39 112 40", stroke="#ffffff", sw=2.5, op=0.8)
    # hook under the floor
    s.path("M84 94 L84 100", stroke=INK, sw=4)
    return s, (85, 30)


def prop():
    """The propeller seen edge on; it spins by its height swinging."""
    s = new(40, 120)
    s.path("M20 60 C12 40 12 14 20 4 C28 14 28 40 20 60 C28 80 28 106 20 116 C12 106 12 80 20 60 Z",
           fill=shade(s, "#d8dce8", vertical=False), stroke=INK, sw=4)
    s.circle(20, 60, 7, fill=shade(s, RED), stroke=INK, sw=3)
    return s, (20, 60)


def motor():
    s = new(60, 40)
    s.path("M56 8 L14 10 C4 12 4 28 14 30 L56 32 Z", fill=shade(s, "#8d96a8"), stroke=INK, sw=4)
    s.line(20, 14, 50, 13, "#ffffff", 2.5, op=0.6)
    return s, (56, 20)


def flag():
    s = new(70, 40)
    s.path("M4 4 L4 36", stroke=INK, sw=4)
    s.path("M6 6 C26 2 40 14 66 8 L60 20 L66 32 C40 38 26 26 6 30 Z", fill=shade(s, RED), stroke=INK, sw=3.5)
    s.path("M24 14 L30 20 L24 24 Z", fill=YELLOW)
    return s, (4, 36)


def ropes():
    """Two ropes from the hook down to the crate; anchor at the hook, the
    ropes along +x."""
    s = new(110, 50)
    s.line(6, 25, 104, 8, INK, 5)
    s.line(6, 25, 104, 42, INK, 5)
    s.line(6, 25, 104, 8, "#e8d4a8", 2)
    s.line(6, 25, 104, 42, "#e8d4a8", 2)
    s.circle(6, 25, 5, fill="#8d96a8", stroke=INK, sw=2.5)
    return s, (6, 25)


def crate():
    s = new(96, 96)
    # a wooden gift crate tied with a red ribbon and a big bow
    s.rect(10, 24, 76, 66, rx=6, fill=shade(s, "#d89a5a"), stroke=INK, sw=SWP)
    for y in (44, 64):
        s.line(14, y, 82, y, WOOD_D, 2.5, op=0.7)
    s.rect(40, 24, 16, 66, fill=shade(s, RED, vertical=False), stroke=INK, sw=3)
    s.rect(10, 50, 76, 12, fill=shade(s, RED), stroke=INK, sw=3)
    s.path("M48 24 C30 4 14 10 22 22 C26 28 40 26 48 24 Z", fill=shade(s, RED), stroke=INK, sw=3.5)
    s.path("M48 24 C66 4 82 10 74 22 C70 28 56 26 48 24 Z", fill=shade(s, RED), stroke=INK, sw=3.5)
    s.circle(48, 24, 6, fill=RED_D, stroke=INK, sw=3)
    s.path("M16 32 C20 28 28 28 34 28", stroke="#ffffff", sw=3.5, op=0.6)
    for x, y in ((76, 34), (20, 80)):
        s.poly([(x, y - 7), (x + 2, y - 2), (x + 7, y), (x + 2, y + 2), (x, y + 7), (x - 2, y + 2), (x - 7, y), (x - 2, y - 2)],
               fill="#fff6c8", stroke=YELLOW_D, sw=1.2)
    return s, (48, 20)


def chute():
    s = new(160, 110)
    s.path("M10 60 C10 20 50 4 80 4 C110 4 150 20 150 60 C140 52 130 52 120 60 C110 52 100 52 90 60 "
           "C80 52 70 52 60 60 C50 52 40 52 30 60 C22 52 16 52 10 60 Z", fill=s.lin([CREAM, "#9ad4ff"], 0, 0, 0, 1),
           stroke=INK, sw=4.5)
    for x in (60, 100):
        s.path("M%g 6 C%g 20 %g 40 %g 58" % (x, x - 4, x - 4, x), stroke=BLUE, sw=3)
    for x in (12, 60, 100, 148):
        s.line(x, 60, 80, 106, INK, 2)
    return s, (80, 106)


def build():
    rig = Rig("Plane/plane", "Plane")
    rig.bone("root")
    rig.bone("ship", "root", y=4.6)
    rig.bone("gondola", "ship", x=0.2, y=-0.92)
    rig.bone("motor", "gondola", x=-0.62, y=-0.42)
    rig.bone("prop", "motor", x=-0.56)
    rig.bone("fin", "ship", x=-1.5)
    rig.bone("flag", "fin", x=-0.4, y=0.7)
    # (a hair off straight down: some software renderers mis-draw pictures
    # turned exactly a quarter turn)
    rig.bone("hook", "gondola", x=-0.01, y=-0.7, rot=-89.5)
    rig.bone("gift", "hook", x=1.04, rot=89.5)
    rig.bone("chute", "gift", y=0.3)

    pv, pa = prop()
    rig.part("prop", "prop", pv, pa)
    mv, ma = motor()
    rig.part("motor", "motor", mv, ma)
    rv, ra = ropes()
    rig.part("ropes", "hook", rv, ra)
    cv, ca = chute()
    rig.part("chute", "chute", cv, ca)
    rig.slot_index["chute"].pop("attachment")
    gv, ga = crate()
    rig.part("gift", "gift", gv, ga)
    fv, fa = fin()
    rig.part("fin", "fin", fv, fa)
    lv, la = flag()
    rig.part("flag", "flag", lv, la)
    dv, da = gondola()
    rig.part("gondola", "gondola", dv, da)
    ev, ea = envelope()
    rig.part("envelope", "ship", ev, ea)
    rig.move_slot("gondola", before="envelope")

    def cruise(a, sway=True):
        d = a.duration
        a.move("ship", [(0, 0, 0), (d / 2, 0, -0.1), (d, 0, 0)])
        a.rot("ship", [(0, 0), (d / 4, 2), (3 * d / 4, -2), (d, 0)])
        # the propeller's blade turns round: its height swings through zero
        a.wave("prop", 1.0, phase=0.25, cycles=8, channel="scale", axis="y", samples=4)
        a.wave("flag", 8, cycles=2)
        if sway:
            a.rot("hook", [(0, -6), (d / 2, 6), (d, -6)])
            a.rot("gift", [(0, 4), (d / 2, -4), (d, 4)])

    a = rig.anim("run_gift", 1.2)
    cruise(a)

    a = rig.anim("run", 1.2)
    cruise(a, sway=False)
    a.show("gift", [(0, None)])
    a.show("ropes", [(0, None)])

    # attack1: brake over the hero, the crate swings forward, the hook
    # opens and the crate drops away under its parachute
    a = rig.anim("attack1", 1.3)
    a.wave("prop", 1.0, phase=0.25, cycles=6, channel="scale", axis="y", samples=4)
    a.wave("flag", 6, cycles=2)
    a.rot("ship", [(0, 0), (0.3, 6, "OutQuad"), (0.6, -3), (0.8, 0), (1.3, 0)])
    a.move("ship", [(0, 0, 0), (0.3, 0, 0.1), (0.8, 0, 0), (0.9, 0, 0.12, "OutQuad"), (1.3, 0, 0.05)])
    a.rot("hook", [(0, 0), (0.3, -22, "OutQuad"), (0.55, 18), (0.8, 10)])
    a.rot("gift", [(0, 0), (0.3, 16), (0.55, -12), (0.8, -8), (1.3, 0)])
    a.show("ropes", [(0, "ropes"), (0.8, None)])
    a.show("chute", [(0, None), (0.86, "chute")])
    a.move("gift", [(0.8, 0, 0, "InQuad"), (1.3, 1.2, 0)])
    a.scale("chute", [(0.86, 0.2, 0.2, "OutBack"), (1.1, 1, 1)])
    a.event(0.8)
    return rig
