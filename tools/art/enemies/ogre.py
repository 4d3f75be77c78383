"""Boss 12: the ogre warlord. A towering pot-bellied ogre with ochre hide, a
horned iron helmet, a red fur mantle and a skull necklace, swinging a huge
iron-banded spiked club. About 4.2 units tall (twice a hero).

attack1  a club blow brought over the shoulder and down to chest height of
         whoever stands in front (the club head ends about 2.6 ahead).
skill1   a leap and a two-handed ground slam that sends a shock wave a long
         way forward."""
from parts import *
import humanoid as hu
from rig import Rig

K = 2.2          # pictures are drawn small and placed K times larger
SWB = 4.0        # outline in drawing pixels (x K on screen)

SKIN = "#d08a52"
SKIN_D = "#8a4e2a"
IRON = "#7d8698"
IRON_D = "#3e4456"
FUR = "#b8402e"
FUR_D = "#6a1e1a"
LEATHER = "#6a4226"
BONE = "#f2e8cc"
WOOD = "#8a5a32"


def L(w):
    """World length -> drawing pixels."""
    return w * 100.0 / K


def head():
    s = new(104, 100)
    # horns on the helmet
    s.path("M22 30 C10 26 2 14 4 2 C12 10 20 14 30 18 Z", fill=shade(s, BONE), stroke=INK, sw=SWB)
    s.path("M78 24 C86 16 90 6 88 0 C96 8 98 20 90 30 Z", fill=shade(s, darken(BONE, 0.1)), stroke=INK, sw=SWB)
    # face: broad, heavy jaw
    s.path("M16 56 C14 36 30 24 52 24 C76 24 92 36 92 56 C98 62 100 74 96 82 C90 94 70 98 52 98 "
           "C32 98 18 90 16 74 Z", fill=ball(s, SKIN), stroke=INK, sw=SWB)
    # iron helmet with a nose guard
    s.path("M14 48 C14 24 32 10 54 10 C76 10 94 24 94 46 C80 40 66 38 54 38 C40 38 26 42 14 48 Z",
           fill=shade(s, IRON), stroke=INK, sw=SWB)
    s.path("M64 38 L70 38 L72 58 L66 60 Z", fill=shade(s, IRON), stroke=INK, sw=3)
    s.path("M14 48 C30 40 74 36 94 46", stroke=IRON_D, sw=3)
    for x in (26, 40, 80):
        s.circle(x, 40 if x != 80 else 40, 2.2, fill="#e8e2f0", stroke=INK, sw=1.2)
    hl(s, "M26 24 C34 16 44 13 54 13", 3)
    # angry little eyes under the rim
    eye(s, 78, 50, 5, 4.5, iris="#ffcf2a", slant=2, sw=2.2)
    eye(s, 56, 51, 4.5, 4, iris="#ffcf2a", slant=-2, sw=2.2)
    # bulbous nose
    s.path("M74 58 C86 54 96 60 94 68 C90 74 80 72 74 68 Z", fill=shade(s, SKIN), stroke=INK, sw=3)
    # underbite with tusks
    s.path("M52 80 C62 84 80 84 94 78", stroke=INK, sw=3.5)
    s.path("M60 82 C58 72 60 66 64 62 C66 68 68 76 68 82 Z", fill=shade(s, BONE), stroke=INK, sw=3)
    s.path("M84 80 C84 72 86 68 90 66 C91 72 92 76 91 80 Z", fill=shade(s, BONE), stroke=INK, sw=2.5)
    # stubble and warts
    s.circle(40, 70, 2.5, fill=SKIN_D)
    s.path("M30 84 C40 94 56 96 70 94", stroke=SKIN_D, sw=3, op=0.6)
    return s, (52, 92)


def torso():
    s = new(120, 124)
    # big round belly
    s.path("M24 22 C40 8 78 8 94 22 C110 40 116 70 108 92 C100 112 76 120 56 118 C34 116 14 104 12 82 "
           "C10 60 12 38 24 22 Z", fill=ball(s, SKIN, cx=0.62, cy=0.45), stroke=INK, sw=SWB)
    s.path("M84 60 C92 72 94 86 88 98", stroke=RIM, sw=4, op=0.4)
    s.circle(86, 84, 2.5, fill=SKIN_D)  # belly button
    s.path("M60 50 C70 56 84 56 96 50", stroke=SKIN_D, sw=3, op=0.6)
    # fur mantle over the shoulders and back
    s.path("M10 30 C16 10 44 0 72 4 C86 6 94 12 98 20 C88 24 80 30 78 38 L70 30 L66 42 L58 32 L52 46 L46 34 L38 50 "
           "L34 36 L24 56 L22 40 L10 58 Z", fill=shade(s, FUR), stroke=INK, sw=SWB)
    s.path("M20 16 C34 8 52 6 66 8", stroke=lighten(FUR, 0.35), sw=3, op=0.7)
    # skull necklace
    s.path("M40 30 C54 46 80 48 96 34", stroke=INK, sw=2.5)
    for x, y in ((52, 40), (68, 46), (84, 42)):
        s.path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (x - 6, y, x - 6, y - 8, x + 6, y - 8, x + 6, y,
                                                              x + 6, y + 6, x - 6, y + 6, x - 6, y), fill=BONE, stroke=INK, sw=2.2)
        s.circle(x - 2, y - 1, 1.4, fill=INK)
        s.circle(x + 2.5, y - 1, 1.4, fill=INK)
    # wide belt with an iron skull buckle and a fur loincloth
    s.path("M12 92 C36 104 84 104 108 92 L108 106 C84 118 36 118 12 106 Z", fill=shade(s, LEATHER), stroke=INK, sw=SWB)
    s.path("M66 92 C66 86 84 86 84 94 C84 102 78 108 75 108 C72 108 66 102 66 94 Z", fill=shade(s, IRON), stroke=INK, sw=3)
    s.circle(72, 96, 2, fill=INK)
    s.circle(78, 96, 2, fill=INK)
    s.path("M24 108 L58 110 L52 124 L40 118 L30 124 Z", fill=shade(s, "#7a5a3a"), stroke=INK, sw=3)
    return s, (60, 106)


def cape():
    """The mantle's tail hanging down the back; anchor at the shoulders."""
    s = new(80, 130)
    s.path("M20 4 C40 0 62 4 70 12 C74 50 76 90 72 124 L62 114 L54 126 L46 112 L36 126 L30 110 L16 120 "
           "C8 84 6 44 20 4 Z", fill=shade(s, FUR_D, vertical=False), stroke=INK, sw=SWB)
    s.path("M28 14 C32 50 32 86 28 112", stroke=FUR, sw=3, op=0.6)
    return s, (44, 10)


def upperarm():
    def x(s, x0, cy, x1):
        s.path("M%s %s C%s %s %s %s %s %s" % (f(x0 - 4), f(cy - 14), f(x0 + 6), f(cy - 20), f(x0 + 18), f(cy - 18), f(x0 + 22), f(cy - 12)),
               stroke=FUR, sw=6)
    return limb(L(0.62), 15, 12, SKIN, sw=SWB, extra=x)


def forearm():
    def x(s, x0, cy, x1):
        s.rect(x0 + 4, cy - 13, L(0.34), 26, rx=4, fill=shade(s, IRON), stroke=INK, sw=3)
        for k in (0.3, 0.7):
            s.circle(x0 + 4 + L(0.34) * k, cy - 8, 1.8, fill="#e8e2f0")
        fist(s, x1 + 4, cy, 14, SKIN, sw=SWB)
    return limb(L(0.58), 13, 12, SKIN, sw=SWB, extra=x, end_pad=10)


def thigh():
    def x(s, x0, cy, x1):
        for k in (0.3, 0.6):
            xx = x0 + (x1 - x0) * k
            s.line(xx - 3, cy - 14, xx + 3, cy + 14, darken(LEATHER, 0.4), 2.5)
    return limb(L(0.56), 17, 14, LEATHER, sw=SWB, extra=x)


def shin():
    def x(s, x0, cy, x1):
        # fur-topped boot
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (f(x0 + 10), f(cy - 16), f(x0 + 18), f(cy - 18), f(x0 + 18), f(cy + 18), f(x0 + 10), f(cy + 16)),
               fill=FUR, stroke=INK, sw=3)
        boot(s, x1 + 2, cy, 28, 20, "#5a3a22", sw=SWB)
    return limb(L(0.52), 14, 13, SKIN, sw=SWB, extra=x, end_pad=12, w_pad=14)


def club():
    """Huge spiked club along +x; the grip is the anchor."""
    s = new(L(2.5) + 20, 64)
    cy = 32
    n = L(2.5)
    # handle widening to a heavy head
    s.path("M6 %g L%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g L%g %g L6 %g Z" % (
        cy - 5, n * 0.45, cy - 8, n * 0.7, cy - 18, n * 0.96, cy - 24, n + 6, cy - 10, n + 12, cy + 6, n * 0.96, cy + 24,
        n * 0.7, cy + 18, n * 0.45, cy + 8, cy + 5), fill=shade(s, WOOD), stroke=INK, sw=SWB)
    for k in (0.62, 0.86):
        x = n * k
        s.rect(x - 4, cy - 22 * k - 2, 8, 44 * k + 4, rx=2, fill=shade(s, IRON), stroke=INK, sw=2.5)
    for x, y, a in ((n * 0.74, cy - 16, -100), (n * 0.92, cy - 22, -80), (n + 8, cy - 2, -10), (n * 0.92, cy + 22, 80),
                    (n * 0.74, cy + 16, 100), (n * 0.82, cy - 19, -90)):
        spike(s, x, y, a, 9, 7, "#c8d0de", sw=2.2)
    s.line(12, cy - 2, n * 0.9, cy - 12, RIM, 2.5, op=0.4)
    for x in (14, 22, 30):
        s.line(x, cy - 6, x + 3, cy + 6, LEATHER, 3)
    return s, (18, cy)


def build():
    rig = Rig("Enemies/12", "Enemy/OgreWarlord")
    b = hu.Build(hip=1.42, thigh=0.6, shin=0.56, torso=1.64, upper=0.68, fore=0.62, leg_dx=0.26,
                 shoulder=1.4, shoulder_dy=0.26, arm_rot=(176, 190), fore_rot=(18, 34), lean=10, neck=-0.08)
    hu.bones(rig, b)
    rig.bone("club", "handF", rot=70, length=2.5)
    rig.bone("clubHead", "club", x=1.56)
    rig.bone("cape", "torso", x=1.4, y=0.3, rot=180)
    pics = dict(head=head(), torso=torso(), upperarm=upperarm(), forearm=forearm(), thigh=thigh(), shin=shin())
    cv, ca = club()
    kv, ka = cape()
    hu.standard_slots(rig, b, pics, scale=K, behind=[("cape", "cape", kv, ka, 90)],
                      held_f=[("club", "club", cv, ca, 0, (0, 0), None, 0.68)])

    hu.stand(rig, 2.0, breath=2.5, bob=0.05, arm=3, extra=lambda a: (
        a.rot("club", [(0, 0), (1.0, -4), (2.0, 0)]), a.rot("cape", [(0, 0), (1.0, 3), (2.0, 0)])))
    hu.walk(rig, 1.2, stride=22, knee=40, bob=0.1, arm=14, lean=-3, fore=8, extra=lambda a: (
        a.rot("club", [(0, 6), (0.6, -6), (1.2, 6)]), a.rot("cape", [(0, -3), (0.3, 3), (0.6, -3), (0.9, 3), (1.2, -3)])))

    # attack1: club swung up behind the head and brought down to chest height
    a = rig.anim("attack1", 1.4)
    a.rot("torso", [(0, 0), (0.5, 14), (0.58, 14, "InQuad"), (0.7, -18, "OutQuad"), (0.95, -14), (1.4, 0)])
    a.move("hip", [(0, 0, 0), (0.5, -0.2, 0.04), (0.58, -0.2, 0.04, "InQuad"), (0.7, 0.15, -0.12, "OutQuad"),
                   (0.95, 0.14, -0.12), (1.4, 0, 0)])
    a.rot("armF", [(0, 0), (0.5, 190), (0.58, 196, "InQuad"), (0.7, 48, "OutQuad"), (0.95, 44), (1.4, 0)])
    a.rot("forearmF", [(0, 0), (0.5, 10), (0.58, 12, "InQuad"), (0.7, -4, "OutQuad"), (0.95, -2), (1.4, 0)])
    a.rot("club", [(0, 0), (0.5, -60), (0.58, -64, "InQuad"), (0.7, -55, "OutQuad"), (0.95, -50), (1.4, 0)])
    a.rot("armB", [(0, 0), (0.5, 30), (0.7, -30), (1.4, 0)])
    a.rot("head", [(0, 0), (0.5, -8), (0.7, 10), (1.4, 0)])
    a.rot("thighF", [(0, 0), (0.58, 6), (0.7, 30, "OutQuad"), (0.95, 28), (1.4, 0)])
    a.rot("shinF", [(0, 0), (0.58, 0), (0.7, -24, "OutQuad"), (0.95, -24), (1.4, 0)])
    a.rot("thighB", [(0, 0), (0.58, -4), (0.7, -20, "OutQuad"), (0.95, -18), (1.4, 0)])
    a.rot("shinB", [(0, 0), (0.7, -8), (1.4, 0)])
    a.rot("cape", [(0, 0), (0.58, -10), (0.7, 12), (1.0, 0)])
    a.event(0.7)

    # skill1: a roar, a hop, and both hands drive the club into the ground
    a = rig.anim("skill1", 2.0)
    a.rot("head", [(0, 0), (0.3, 24), (0.6, 24), (0.8, 0), (1.1, 10), (2.0, 0)])
    a.rot("torso", [(0, 0), (0.3, 10), (0.6, 10), (0.85, 18), (0.92, 18, "InQuad"), (1.05, -34, "OutQuad"), (1.45, -30), (2.0, 0)])
    a.move("hip", [(0, 0, 0), (0.6, 0, 0), (0.75, 0, -0.2, "OutQuad"), (0.92, 0.1, 0.5, "InQuad"), (1.05, 0.3, -0.2, "OutQuad"),
                   (1.45, 0.3, -0.2), (2.0, 0, 0)])
    for arm, off in (("F", 0), ("B", 12)):
        a.rot("arm" + arm, [(0, 0), (0.3, -40), (0.6, -40), (0.85, 180 + off), (0.92, 186 + off, "InQuad"),
                            (1.05, 60 + off, "OutQuad"), (1.45, 56 + off), (2.0, 0)])
        a.rot("forearm" + arm, [(0, 0), (0.3, 40), (0.6, 40), (0.85, 20), (1.05, -16), (1.45, -14), (2.0, 0)])
    a.rot("club", [(0, 0), (0.6, 0), (0.85, -70), (0.92, -70, "InQuad"), (1.05, -62, "OutQuad"), (1.45, -60), (2.0, 0)])
    a.rot("thighF", [(0, 0), (0.6, 0), (0.75, 20), (0.92, 10), (1.05, 50, "OutQuad"), (1.45, 48), (2.0, 0)])
    a.rot("shinF", [(0, 0), (0.6, 0), (0.75, -40), (0.92, -20), (1.05, -60, "OutQuad"), (1.45, -58), (2.0, 0)])
    a.rot("thighB", [(0, 0), (0.6, 0), (0.75, 16), (0.92, -10), (1.05, -10, "OutQuad"), (1.45, -8), (2.0, 0)])
    a.rot("shinB", [(0, 0), (0.6, 0), (0.75, -40), (0.92, -20), (1.05, -50, "OutQuad"), (1.45, -48), (2.0, 0)])
    a.rot("cape", [(0, 0), (0.92, -20), (1.05, 20), (1.4, 0)])
    a.scale("root", [(0, 1, 1), (1.04, 1, 1, "OutQuad"), (1.1, 1.05, 0.94, "OutQuad"), (1.25, 1, 1)])
    a.event(1.05)

    hu.dead(rig, 2.0, fall=1, lift=0.5, tk=1.4, reach=2.0, fade=(1.3, 2.0),
            extra=lambda a: a.rot("club", [(0, 0), (0.5, -40), (0.9, -70)]))
    return rig
