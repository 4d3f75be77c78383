"""Kind 10: the coin thief. A greedy little imp in a purple hood and a
bandit mask, a gold tooth in his grin, hauling a sack bulging with coins
over his shoulder. About 1.3 units tall. He never fights: his "attack" is a
taunt (a shake of the jingling sack, tongue out)."""
from parts import *
import humanoid as hu
from rig import Rig

SKIN = "#f0a868"
HOOD = "#7a3fb0"
HOOD_D = "#3e1a66"
MASK = "#241a34"
SACK = "#c89a5a"
SACK_D = "#7a5428"
GOLD = "#ffc93c"
GOLD_D = "#c07a16"


def coin(s, x, y, r):
    s.circle(x, y, r, fill=s.rad([(0, "#fff0a0"), (0.6, GOLD), (1, GOLD_D)], cx=0.4, cy=0.35), stroke=INK, sw=2.5)
    s.circle(x, y, r * 0.55, stroke=GOLD_D, sw=1.5)


def head():
    s = new(100, 92)
    # hood, pointed and flopping back
    s.path("M16 62 C8 40 16 16 40 10 C52 6 64 8 72 14 C66 4 54 0 40 2 C60 -2 84 6 88 30 C92 44 90 58 84 66 "
           "L22 70 Z", fill=shade(s, HOOD), stroke=INK, sw=SW)
    s.path("M40 2 C28 2 14 8 4 18 C12 18 18 20 22 24", fill=shade(s, HOOD_D), stroke=INK, sw=4)
    # face in the hood opening
    s.path("M38 40 C48 28 70 28 80 38 C90 48 90 62 80 72 C70 80 52 80 44 72 C36 64 32 50 38 40 Z",
           fill=ball(s, SKIN), stroke=INK, sw=4)
    # bandit mask with sly eyes
    s.path("M40 42 C54 38 74 38 90 42 L90 54 C74 52 54 52 40 56 Z", fill=MASK, stroke=INK, sw=3)
    s.path("M40 46 L32 40 L34 50 Z", fill=MASK, stroke=INK, sw=2)
    s.ellipse(66, 48, 5.5, 4, fill="#fffbe8")
    s.circle(68, 48, 2.6, fill="#2a8a3a")
    s.ellipse(82, 47, 4, 3.5, fill="#fffbe8")
    s.circle(83.5, 47, 2, fill="#2a8a3a")
    # long nose and a greedy grin with a gold tooth
    s.path("M84 54 C94 54 100 60 96 64 C92 66 86 64 84 60 Z", fill=shade(s, SKIN), stroke=INK, sw=3)
    s.path("M60 66 C68 72 78 72 84 66 C82 74 72 78 64 74 Z", fill="#3a1430", stroke=INK, sw=3)
    s.rect(70, 67, 5, 5, fill=GOLD, stroke=INK, sw=1.5)
    # hood rim over the face
    s.path("M34 70 C28 50 36 30 56 26 C72 24 86 32 90 42", stroke=HOOD_D, sw=6)
    hl(s, "M26 28 C32 18 42 12 54 11", 3.5)
    return s, (50, 80)


def torso():
    s = new(70, 70)
    # hooded cape over a stripy shirt
    s.path("M20 10 C28 4 44 4 52 10 C58 24 60 42 56 58 L16 58 C12 42 14 24 20 10 Z",
           fill=shade(s, "#e8e0d0"), stroke=INK, sw=SW)
    for y in (22, 34, 46):
        s.path("M16 %g C30 %g 44 %g 58 %g" % (y, y + 3, y + 3, y), stroke="#3a4a8a", sw=5)
    s.path("M12 12 C24 4 40 4 48 10 C44 26 40 44 30 62 L6 56 C6 40 8 24 12 12 Z",
           fill=shade(s, HOOD, vertical=False), stroke=INK, sw=4.5)
    # belt with a coin purse
    s.rect(14, 54, 46, 8, rx=3, fill=shade(s, SACK_D), stroke=INK, sw=3.5)
    s.path("M46 58 C42 66 46 70 52 70 C58 70 60 64 56 58 Z", fill=shade(s, SACK), stroke=INK, sw=3)
    return s, (36, 60)


def sack():
    """The loot sack, tied at the top; anchor at its neck."""
    s = new(120, 120)
    # bulging bag
    s.path("M52 24 C30 26 10 46 8 72 C6 98 28 116 60 116 C92 116 114 98 112 72 C110 46 90 26 68 24 Z",
           fill=ball(s, SACK, cx=0.45, cy=0.4), stroke=INK, sw=SW)
    # patches and seams
    s.rect(26, 76, 20, 18, rx=2, fill=shade(s, "#a87a42"), stroke=INK, sw=3)
    s.pline([(28, 78), (44, 92)], SACK_D, 1.5)
    s.path("M80 40 C92 56 96 76 90 96", stroke=SACK_D, sw=3, op=0.6)
    # coins bursting out of a tear and off the top
    s.path("M78 56 C86 52 96 58 96 66 C90 70 82 68 78 64 Z", fill="#3a2a1a", stroke=INK, sw=3)
    coin(s, 88, 60, 7)
    coin(s, 48, 22, 8)
    coin(s, 62, 16, 8)
    coin(s, 74, 22, 7)
    # tied neck
    s.path("M48 30 C52 20 68 20 72 30 C66 34 54 34 48 30 Z", fill=shade(s, SACK_D), stroke=INK, sw=4)
    s.path("M50 30 C56 36 64 36 70 30", stroke=GOLD, sw=4)
    # the coin sign on the sack, drawn turned so it reads upright while
    # the sack rides neck-down over his shoulder
    with s.g(transform="rotate(125 64 80)"):
        s.circle(64, 80, 14, fill=GOLD, stroke=INK, sw=3.5)
        s.path("M64 72 L64 88 M58 76 C58 72 70 72 70 76 C70 80 58 80 58 84 C58 88 70 88 70 84", stroke=INK, sw=3)
    hl(s, "M20 60 C24 46 34 36 46 32", 4.5)
    s.circle(100, 44, 3, fill="#ffffff")   # glint
    s.circle(40, 14, 2.2, fill="#ffffff")
    return s, (60, 30)


def build():
    rig = Rig("Enemies/10", "Enemy/Thief")
    b = hu.Build(hip=0.46, thigh=0.18, shin=0.2, torso=0.32, upper=0.16, fore=0.15, leg_dx=0.06,
                 shoulder=0.28, shoulder_dy=0.06, arm_rot=(44, 186), fore_rot=(-110, 30), lean=14)
    hu.bones(rig, b)
    rig.bone("sack", "torso", x=0.3, y=-0.02, rot=160, length=0.6)
    pics = dict(head=head(), torso=torso(),
                upperarm=limb(14, 6.5, 6, HOOD),
                forearm=limb(13, 6, 5.5, SKIN, end_pad=6, extra=lambda s, x0, cy, x1: fist(s, x1 + 2, cy, 7, SKIN)),
                thigh=limb(16, 8, 7, "#3a4a8a"),
                shin=limb(18, 6.5, 6, "#3a4a8a", end_pad=10, w_pad=12,
                          extra=lambda s, x0, cy, x1: boot(s, x1 + 1, cy, 20, 13, "#5a3a6a")))
    sv, sa = sack()
    hu.standard_slots(rig, b, pics, behind=[("sack", "sack", sv, sa, 0, (0, 0), None, 0.95)])
    # the far hand clutches the sack's neck over the shoulder
    rig.move_slot("sack", after="forearmB")
    rig.move_slot("armB", after="sack")
    rig.move_slot("forearmB", after="armB")

    hu.stand(rig, 1.2, breath=2, bob=0.015, extra=lambda a: (
        # shifty: looking back over the shoulder, then ahead
        a.rot("head", [(0, 0), (0.3, 8), (0.5, 8), (0.7, -6), (0.9, -6), (1.2, 0)]),
        a.rot("sack", [(0, 0), (0.6, 3), (1.2, 0)])))
    # a scurrying run: quick, low, the sack bouncing on his back
    hu.walk(rig, 0.44, stride=36, knee=70, bob=0.06, arm=36, lean=-10, arms=True,
            extra=lambda a: (a.rot("sack", [(0, -4), (0.11, 6), (0.22, -4), (0.33, 6), (0.44, -4)]),
                             a.rot("armB", [(0, 0), (0.22, 4), (0.44, 0)]),
                             a.rot("forearmB", [(0, 0), (0.22, -4), (0.44, 0)])))

    # attack1: no blow at all, just a taunt: a hop and a shake of the loot
    a = rig.anim("attack1", 0.9)
    a.move("hip", [(0, 0, 0), (0.15, 0, -0.06, "OutQuad"), (0.35, 0, 0.16, "InQuad"), (0.5, 0, 0), (0.6, 0, -0.04), (0.9, 0, 0)])
    a.rot("sack", [(0, 0), (0.35, -14), (0.42, 10), (0.5, -10), (0.58, 8), (0.7, 0)])
    a.scale("sack", [(0, 1, 1), (0.35, 1.08, 0.94), (0.42, 0.95, 1.06), (0.5, 1.06, 0.95), (0.6, 1, 1)])
    a.rot("armF", [(0, 0), (0.25, 150), (0.42, 130), (0.5, 160), (0.58, 130), (0.75, 140), (0.9, 0)])
    a.rot("forearmF", [(0, 0), (0.25, 40), (0.42, 70), (0.5, 40), (0.58, 70), (0.9, 0)])
    a.rot("head", [(0, 0), (0.25, 10), (0.42, -4), (0.5, 10), (0.58, -4), (0.9, 0)])
    a.rot("torso", [(0, 0), (0.35, 8), (0.6, 4), (0.9, 0)])
    a.rot("thighF", [(0, 0), (0.35, 30), (0.5, 0), (0.9, 0)])
    a.rot("shinF", [(0, 0), (0.35, -50), (0.5, 0), (0.9, 0)])
    a.rot("thighB", [(0, 0), (0.35, -20), (0.5, 0), (0.9, 0)])
    a.rot("shinB", [(0, 0), (0.35, -40), (0.5, 0), (0.9, 0)])
    a.event(0.42)

    hu.dead(rig, 1.3, fall=1, lift=0.12,
            extra=lambda a: (a.rot("sack", [(0, 0), (0.3, 40), (0.6, 70)]), a.move("sack", [(0, 0, 0), (0.5, 0.1, 0.3)])))
    return rig
