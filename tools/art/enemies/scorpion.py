"""Boss 15: the sand scorpion titan. A huge desert scorpion in sun-baked
gold and rust armour, venom glowing green in its eyes, its mouth and the
sting of a tail that rears high over its back. About 6 units long (claws to
tail) and 4.2 tall at the tail's crest. The figure's origin is under its
head, so distances are measured from its face, not from its middle.

attack1  rears up and spits a venom glob from the mouth (the "muzzle"
         bone); the glob leaves at the hit moment.
skill1   the tail whips over its head and drives the sting into the ground
         far in front (the "stingTip" bone)."""
from parts import *
from rig import Rig

SHELL = "#e0a040"
SHELL_L = "#ffd880"
SHELL_D = "#9a5418"
RUST = "#b8562a"
VENOM = "#7cff8a"
VENOM_D = "#2aa84a"
BACKT = "#b8aab0"
SWB = 7.0


def plate_d(x0, y0, x1, y1, bulge=0.25):
    """A convex shell segment between two x positions, flat-ish bottom."""
    w, h = x1 - x0, y1 - y0
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(x0), f(y1 - h * 0.2),
        f(x0 - w * 0.05), f(y0 + h * 0.2), f(x0 + w * 0.2), f(y0 - h * bulge), f(x0 + w * 0.5), f(y0 - h * bulge),
        f(x1 - w * 0.2), f(y0 - h * bulge), f(x1 + w * 0.05), f(y0 + h * 0.2), f(x1), f(y1 - h * 0.2),
        f(x1 - w * 0.2), f(y1 + h * 0.1), f(x0 + w * 0.2), f(y1 + h * 0.1), f(x0), f(y1 - h * 0.2)))


def shell_fill(s, name="sh"):
    return s.lin([SHELL_L, SHELL, SHELL_D], 0, 0, 0, 1, name=name)


def head():
    """Front body: head and carapace; anchor at the body's centre."""
    s = new(230, 150)
    s.path("M20 90 C14 50 50 24 110 22 C160 20 204 40 218 76 C226 96 216 116 196 122 C150 132 70 132 36 122 "
           "C24 116 20 104 20 90 Z", fill=shell_fill(s), stroke=INK, sw=SWB)
    # carapace ridges and a rim light
    s.path("M60 40 C60 70 62 100 64 124", stroke=SHELL_D, sw=4, op=0.7)
    s.path("M120 24 C122 60 124 96 126 128", stroke=SHELL_D, sw=4, op=0.7)
    hl(s, "M44 48 C70 30 110 26 150 28", 6)
    # rust bands
    s.path("M30 104 C80 114 150 114 214 100", stroke=RUST, sw=6, op=0.8)
    # cluster of glowing eyes on top of the head
    for x, y, r in ((172, 48, 8), (190, 54, 6.5), (156, 44, 5.5)):
        glow_eye(s, x, y, r, VENOM)
    # mandibles at the front
    s.path("M198 98 C214 96 230 104 228 116 C220 120 206 116 198 110 Z", fill=shade(s, RUST), stroke=INK, sw=5)
    s.path("M196 110 C208 114 222 124 216 134 C206 134 198 124 194 118 Z", fill=shade(s, darken(RUST, 0.2)), stroke=INK, sw=5)
    return s, (110, 80)


def abdomen():
    s = new(260, 140)
    xs = [10, 70, 124, 176, 224, 254]
    for i in range(len(xs) - 1):
        top = 20 + i * 4
        s.path(plate_d(xs[i], top, xs[i + 1] + 8, 120 - i * 6, bulge=0.18), fill=shell_fill(s, name="a%d" % i), stroke=INK, sw=SWB)
        s.path("M%s %s C%s %s %s %s" % (f(xs[i] + 14), f(top + 10), f(xs[i] + 30), f(top + 2), f(xs[i] + 46), f(top + 4)),
               stroke=RIM, sw=4, op=0.45)
    # pale belly plates underneath
    s.path("M20 112 C80 124 180 122 250 104", stroke=SHELL_L, sw=6, op=0.7)
    return s, (250, 66)


def tail_seg(length, r0, r1):
    def x(s, x0, cy, x1):
        s.path("M%s %s C%s %s %s %s" % (f(x0 - r0 * 0.4), f(cy - r0 * 0.6), f(x0 + length * 0.4), f(cy - r0 * 1.0), f(x1), f(cy - r1 * 0.7)),
               stroke=RIM, sw=4, op=0.5)
        s.path("M%s %s L%s %s" % (f(x1 + r1 * 0.2), f(cy - r1), f(x1 + r1 * 0.2), f(cy + r1)), stroke=SHELL_D, sw=3)
    return limb(length, r0, r1, SHELL, sw=SWB, extra=x)


def sting():
    s = new(150, 110)
    # bulb full of venom, then the curved barb
    s.circle(44, 56, 36, fill=s.rad([(0, lighten(VENOM, 0.5)), (0.5, VENOM), (1, VENOM_D)], cx=0.4, cy=0.4), stroke=INK, sw=SWB)
    s.circle(44, 56, 50, fill=VENOM, op=0.15)
    s.path("M70 36 C100 30 130 40 146 70 C128 60 104 58 78 72 Z", fill=shade(s, "#3a2a2a"), stroke=INK, sw=5)
    s.path("M40 34 C50 28 60 30 66 36", stroke="#ffffff", sw=4, op=0.7)
    s.circle(30, 60, 6, fill="#ffffff", op=0.5)
    return s, (14, 56)


def claw_arm(length, r0, r1):
    return limb(length, r0, r1, SHELL, sw=SWB, extra=lambda s, x0, cy, x1: hl(s, "M%s %s L%s %s" % (
        f(x0), f(cy - r0 * 0.6), f(x1), f(cy - r1 * 0.6)), 4))


def pincer():
    """The claw's fixed half (hand and lower finger); anchor at the wrist."""
    s = new(220, 130)
    s.path("M10 60 C10 30 40 16 80 20 C120 24 150 40 170 56 C190 70 204 88 214 110 C190 100 168 94 146 92 "
           "C120 96 90 104 60 102 C30 100 10 88 10 60 Z", fill=shell_fill(s), stroke=INK, sw=SWB)
    for x, y in ((160, 86), (180, 92), (196, 100)):
        s.poly([(x, y), (x + 4, y - 9), (x + 9, y + 1)], fill=SHELL_L, stroke=INK, sw=2.5)
    hl(s, "M30 40 C50 26 80 22 110 26", 5)
    s.path("M40 84 C70 90 100 88 130 82", stroke=RUST, sw=5, op=0.8)
    return s, (16, 60)


def finger():
    """The claw's moving upper finger; anchor at its hinge."""
    s = new(150, 60)
    s.path("M8 34 C30 10 80 4 120 14 C132 18 142 26 146 38 C124 30 100 30 76 38 C54 44 26 46 8 34 Z",
           fill=shell_fill(s), stroke=INK, sw=6)
    for x in (60, 84, 108):
        s.poly([(x, 36), (x + 4, 46), (x + 9, 34)], fill=SHELL_L, stroke=INK, sw=2.5)
    return s, (12, 32)


def leg(length, r0, r1, tip=False):
    def x(s, x0, cy, x1):
        if tip:
            s.poly([(x1 - 4, cy - r1), (x1 + 26, cy), (x1 - 4, cy + r1)], fill=shade(s, SHELL_D), stroke=INK, sw=4)
        s.line(x0 + 6, cy - r0 * 0.4, x1 - 4, cy - r1 * 0.4, RIM, 3, op=0.5)
    return limb(length, r0, r1, SHELL, sw=6, extra=x, end_pad=30 if tip else 0)


def glob():
    s = new(70, 60)
    s.ellipse(34, 30, 30, 24, fill=VENOM, op=0.3)
    s.path("M10 30 C10 14 30 8 46 14 C60 18 66 30 60 40 C52 52 24 54 14 44 Z", fill=s.rad(
        [(0, "#e8ffe8"), (0.4, VENOM), (1, VENOM_D)], cx=0.4, cy=0.35), stroke=INK, sw=4)
    s.circle(28, 22, 5, fill="#ffffff", op=0.8)
    return s, (34, 30)


def build():
    rig = Rig("Enemies/15", "Enemy/ScorpionTitan")
    rig.bone("root")
    # everything hangs from "size", so the whole beast scales in one place
    rig.bone("size", "root", sx=0.86, sy=0.86)
    rig.bone("body", "size", x=-0.7, y=1.2)
    rig.bone("muzzle", "body", x=1.24, y=-0.32)
    rig.bone("abdomen", "body", x=-0.95, y=0.08, rot=4)
    # the tail rises from the end of the abdomen and curls forward
    rig.bone("tail1", "abdomen", x=-1.6, y=0.24, rot=112, length=0.62)
    prev = "tail1"
    for i, rot in ((2, -24), (3, -28), (4, -30), (5, -30)):
        rig.bone("tail%d" % i, prev, x=0.62, rot=rot, length=0.6)
        prev = "tail%d" % i
    rig.bone("sting", "tail5", x=0.6, rot=-36, length=0.9)
    rig.bone("stingTip", "sting", x=1.34, y=0.06)
    # claws
    for side, dy, rot in (("B", 0.2, -4), ("F", -0.05, -16)):
        rig.bone("clawArm" + side, "body", x=0.7, y=dy - 0.2, rot=rot, length=0.9)
        rig.bone("clawFore" + side, "clawArm" + side, x=0.9, rot=48, length=0.7)
        rig.bone("claw" + side, "clawFore" + side, x=0.7, rot=-36, length=1.1)
        rig.bone("finger" + side, "claw" + side, x=0.5, y=0.36, rot=6, length=0.9)
    # three legs a side, hanging from the body and abdomen
    # each leg arches out from the body and plants its tip: (name, parent,
    # x, upper leg angle, lower leg bend)
    legs = (("1", "body", 0.4, -28, -66), ("2", "abdomen", -0.3, -62, -30), ("3", "abdomen", -1.0, -146, 56))
    for side, dy, spread in (("B", 0.12, 10), ("F", -0.12, 0)):
        for n, parent, x, rot, bend in legs:
            rig.bone("leg%s%s" % (n, side), parent, x=x + (0.15 if side == "B" else 0), y=dy - 0.3,
                     rot=rot + (spread if rot > -90 else -spread), length=0.7)
            rig.bone("foot%s%s" % (n, side), "leg%s%s" % (n, side), x=0.7, rot=bend, length=0.7)

    T = [tail_seg(44, 30, 27), tail_seg(44, 27, 24), tail_seg(44, 24, 22), tail_seg(44, 22, 20), tail_seg(44, 20, 18)]
    up, lo = leg(54, 12, 10), leg(52, 10, 7, tip=True)
    # far side first
    for n, _, _, _, _ in legs:
        rig.part("leg%sB" % n, "leg%sB" % n, up[0], up[1], color=BACKT, pic="leg")
        rig.part("foot%sB" % n, "foot%sB" % n, lo[0], lo[1], color=BACKT, pic="foot")
    ca, cf, pc, fg = claw_arm(76, 22, 18), claw_arm(58, 18, 16), pincer(), finger()
    rig.part("clawArmB", "clawArmB", ca[0], ca[1], color=BACKT, pic="clawArm")
    rig.part("clawForeB", "clawForeB", cf[0], cf[1], color=BACKT, pic="clawFore")
    rig.part("fingerB", "fingerB", fg[0], fg[1], color=BACKT, pic="finger")
    rig.part("clawB", "clawB", pc[0], pc[1], color=BACKT, pic="pincer")
    for i in range(1, 6):
        rig.part("tail%d" % i, "tail%d" % i, T[i - 1][0], T[i - 1][1], pic="tail%d" % i)
    sv, sa = sting()
    rig.part("sting", "sting", sv, sa)
    av, aa = abdomen()
    rig.part("abdomen", "abdomen", av, aa, scale=0.72)
    hv, ha = head()
    rig.part("body", "body", hv, ha)
    for n, _, _, _, _ in legs:
        rig.part("leg%sF" % n, "leg%sF" % n, up[0], up[1], pic="leg")
        rig.part("foot%sF" % n, "foot%sF" % n, lo[0], lo[1], pic="foot")
    gv, ga = glob()
    rig.part("glob", "muzzle", gv, ga)
    rig.slot_index["glob"].pop("attachment")
    rig.part("clawArmF", "clawArmF", ca[0], ca[1], pic="clawArm")
    rig.part("clawForeF", "clawForeF", cf[0], cf[1], pic="clawFore")
    rig.part("fingerF", "fingerF", fg[0], fg[1], pic="finger")
    rig.part("clawF", "clawF", pc[0], pc[1], pic="pincer")

    tail = ["tail1", "tail2", "tail3", "tail4", "tail5", "sting"]

    def tail_sway(a, amp, cycles=1, phase=0.0):
        for i, t in enumerate(tail):
            a.wave(t, amp * (0.5 + i * 0.15), phase=phase + i * 0.06, cycles=cycles)

    def claws_snip(a, d, times):
        for side in ("F", "B"):
            keys = [(0, 0)]
            for t in times:
                keys += [(t, 0), (t + 0.08, 16), (t + 0.2, 0)]
            keys.append((d, 0))
            a.rot("finger" + side, keys)

    a = rig.anim("stand", 1.8)
    a.move("body", [(0, 0, 0), (0.9, 0, -0.05), (1.8, 0, 0)])
    tail_sway(a, 3)
    a.rot("clawArmF", [(0, 0), (0.9, 4), (1.8, 0)])
    a.rot("clawArmB", [(0, 0), (0.9, -3), (1.8, 0)])
    claws_snip(a, 1.8, (0.5, 1.2))
    for n in "123":
        for side in "FB":
            a.rot("leg%s%s" % (n, side), [(0, 0), (0.9, 2), (1.8, 0)])

    d = 1.0
    a = rig.anim("walk", d)
    h = d / 2
    for n, phase in (("1", 0), ("2", 1), ("3", 0)):
        for side, ph in (("F", phase), ("B", 1 - phase)):
            sgn = 1 if ph == 0 else -1
            a.rot("leg%s%s" % (n, side), [(0, 16 * sgn), (h, -16 * sgn), (d, 16 * sgn)])
            lift = [(0, 0), (h, 0), (h * 1.5, 24), (d, 0)] if sgn > 0 else [(0, 0), (h * 0.5, 24), (h, 0), (d, 0)]
            a.rot("foot%s%s" % (n, side), lift)
    a.move("body", [(0, 0, 0), (h / 2, 0, 0.05), (h, 0, 0), (h * 1.5, 0, 0.05), (d, 0, 0)])
    a.rot("body", [(0, 0), (h / 2, 1.5), (h, 0), (h * 1.5, -1.5), (d, 0)])
    tail_sway(a, 4, cycles=1)
    a.rot("clawArmF", [(0, 0), (h, 6), (d, 0)])
    a.rot("clawArmB", [(0, 6), (h, 0), (d, 6)])

    # attack1: rear up, draw the claws back, spit the venom glob
    a = rig.anim("attack1", 1.3)
    a.rot("body", [(0, 0), (0.45, 12), (0.52, 12, "OutQuad"), (0.6, -4), (0.9, -2), (1.3, 0)])
    a.move("body", [(0, 0, 0), (0.45, -0.2, 0.2), (0.52, -0.2, 0.2, "OutQuad"), (0.6, 0.2, -0.05), (0.9, 0.1, 0), (1.3, 0, 0)])
    for side in "FB":
        a.rot("clawArm" + side, [(0, 0), (0.45, 30), (0.6, -10), (1.3, 0)])
        a.rot("clawFore" + side, [(0, 0), (0.45, 30), (0.6, -10), (1.3, 0)])
    a.rot("abdomen", [(0, 0), (0.45, -8), (0.6, 2), (1.3, 0)])
    tail_sway(a, 3)
    a.show("glob", [(0, None), (0.52, "glob"), (0.72, None)])
    a.move("muzzle", [(0.52, 0, 0, "OutQuad"), (0.72, 1.4, 0.1)])
    a.scale("muzzle", [(0.52, 0.5, 0.5, "OutQuad"), (0.62, 1.2, 1.0), (0.72, 1.0, 1.0)])
    claws_snip(a, 1.3, (0.2,))
    a.event(0.52)

    # skill1: the tail coils back, then whips over the head into the ground
    a = rig.anim("skill1", 1.9)
    coil = [-20, -10, -8, -8, -10, -12]
    strike = [-58, 4, 8, 10, 5, 11]
    for i, t in enumerate(tail):
        a.rot(t, [(0, 0), (0.7, coil[i]), (0.8, coil[i] - 2, "InQuad"), (0.95, strike[i], "OutQuad"), (1.3, strike[i] * 0.9), (1.9, 0)])
        if i > 0:
            # the tail whips out longer than it is: each joint slides out
            # along the segment before it on the strike
            a.move(t, [(0, 0, 0), (0.8, 0, 0, "InQuad"), (0.95, 0.1, 0, "OutQuad"), (1.3, 0.08, 0), (1.9, 0, 0)])
    a.move("root", [(0, 0, 0), (0.7, -0.3, 0), (0.8, -0.3, 0, "InQuad"), (0.95, 1.0, 0, "OutQuad"), (1.3, 0.95, 0), (1.9, 0, 0)])
    a.rot("body", [(0, 0), (0.7, 8), (0.8, 8, "InQuad"), (0.95, -8, "OutQuad"), (1.3, -6), (1.9, 0)])
    for side in "FB":
        a.rot("clawArm" + side, [(0, 0), (0.7, 24), (0.95, 4), (1.3, 4), (1.9, 0)])
        a.rot("finger" + side, [(0, 0), (0.7, 20), (0.95, 0), (1.9, 0)])
    a.scale("root", [(0, 1, 1), (0.94, 1, 1, "OutQuad"), (1.0, 1.03, 0.96, "OutQuad"), (1.15, 1, 1)])
    a.event(0.95)

    # dead: the legs fold, the body slumps, the tail falls, then a fade
    a = rig.anim("dead", 1.8)
    a.move("body", [(0, 0, 0), (0.15, 0, 0.1), (0.6, 0, -0.75, "OutBounce"), (0.9, 0, -0.75)])
    a.rot("body", [(0, 0), (0.15, 6), (0.6, -4, "OutBounce"), (0.9, -4)])
    for i, t in enumerate(tail):
        a.rot(t, [(0, 0), (0.2, 6), (0.8, -18 - i * 4, "OutBounce"), (1.1, -20 - i * 4)])
    for n in "123":
        for side in "FB":
            k = 1 if n != "3" else -1
            a.rot("leg%s%s" % (n, side), [(0, 0), (0.6, 30 * k), (0.9, 34 * k)])
            a.rot("foot%s%s" % (n, side), [(0, 0), (0.6, -50 * k), (0.9, -54 * k)])
    for side in "FB":
        a.rot("clawArm" + side, [(0, 0), (0.6, -30), (0.9, -32)])
        a.rot("finger" + side, [(0, 0), (0.3, 24), (0.6, 10)])
    a.fade_all(1.1, 1.8)
    return rig
