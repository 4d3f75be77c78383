"""Hero portraits: a 160 px badge per hero (HUD icon, hero screen, thumbs)."""
from svgkit import Svg, INK, rrect_d, mix, lighten, darken, polar
from palette import *

S = 160


def backdrop(s, h):
    """Rounded badge in the hero's colour with soft light rays behind the bust."""
    bg = s.rad([(0, h["back_a"]), (1, h["back_b"])], cx=0.5, cy=0.35, r=0.75, name="bg")
    s.path(rrect_d(4, 4, 152, 152, 24), fill=bg)
    for a in (-70, -40, -10, 20):
        p0 = (80, 150)
        p1 = polar(80, 150, 190, a - 90 - 5)
        p2 = polar(80, 150, 190, a - 90 + 5)
        s.poly([p0, p1, p2], fill="#ffffff", op=0.07)
    s.ellipse(80, 58, 56, 46, fill="#ffffff", op=0.08)


def frame(s, h):
    # the badge rim: ink outline, then the gold trim just inside it
    s.path(rrect_d(4, 4, 152, 152, 24), stroke=INK, sw=6)
    s.path(rrect_d(9.5, 9.5, 141, 141, 19), stroke=GOLD, sw=3, op=0.9)
    s.path("M22 12 H110", stroke="#ffffff", sw=3, op=0.35)


def eye(s, x, y, iris, flip=1, fierce=False):
    # white, iris, pupil, highlight; fierce eyes get a sharper upper lid
    if fierce:
        d = "M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (x - 7 * flip, y + 1, x, y - 8, x + 8 * flip, y - 3,
                                                    x + 3 * flip, y + 8, x - 7 * flip, y + 1)
        s.path(d, fill="#ffffff", stroke=INK, sw=2.5)
        s.circle(x + 0.5 * flip, y + 0.5, 4.6, fill=iris)
    else:
        s.ellipse(x, y, 6.5, 7.5, fill="#ffffff", stroke=INK, sw=2.5)
        s.circle(x + 0.6 * flip, y + 1, 4.8, fill=iris)
    s.circle(x + 0.6 * flip, y + 1.2, 2.3, fill=INK)
    s.circle(x - 1.4 * flip, y - 1.4, 1.6, fill="#ffffff")


def face_base(s, jaw):
    s.path(jaw, fill=s.lin([SKIN, mix(SKIN, SKIN_SHADE, 0.5)], name="skin"), stroke=INK, sw=4.5)


def hero0():
    h = HEROES[0]
    s = Svg(S, S)
    backdrop(s, h)
    bust0(s, h)
    frame(s, h)
    return s


def bust0(s, h=HEROES[0]):
    """Arlen from the chest up, in portrait space (bottom edge at y 156)."""
    # sword hilt over the right shoulder: he always carries his blade
    s.path("M116 96 L140 34", stroke=INK, sw=12)
    s.path("M116 96 L140 34", stroke="#7a4a2a", sw=6)
    for t in (0.55, 0.68, 0.81):
        x, y = 116 + 24 * t, 96 - 62 * t
        s.path("M%g %g l5 2" % (x - 2.5, y - 1), stroke="#3d2414", sw=2)
    s.path("M109 60 L145 74", stroke=INK, sw=10)
    s.path("M109 60 L145 74", stroke=STEEL, sw=4.5)
    s.circle(141, 30, 6, fill=GOLD, stroke=INK, sw=3)
    # shoulders: blue tunic, silver pauldrons, chest plate with a blue gem
    s.path("M30 156 C32 132 52 118 80 118 C108 118 128 132 130 156 Z",
           fill=s.lin([h["main"], h["dark"]], name="tunic"), stroke=INK, sw=5)
    metal = s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="metal")
    s.path("M56 124 C64 120 96 120 104 124 L100 156 L60 156 Z", fill=metal, stroke=INK, sw=4.5)
    s.path("M80 124 L80 156", stroke=STEEL_DARK, sw=2, op=0.6)
    s.path("M71 140 L80 132 L89 140 L80 150 Z", fill=h["main"], stroke=INK, sw=3)
    s.path("M76 139 L80 135 L82 137", stroke="#ffffff", sw=2, op=0.8)
    for sx in (1, -1):
        d = ("M{a} 156 C{b} 134 {c} 118 {d} 118 C{e} 119 {f} 128 {g} 140 C{h} 148 {i} 152 {a} 156 Z").format(
            a=80 - 56 * sx, b=80 - 58 * sx, c=80 - 44 * sx, d=80 - 26 * sx, e=80 - 16 * sx, f=80 - 12 * sx,
            g=80 - 16 * sx, h=80 - 22 * sx, i=80 - 38 * sx)
        s.path(d, fill=metal, stroke=INK, sw=4.5)
        s.path("M%g 126 C%g 122 %g 121 %g 122" % (80 - 46 * sx, 80 - 40 * sx, 80 - 34 * sx, 80 - 28 * sx),
               stroke="#ffffff", sw=3, op=0.8)
    s.path("M71 100 L71 120 Q80 125 89 120 L89 100 Z", fill=SKIN_SHADE, stroke=INK, sw=4)
    head0(s, h)


def head0(s, h=HEROES[0]):
    """Arlen's head in portrait space (centre about 80, 72)."""
    for x in (55, 105):
        s.ellipse(x, 80, 6, 8, fill=SKIN, stroke=INK, sw=3.5)
    face_base(s, "M56 58 C54 84 62 100 80 108 C98 100 106 84 104 58 C96 50 64 50 56 58 Z")
    s.path("M60 92 Q64 100 72 104", stroke=SKIN_SHADE, sw=3, op=0.8)
    eye(s, 69, 80, h["eye"], 1)
    eye(s, 91, 80, h["eye"], -1)
    s.path("M60 68 L76 72", stroke=INK, sw=4.5)
    s.path("M100 68 L84 72", stroke=INK, sw=4.5)
    s.path("M80 84 L78 92 L81 93", stroke=SKIN_DEEP, sw=2.5)
    s.path("M71 97 Q80 103 90 96", stroke=INK, sw=3.5)
    s.path("M62 88 h5 M93 88 h5", stroke="#ff8a8a", sw=3, op=0.5)
    # spiky hair, golden with a darker underside
    hair = s.lin([lighten(h["hair"], 0.3), h["hair"], h["hair_dark"]], name="hair")
    s.path("M52 80 L44 56 L55 53 L46 32 L64 40 L67 14 L81 32 L95 12 L97 37 L116 26 L108 50 L120 55 L108 80 "
           "L103 62 L96 58 L93 69 L86 56 L80 67 L73 55 L67 69 L63 58 L57 64 Z",
           fill=hair, stroke=INK, sw=4.5)
    s.path("M70 24 L77 36 M92 20 L92 36 M56 40 L66 46 M108 34 L102 44", stroke="#fff6c0", sw=3, op=0.9)
    s.path("M60 50 Q80 40 100 48", stroke=h["hair_dark"], sw=3, op=0.5)


def hero1():
    h = HEROES[1]
    s = Svg(S, S)
    backdrop(s, h)
    bust1(s, h)
    frame(s, h)
    return s


def bust1(s, h=HEROES[1]):
    ponytail1(s, h)
    body1(s, h)
    head1(s, h)


def ponytail1(s, h=HEROES[1]):
    hair = s.lin([lighten(h["hair"], 0.25), h["hair"], h["hair_dark"]], name="hair")
    # high ponytail sweeping back to the right, drawn behind the head
    s.path("M92 34 C116 20 146 30 146 58 C146 84 134 104 140 128 C122 116 118 92 120 72 C121 58 112 48 98 46 Z",
           fill=hair, stroke=INK, sw=4.5)
    s.path("M104 36 C124 32 138 44 136 62 M128 80 C126 96 128 106 134 118", stroke="#8b7aa6", sw=3, op=0.8)
    s.path("M90 30 L102 26 L106 42 L94 46 Z", fill=h["main"], stroke=INK, sw=3.5)


def body1(s, h=HEROES[1]):
    # red armour: tunic, gorget, spiked pauldrons with gold rims
    s.path("M30 156 C32 132 52 118 80 118 C108 118 128 132 130 156 Z",
           fill=s.lin([h["main"], h["dark"]], name="armour"), stroke=INK, sw=5)
    s.path("M62 122 Q80 132 98 122 L96 134 Q80 142 64 134 Z", fill=GOLD, stroke=INK, sw=3.5)
    s.path("M70 150 L80 140 L90 150", stroke=GOLD, sw=4)
    red = s.lin([h["light"], h["main"], h["dark"]], name="red")
    for sx in (1, -1):
        d = ("M{a} 156 C{b} 136 {c} 120 {d} 118 L{e} 104 L{f} 120 C{g} 124 {h} 132 {i} 142 C{j} 150 {k} 152 {a} 156 Z").format(
            a=80 - 56 * sx, b=80 - 60 * sx, c=80 - 48 * sx, d=80 - 40 * sx, e=80 - 44 * sx, f=80 - 26 * sx,
            g=80 - 16 * sx, h=80 - 12 * sx, i=80 - 16 * sx, j=80 - 22 * sx, k=80 - 38 * sx)
        s.path(d, fill=red, stroke=INK, sw=4.5)
        s.path("M%g 146 C%g 136 %g 128 %g 124" % (80 - 50 * sx, 80 - 48 * sx, 80 - 40 * sx, 80 - 22 * sx),
               stroke=GOLD, sw=3.5)
    s.path("M71 100 L71 120 Q80 125 89 120 L89 100 Z", fill=SKIN_SHADE, stroke=INK, sw=4)


def head1(s, h=HEROES[1]):
    """Veyla's face and front hair (the ponytail is drawn first, behind)."""
    hair = s.lin([lighten(h["hair"], 0.25), h["hair"], h["hair_dark"]], name="hair")
    for x in (56, 104):
        s.ellipse(x, 80, 5.5, 7.5, fill=SKIN, stroke=INK, sw=3.5)
    s.circle(104, 92, 3.2, fill=GOLD, stroke=INK, sw=2)
    face_base(s, "M57 58 C55 84 62 98 80 107 C98 98 105 84 103 58 C96 50 64 50 57 58 Z")
    # war paint under the left eye: she means business
    s.path("M60 88 L70 86 M61 93 L70 91", stroke=RED, sw=3)
    eye(s, 69, 80, h["eye"], 1, fierce=True)
    eye(s, 91, 80, h["eye"], -1, fierce=True)
    s.path("M59 70 Q66 66 77 74", stroke=INK, sw=4)
    s.path("M101 70 Q94 66 83 74", stroke=INK, sw=4)
    s.path("M80 84 L79 92 L82 92", stroke=SKIN_DEEP, sw=2.5)
    s.path("M72 98 Q80 101 88 96 L90 94", stroke=INK, sw=3.5)
    s.path("M73 98 Q80 100 86 97", stroke="#d04060", sw=1.5, op=0.6)
    # smooth dark hair with side-swept bangs, gold circlet with a ruby
    s.path("M52 82 C44 52 58 28 82 28 C106 28 118 48 108 82 L104 64 C100 58 96 54 90 50 "
           "C84 60 70 64 58 62 Z", fill=hair, stroke=INK, sw=4.5)
    s.path("M64 40 C72 34 86 32 96 36", stroke="#8b7aa6", sw=3, op=0.9)
    s.path("M56 56 C66 50 82 48 92 40 C98 46 104 50 106 58", stroke=GOLD, sw=5)
    s.path("M56 56 C66 50 82 48 92 40 C98 46 104 50 106 58", stroke=INK, sw=1.5, op=0.4)
    s.path("M86 36 L92 44 L86 52 L80 44 Z", fill=RED, stroke=INK, sw=3)
    s.path("M84 41 L86 39", stroke="#ffffff", sw=2, op=0.9)


def hero2():
    h = HEROES[2]
    s = Svg(S, S)
    backdrop(s, h)
    bust2(s, h)
    frame(s, h)
    return s


def bust2(s, h=HEROES[2]):
    s.glow(80, 78, 60, "#b070ff", op=0.35)
    # cape collar rising behind the helmet
    cape = s.lin([h["hair"], h["hair_dark"]], name="cape")
    s.path("M26 156 C24 120 30 98 44 90 L60 112 L100 112 L116 90 C130 98 136 120 134 156 Z",
           fill=cape, stroke=INK, sw=5)
    s.path("M40 100 L56 118 L104 118 L120 100 L116 132 L44 132 Z", fill="#9b3fd0", stroke=INK, sw=3.5)
    # armoured chest and heavy pauldrons
    plate = s.lin([h["light"], h["main"], h["dark"]], name="plate")
    s.path("M44 156 C46 132 60 122 80 122 C100 122 114 132 116 156 Z", fill=plate, stroke=INK, sw=5)
    s.path("M80 126 L80 156", stroke=h["dark"], sw=3)
    s.path("M68 138 L80 128 L92 138 L80 152 Z", fill=h["accent"], stroke=INK, sw=3)
    s.circle(80, 140, 9, fill=h["accent"], op=0.25)
    for sx in (1, -1):
        d = ("M{a} 156 C{b} 134 {c} 116 {d} 114 C{e} 114 {f} 124 {g} 140 C{h} 148 {i} 152 {a} 156 Z").format(
            a=80 - 60 * sx, b=80 - 62 * sx, c=80 - 48 * sx, d=80 - 28 * sx, e=80 - 16 * sx, f=80 - 12 * sx,
            g=80 - 16 * sx, h=80 - 24 * sx, i=80 - 40 * sx)
        s.path(d, fill=plate, stroke=INK, sw=4.5)
        s.path("M%g 146 C%g 134 %g 124 %g 120" % (80 - 54 * sx, 80 - 52 * sx, 80 - 42 * sx, 80 - 28 * sx),
               stroke=h["trim"], sw=3.5)
        s.path("M%g 134 L%g 128" % (80 - 36 * sx, 80 - 46 * sx), stroke=INK, sw=3)
    head2(s, h)


def head2(s, h=HEROES[2]):
    """Torvan's horned helmet with the glowing eyes."""
    plate = s.lin([h["light"], h["main"], h["dark"]], name="plate")
    # curled horns
    horn = s.lin([CREAM, CREAM_DARK, "#9a8060"], name="horn")
    for sx in (1, -1):
        d = ("M{a} 56 C{b} 50 {c} 40 {d} 18 C{e} 30 {f} 40 {g} 44 Z").format(
            a=80 - 26 * sx, b=80 - 46 * sx, c=80 - 56 * sx, d=80 - 50 * sx, e=80 - 44 * sx, f=80 - 36 * sx, g=80 - 22 * sx)
        s.path(d, fill=horn, stroke=INK, sw=4)
    # helmet dome with a crest ridge and a dark visor slit
    s.path("M48 104 C42 70 50 36 80 32 C110 36 118 70 112 104 L98 112 L62 112 Z", fill=plate, stroke=INK, sw=5)
    s.path("M80 34 L80 70", stroke=h["trim"], sw=5)
    s.path("M80 34 L80 70", stroke=INK, sw=1.5, op=0.5)
    s.path("M58 44 C64 38 72 36 78 36", stroke="#ffffff", sw=3.5, op=0.55)
    s.path("M56 70 L104 70 L100 84 L84 86 L82 100 L78 100 L76 86 L60 84 Z", fill="#0d0718", stroke=INK, sw=3.5)
    # the glowing eyes: cyan cores with translucent halos
    for x in (68, 92):
        s.glow(x, 77, 14, h["eye"], op=0.7)
        s.path("M%g 77 L%g 74 L%g 77 L%g 80 Z" % (x - 8, x, x + 8, x), fill=h["eye"])
        s.ellipse(x, 77, 3.5, 1.6, fill="#ffffff")
    s.path("M54 92 L62 96 M106 92 L98 96 M56 100 L64 104 M104 100 L96 104", stroke=h["dark"], sw=2.5)


def build():
    return {"Portrait/Hero0": hero0(), "Portrait/Hero1": hero1(), "Portrait/Hero2": hero2()}
