"""Boss 14: the demon knight. A tall, lean knight in black plate cracked with
ember-red light, a horned helm with burning eyes, a tattered crimson cape
and a huge greatsword whose edge glows like a forge. About 4.6 units tall.

attack1  a two-handed overhead cleave; the blade's point ends about 3
         ahead, low.
skill1   a whirlwind: two full turns with the blade held out level, a
         ring of fire trailing it (hit moments at each turn)."""
from parts import *
import humanoid as hu
from rig import Rig

K = 2.4
SWB = 3.8

PLATE = "#3a3450"
PLATE_L = "#6e6890"
PLATE_D = "#1c1828"
EMBER = "#ff4a2a"
EMBER_L = "#ffb03a"
CAPE = "#9a1a2e"
CAPE_D = "#4a0a18"
HORN = "#e8dcc0"
BLADE = "#4a4660"


def L(w):
    return w * 100.0 / K


def seam(s, pts_, w=2.6):
    s.pline(pts_, EMBER, w * 2.6, op=0.28)
    s.pline(pts_, EMBER, w)
    s.pline(pts_, EMBER_L, w * 0.4)


def helm():
    s = new(112, 100)
    # great curling horns
    s.path("M34 40 C20 36 8 24 6 6 C16 16 28 22 42 26 Z", fill=shade(s, HORN), stroke=INK, sw=SWB)
    s.path("M70 30 C78 18 92 10 108 10 C100 18 92 28 86 40 Z", fill=shade(s, darken(HORN, 0.12)), stroke=INK, sw=SWB)
    # helm
    s.path("M24 46 C24 26 40 16 58 16 C78 16 92 28 92 46 L94 70 C94 84 82 94 62 94 L40 94 C28 94 22 84 22 72 Z",
           fill=shade(s, PLATE, vertical=False), stroke=INK, sw=SWB)
    # face plate with a T slit full of fire
    s.path("M58 22 C74 24 90 34 92 48 L94 70 C94 84 82 94 66 94 L58 94 Z", fill=shade(s, PLATE_L, light=0.15), stroke=INK, sw=3)
    s.path("M56 48 L96 46 L96 54 L80 55 L80 78 L72 78 L72 56 L56 56 Z", fill="#1a0a10", stroke=INK, sw=2.5)
    glow_eye(s, 66, 51, 3.2, EMBER_L)
    glow_eye(s, 88, 50, 2.8, EMBER_L)
    s.path("M74 60 L78 60 L78 74 L74 74 Z", fill=EMBER, op=0.6)
    # crest ridge and rivets, an ember crack
    s.path("M40 18 C50 12 64 12 74 18", stroke=PLATE_L, sw=4)
    for x, y in ((34, 60), (34, 76), (46, 86)):
        s.circle(x, y, 2, fill=PLATE_L, stroke=INK, sw=1.2)
    seam(s, [(40, 34), (46, 44), (42, 54)], 2)
    hl(s, "M32 32 C38 24 46 20 56 19", 3)
    return s, (58, 90)


def torso():
    s = new(104, 120)
    # narrow-waisted black cuirass, broad shoulders
    s.path("M14 18 C30 6 74 6 90 18 C96 36 92 60 80 78 C76 88 74 96 74 104 L30 104 C30 96 28 88 24 78 "
           "C12 60 8 36 14 18 Z", fill=shade(s, PLATE, vertical=False), stroke=INK, sw=SWB)
    s.path("M52 12 L52 100", stroke=PLATE_D, sw=3)
    s.path("M62 14 C74 26 80 44 76 64", stroke=PLATE_L, sw=4, op=0.6)
    # glowing cracks: the fire inside
    seam(s, [(38, 30), (46, 40), (40, 52), (48, 62)])
    seam(s, [(64, 50), (70, 60), (64, 70)], 2.2)
    # demon face boss on the chest
    s.path("M44 30 C48 24 58 24 62 30 C64 38 58 44 53 46 C48 44 42 38 44 30 Z", fill=shade(s, PLATE_L), stroke=INK, sw=2.5)
    s.circle(49, 33, 2, fill=EMBER)
    s.circle(57, 33, 2, fill=EMBER)
    # belt and a tasset skirt of plates
    s.rect(26, 94, 52, 10, rx=3, fill=shade(s, PLATE_D), stroke=INK, sw=3)
    s.rect(46, 92, 12, 14, rx=2, fill=shade(s, EMBER_L), stroke=INK, sw=2.5)
    s.path("M24 104 L50 104 L46 120 L26 118 Z", fill=shade(s, PLATE), stroke=INK, sw=3)
    s.path("M54 104 L80 104 L78 118 L58 120 Z", fill=shade(s, PLATE), stroke=INK, sw=3)
    return s, (52, 100)


def pauldron():
    s = new(70, 60)
    s.path("M4 40 C4 18 20 6 36 6 C54 6 68 18 68 40 C56 48 16 48 4 40 Z", fill=shade(s, PLATE_L, light=0.2), stroke=INK, sw=SWB)
    s.path("M8 40 C20 48 52 48 64 40 L62 50 C50 56 20 56 10 50 Z", fill=shade(s, PLATE), stroke=INK, sw=3)
    spike(s, 30, 12, -110, 18, 10, HORN, sw=2.6)
    spike(s, 46, 12, -80, 14, 9, HORN, sw=2.6)
    seam(s, [(20, 30), (28, 36)], 1.8)
    return s, (36, 32)


def cape():
    s = new(80, 170)
    s.path("M16 4 C34 0 56 2 66 8 C72 60 78 120 76 164 L66 150 L58 168 L50 148 L40 166 L32 146 L22 162 L14 140 "
           "C6 96 6 44 16 4 Z", fill=shade(s, CAPE, vertical=False), stroke=INK, sw=SWB)
    s.path("M56 12 C62 60 66 110 64 150", stroke=CAPE_D, sw=4, op=0.7)
    s.path("M26 12 C24 60 24 100 22 138", stroke=lighten(CAPE, 0.3), sw=3, op=0.6)
    return s, (40, 8)


def plate(length, r0, r1, more=None, end_pad=0, w_pad=0):
    def x(s, x0, cy, x1):
        s.line(x0 + r0 * 0.3, cy + r0 * 0.5, x1, cy + r1 * 0.5, PLATE_D, 2.5)
        if more:
            more(s, x0, cy, x1)
    return limb(length, r0, r1, PLATE, sw=SWB, extra=x, end_pad=end_pad, w_pad=w_pad, light=0.4)


def forearm():
    def more(s, x0, cy, x1):
        s.path("M%s %s L%s %s L%s %s Z" % (f(x0 + 10), f(cy - 10), f(x0 + 4), f(cy - 22), f(x0 + 20), f(cy - 10)),
               fill=shade(s, HORN), stroke=INK, sw=2.2)
        seam(s, [(x0 + 12, cy + 2), (x0 + 22, cy - 2)], 1.8)
        fist(s, x1 + 4, cy, 11, PLATE_D, sw=SWB)
    return plate(L(0.62), 11, 10, more=more, end_pad=10, w_pad=12)


def shin():
    def more(s, x0, cy, x1):
        s.circle(x0, cy, 12, fill=shade(s, PLATE_L), stroke=INK, sw=3)
        spike(s, x0 + 2, cy - 10, -100, 10, 7, HORN, sw=2.2)
        boot(s, x1 + 2, cy, 30, 18, PLATE_D, sw=SWB)
        seam(s, [(x0 + 16, cy), (x0 + 30, cy + 2)], 1.8)
    return plate(L(0.68), 12, 11, more=more, end_pad=12, w_pad=16)


def greatsword():
    n = L(2.7)
    s = new(n + 20, 60)
    cy = 30
    # hilt: pommel, wrapped grip, horned guard
    s.circle(8, cy, 7, fill=shade(s, EMBER_L), stroke=INK, sw=3)
    s.rect(12, cy - 5, 34, 10, rx=3, fill=shade(s, "#3a1a1a"), stroke=INK, sw=3)
    s.path("M46 %g C40 %g 38 %g 42 %g L54 %g L54 %g L42 %g C38 %g 40 %g 46 %g Z" % (
        cy - 4, cy - 14, cy - 24, cy - 28, cy - 8, cy + 8, cy + 28, cy + 24, cy + 14, cy + 4),
        fill=shade(s, PLATE_L), stroke=INK, sw=3)
    # the blade: broad, dark, with a white-hot edge and a glow around it
    tip = n + 16
    s.path("M54 %g L%g %g L%g %g L%g %g L54 %g Z" % (cy - 16, tip - 30, cy - 15, tip, cy, tip - 30, cy + 12, cy + 12),
           fill=EMBER, op=0.22)
    s.path("M54 %g L%g %g L%g %g L%g %g L54 %g Z" % (cy - 11, tip - 34, cy - 10, tip - 2, cy, tip - 34, cy + 8, cy + 8),
           fill=s.lin([PLATE_L, BLADE, PLATE_D], 0, 0, 0, 1), stroke=INK, sw=SWB)
    s.path("M56 %g L%g %g L%g %g" % (cy - 8, tip - 34, cy - 7, tip - 6, cy - 1), stroke=EMBER_L, sw=3)
    s.path("M56 %g L%g %g L%g %g" % (cy - 8, tip - 34, cy - 7, tip - 6, cy - 1), stroke="#fff6c8", sw=1.2)
    seam(s, [(70, cy + 2), (110, cy + 1), (150, cy + 3)], 2)
    return s, (28, cy)


def swoosh():
    """The fire ring the whirlwind leaves behind; centred on its anchor."""
    s = new(260, 90)
    c = 130
    s.ellipse(c, 45, 126, 36, stroke=EMBER, sw=18, op=0.25)
    s.ellipse(c, 45, 124, 34, stroke=EMBER_L, sw=8, op=0.55)
    s.ellipse(c, 45, 122, 33, stroke="#fff6c8", sw=2.5, op=0.8)
    return s, (c, 45)


def build():
    rig = Rig("Enemies/14", "Enemy/DemonKnight")
    b = hu.Build(hip=1.76, thigh=0.78, shin=0.74, torso=1.86, upper=0.74, fore=0.68, leg_dx=0.22,
                 shoulder=1.64, shoulder_dy=0.22, arm_rot=(200, 192), fore_rot=(58, 50), lean=4, neck=-0.04)
    hu.bones(rig, b)
    rig.bone("sword", "handF", rot=70, length=2.7)
    rig.bone("swordTip", "sword", x=2.6)
    rig.bone("cape", "torso", x=1.7, y=0.3, rot=180)
    rig.bone("swoosh", "root", x=0.25, y=2.2)
    pics = dict(head=helm(), torso=torso(), upperarm=plate(L(0.66), 12, 11), forearm=forearm(),
                thigh=plate(L(0.72), 15, 12), shin=shin())
    sv, sa = greatsword()
    cv, ca = cape()
    pv, pa = pauldron()
    wv, wa = swoosh()
    hu.standard_slots(rig, b, pics, scale=K, behind=[("cape", "cape", cv, ca, 90, (0, 0), None, 0.9)],
                      held_f=[("sword", "sword", sv, sa)],
                      front=[("pauldron", "torso", pv, pa, -90, (1.7, -0.12), None, 0.6),
                             ("swoosh", "swoosh", wv, wa, 0, (0, 0), None, 1.3)])
    tv, ta = pics["torso"]
    rig.place("torso", "torso", "torso", tv, ta, rot=-90, scale=K * 0.92)
    rig.slot_index["swoosh"].pop("attachment")
    hv, ha = pics["head"]
    rig.place("head", "head", "head", hv, ha, rot=-90, scale=K * 0.84)

    hu.stand(rig, 2.0, breath=2, bob=0.04, arm=2, extra=lambda a: (
        a.rot("sword", [(0, 0), (1.0, -3), (2.0, 0)]), a.wave("cape", 4, cycles=2)))
    hu.walk(rig, 1.1, stride=24, knee=40, bob=0.09, arm=6, lean=-3, fore=4, extra=lambda a: (
        a.rot("sword", [(0, 2), (0.55, -2), (1.1, 2)]), a.wave("cape", 6, base=-6, cycles=2)))

    # attack1: the greatsword raised over the head in both hands, a cleave
    a = rig.anim("attack1", 1.3)
    for arm, off in (("F", 0), ("B", -14)):
        a.rot("arm" + arm, [(0, 0), (0.46, 150 + off), (0.52, 154 + off, "InQuad"), (0.62, 24 + off, "OutQuad"), (0.85, 20 + off), (1.3, 0)])
    a.rot("forearmF", [(0, 0), (0.46, 10), (0.52, 12, "InQuad"), (0.62, -40, "OutQuad"), (0.85, -36), (1.3, 0)])
    a.rot("forearmB", [(0, 0), (0.46, 20), (0.62, -30), (1.3, 0)])
    a.rot("sword", [(0, 0), (0.46, -40), (0.52, -44, "InQuad"), (0.62, -40, "OutQuad"), (0.85, -36), (1.3, 0)])
    a.rot("torso", [(0, 0), (0.46, 14), (0.52, 16, "InQuad"), (0.62, -20, "OutQuad"), (0.85, -18), (1.3, 0)])
    a.move("hip", [(0, 0, 0), (0.46, -0.2, 0.04), (0.52, -0.2, 0.04, "InQuad"), (0.62, 0.3, -0.2, "OutQuad"), (0.85, 0.28, -0.2), (1.3, 0, 0)])
    a.rot("thighF", [(0, 0), (0.52, 0), (0.62, 34, "OutQuad"), (0.85, 32), (1.3, 0)])
    a.rot("shinF", [(0, 0), (0.52, 0), (0.62, -34, "OutQuad"), (0.85, -32), (1.3, 0)])
    a.rot("thighB", [(0, 0), (0.52, 0), (0.62, -22), (0.85, -20), (1.3, 0)])
    a.rot("shinB", [(0, 0), (0.62, -16), (1.3, 0)])
    a.rot("head", [(0, 0), (0.46, -6), (0.62, 8), (1.3, 0)])
    a.rot("cape", [(0, 0), (0.52, -14), (0.62, 14), (1.0, 0)])
    a.event(0.62)

    # skill1: a whirlwind; turning shows as the figure's width swinging
    # through zero, twice round
    a = rig.anim("skill1", 1.9)
    a.rot("armF", [(0, 0), (0.4, 60), (1.4, 60), (1.9, 0)])
    a.rot("armB", [(0, 0), (0.4, 50), (1.4, 50), (1.9, 0)])
    a.rot("forearmF", [(0, 0), (0.4, -50), (1.4, -50), (1.9, 0)])
    a.rot("forearmB", [(0, 0), (0.4, -40), (1.4, -40), (1.9, 0)])
    a.rot("sword", [(0, 0), (0.4, -53), (1.4, -53), (1.9, 0)])
    a.move("hip", [(0, 0, 0), (0.4, 0, -0.5), (1.4, 0, -0.5), (1.9, 0, 0)])
    a.rot("torso", [(0, 0), (0.4, -6), (1.4, -6), (1.9, 0)])
    a.rot("thighF", [(0, 0), (0.4, 56), (1.4, 56), (1.9, 0)])
    a.rot("shinF", [(0, 0), (0.4, -70), (1.4, -70), (1.9, 0)])
    a.rot("thighB", [(0, 0), (0.4, -30), (1.4, -30), (1.9, 0)])
    a.rot("shinB", [(0, 0), (0.4, -46), (1.4, -46), (1.9, 0)])
    a.scale("root", [(0, 1, 1), (0.4, 1, 1, "InSine"), (0.6, -1, 1, "OutSine"), (0.8, 1, 1, "InSine"),
                     (1.0, -1, 1, "OutSine"), (1.2, 1, 1), (1.9, 1, 1)])
    a.rot("cape", [(0, 0), (0.4, 30), (1.2, 30), (1.6, 0)])
    a.show("swoosh", [(0, None), (0.45, "swoosh"), (1.3, None)])
    a.color("swoosh", [(0.45, "#ffffff00"), (0.55, "#ffffffff"), (1.1, "#ffffffff"), (1.3, "#ffffff00")])
    a.scale("swoosh", [(0.45, 0.7, 0.7, "OutQuad"), (0.7, 1.05, 1), (1.3, 1.15, 1.05)])
    a.event(0.6)
    a.event(1.0)

    hu.dead(rig, 2.0, fall=1, lift=0.5, tk=1.4, reach=2.0, fade=(1.3, 2.0),
            extra=lambda a: a.rot("sword", [(0, 0), (0.5, 50), (0.9, 80)]))
    return rig
