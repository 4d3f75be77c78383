"""Drawing helpers shared by the battle figures: limbs, hands, feet, eyes,
gradients. Everything is drawn in picture pixels (rig.PPU per world unit)
with the game's ink outline; limbs point along +x from their joint."""
import math
import os
import sys

sys.path.insert(0, os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")))

from svgkit import Svg, INK, f, mix, lighten, darken, polar, smooth_d, poly_d, rrect_d, circle_d  # noqa: E402,F401

SW = 5.0          # outline of a regular enemy part (pixels at 100 per unit)
RIM = "#ffffff"   # rim highlight colour


def shade(s, c, light=0.3, dark=0.28, vertical=True, name="sh"):
    """The usual soft fill: lighter at the top, darker at the bottom."""
    if vertical:
        return s.lin([lighten(c, light), c, darken(c, dark)], 0, 0, 0, 1, name=name)
    return s.lin([lighten(c, light), c, darken(c, dark)], 0, 0, 1, 0, name=name)


def ball(s, c, light=0.35, dark=0.3, cx=0.38, cy=0.32, name="ball"):
    """Round radial fill for heads and bellies, lit from the upper left."""
    return s.rad([(0, lighten(c, light)), (0.55, c), (1, darken(c, dark))], cx=cx, cy=cy, r=0.75, name=name)


def capsule_d(x0, y0, r0, x1, y1, r1):
    """Outline of two circles joined by their outer tangents (a tapering
    limb from (x0, y0) to (x1, y1))."""
    dx, dy = x1 - x0, y1 - y0
    d = math.hypot(dx, dy)
    if d < abs(r0 - r1) + 1e-6:
        return circle_d(x0, y0, max(r0, r1))
    base = math.atan2(dy, dx)
    phi = math.acos(max(-1.0, min(1.0, (r0 - r1) / d)))
    a1, a2 = base - phi, base + phi
    p0 = (x0 + r0 * math.cos(a1), y0 + r0 * math.sin(a1))
    p1 = (x1 + r1 * math.cos(a1), y1 + r1 * math.sin(a1))
    p2 = (x1 + r1 * math.cos(a2), y1 + r1 * math.sin(a2))
    p3 = (x0 + r0 * math.cos(a2), y0 + r0 * math.sin(a2))
    large_end = 1 if 2 * phi > math.pi else 0
    large_start = 1 if 2 * (math.pi - phi) > math.pi else 0
    return ("M%s %s L%s %s A%s %s 0 %d 1 %s %s L%s %s A%s %s 0 %d 1 %s %s Z" % (
        f(p0[0]), f(p0[1]), f(p1[0]), f(p1[1]), f(r1), f(r1), large_end, f(p2[0]), f(p2[1]),
        f(p3[0]), f(p3[1]), f(r0), f(r0), large_start, f(p0[0]), f(p0[1])))


def limb(length, r0, r1, color, sw=SW, light=0.3, dark=0.3, extra=None, end_pad=0.0, rim=True, w_pad=0.0):
    """A tapering limb picture along +x: joint circle radius r0 at the
    anchor, end circle radius r1 `length` pixels further. `extra(s, x0, cy,
    x1)` draws details on top. Returns (svg, anchor)."""
    m = sw + 2
    rmax = max(r0, r1)
    W = int(math.ceil(m + r0 + length + r1 + m + end_pad))
    H = int(math.ceil(2 * (rmax + m + w_pad)))
    s = Svg(W, H)
    cy = H / 2.0
    x0 = m + r0
    x1 = x0 + length
    s.path(capsule_d(x0, cy, r0, x1, cy, r1), fill=shade(s, color, light, dark), stroke=INK, sw=sw)
    if rim:
        s.line(x0, cy - r0 * 0.55, x1, cy - r1 * 0.55, RIM, max(2, sw * 0.55), op=0.4)
    if extra:
        extra(s, x0, cy, x1)
    return s, (x0, cy)


def eye(s, x, y, rx, ry, iris="#ffde3a", pupil=INK, slant=0.0, lid=True, sw=3.0, glint=True, white="#fff8e0"):
    """A mean cartoon eye: white, coloured iris, pupil, highlight, and a
    heavy lid line slanted by `slant` (pixels, + raises the outer corner)."""
    s.ellipse(x, y, rx, ry, fill=white, stroke=INK, sw=sw)
    s.ellipse(x + rx * 0.2, y + ry * 0.1, rx * 0.62, ry * 0.7, fill=iris)
    s.ellipse(x + rx * 0.28, y + ry * 0.12, rx * 0.3, ry * 0.38, fill=pupil)
    if glint:
        s.circle(x - rx * 0.05, y - ry * 0.3, max(1.2, rx * 0.2), fill="#ffffff")
    if lid:
        s.path("M%s %s L%s %s" % (f(x - rx * 1.15), f(y - ry * 0.55 + slant), f(x + rx * 1.15), f(y - ry * 0.85 - slant)),
               stroke=INK, sw=sw * 1.5)


def glow_eye(s, x, y, r, color):
    """A glowing eye for undead and demons: soft halo, bright core."""
    s.circle(x, y, r * 2.4, fill=color, op=0.18)
    s.circle(x, y, r * 1.6, fill=color, op=0.35)
    s.circle(x, y, r, fill=lighten(color, 0.5))
    s.circle(x, y, r * 0.45, fill="#ffffff")


def fist(s, x, y, r, color, sw=SW):
    """A round fist at the end of a forearm."""
    s.circle(x, y, r, fill=ball(s, color, name="fist"), stroke=INK, sw=sw)
    s.path("M%s %s Q%s %s %s %s" % (f(x - r * 0.2), f(y - r * 0.75), f(x + r * 0.35), f(y - r * 0.3), f(x + r * 0.25), f(y + r * 0.5)),
           stroke=INK, sw=sw * 0.5, op=0.6)
    s.path("M%s %s Q%s %s %s %s" % (f(x - r * 0.6), f(y - r * 0.45), f(x - r * 0.35), f(y - r * 0.8), f(x), f(y - r * 0.78)),
           stroke=RIM, sw=sw * 0.5, op=0.55)


def boot_d(ax, ay, length, height):
    """Outline of a foot at the end of a shin that points along +x: (ax, ay)
    is the ankle, the sole runs along x = ax + height / 2 and the toe points
    towards the picture's top (the figure's front when the leg hangs)."""
    x0, x1 = ax - height * 0.5, ax + height * 0.55
    heel = ay + height * 0.45
    toe = ay - length
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(x0), f(heel),
        f(x0 - height * 0.05), f(ay - height * 0.2), f(x0 + height * 0.25), f(toe + height * 0.35), f(x1 - height * 0.35), f(toe),
        f(x1 - height * 0.1), f(toe - height * 0.08), f(x1 + height * 0.02), f(toe + height * 0.12), f(x1), f(toe + height * 0.35),
        f(x1), f(toe + height * 0.5), f(x1), f(toe + height * 0.6), f(x1), f(heel - height * 0.3),
        f(x1), f(heel + height * 0.1), f(x0 + height * 0.2), f(heel + height * 0.12), f(x0), f(heel)))


def boot(s, ax, ay, length, height, color, sw=SW, sole=None):
    sole = sole or darken(color, 0.45)
    s.path(boot_d(ax, ay, length, height), fill=shade(s, color, vertical=False, name="boot"), stroke=INK, sw=sw)
    x1 = ax + height * 0.55
    s.path("M%s %s L%s %s" % (f(x1 - sw * 0.4), f(ay + height * 0.3), f(x1 - sw * 0.4), f(ay - length + height * 0.45)),
           stroke=sole, sw=sw * 0.9)
    s.path("M%s %s Q%s %s %s %s" % (f(ax - height * 0.25), f(ay - height * 0.2), f(ax - height * 0.1), f(ay - length * 0.6),
                                    f(ax + height * 0.1), f(ay - length * 0.8)), stroke=RIM, sw=sw * 0.5, op=0.45)


def spike(s, x, y, ang, length, width, color, sw=SW):
    """A horn or spike from (x, y) pointing at `ang` degrees (svg space)."""
    tip = polar(x, y, length, ang)
    l = polar(x, y, width / 2, ang - 90)
    r = polar(x, y, width / 2, ang + 90)
    s.poly([l, tip, r], fill=shade(s, color, name="spike"), stroke=INK, sw=sw)


def hl(s, d, w=3.0, op=0.55):
    """A rim highlight stroke along the upper-left edge of a shape."""
    s.path(d, stroke=RIM, sw=w, op=op)


def new(w, h):
    return Svg(int(math.ceil(w)), int(math.ceil(h)))


BACK = "#b4b0c8"   # slot tint for the far-side limbs
