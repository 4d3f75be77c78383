"""Shared looks: icon badges, sparkles, flames, glows."""
import math
from svgkit import INK, rrect_d, polar, star_points, poly_d, mix, lighten, darken
from palette import GOLD, GOLD_DARK, GOLD_LIGHT


def badge(s, size, a, b, trim=GOLD, rays=True):
    """Rounded-square icon backdrop: radial gradient, faint rays, ink rim and
    a gold trim. Draw the content, then call badge_rim() on top."""
    m = size * 0.03
    r = size * 0.16
    bg = s.rad([(0, a), (1, b)], cx=0.5, cy=0.38, r=0.75, name="badge")
    s.path(rrect_d(m, m, size - 2 * m, size - 2 * m, r), fill=bg)
    if rays:
        c = size / 2
        for i in range(8):
            p1 = polar(c, c, size * 0.62, i * 45 - 6)
            p2 = polar(c, c, size * 0.62, i * 45 + 6)
            # keep ray tips inside the badge (no clipping available)
            p1 = (min(max(p1[0], m * 3), size - m * 3), min(max(p1[1], m * 3), size - m * 3))
            p2 = (min(max(p2[0], m * 3), size - m * 3), min(max(p2[1], m * 3), size - m * 3))
            s.poly([(c, c), p1, p2], fill="#ffffff", op=0.06)


def badge_rim(s, size, trim=GOLD):
    m = size * 0.03
    r = size * 0.16
    sw = max(4, size * 0.045)
    s.path(rrect_d(m, m, size - 2 * m, size - 2 * m, r), stroke=INK, sw=sw)
    i = m + sw * 0.9
    s.path(rrect_d(i, i, size - 2 * i, size - 2 * i, r * 0.8), stroke=trim, sw=max(2, size * 0.02), op=0.85)
    s.path("M%g %g H%g" % (size * 0.2, i + size * 0.02, size * 0.62), stroke="#ffffff", sw=max(2, size * 0.02), op=0.3)


def sparkle(s, x, y, r, color="#ffffff", op=1):
    """Four-point twinkle."""
    p = [(x, y - r), (x + r * 0.22, y - r * 0.22), (x + r, y), (x + r * 0.22, y + r * 0.22),
         (x, y + r), (x - r * 0.22, y + r * 0.22), (x - r, y), (x - r * 0.22, y - r * 0.22)]
    s.poly(p, fill=color, op=op)


def flame_d(cx, base_y, w, h, lean=0.0):
    """A single flame tongue: round base, pointed tip leaning by `lean` * w."""
    tipx = cx + lean * w
    return ("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g C%g %g %g %g %g %g Z" % (
        cx - w / 2, base_y - h * 0.25,
        cx - w / 2, base_y - h * 0.6, tipx - w * 0.15, base_y - h * 0.75, tipx, base_y - h,
        tipx + w * 0.05, base_y - h * 0.7, cx + w / 2, base_y - h * 0.55, cx + w / 2, base_y - h * 0.25,
        cx + w / 2, base_y + h * 0.05, cx + w * 0.2, base_y + h * 0.08, cx, base_y + h * 0.08,
        cx - w * 0.2, base_y + h * 0.08, cx - w / 2, base_y + h * 0.05, cx - w / 2, base_y - h * 0.25))


def fire(s, cx, base_y, w, h, lean=0.0, outline=True):
    """Layered flame: red-orange body, yellow core, white-hot heart."""
    s.path(flame_d(cx, base_y, w, h, lean), fill=s.lin(["#ffd23a", "#ff7a1a", "#e0301e"], name="fire"),
           stroke=INK if outline else None, sw=max(2.5, w * 0.06))
    s.path(flame_d(cx + w * 0.04, base_y, w * 0.6, h * 0.68, lean * 0.8), fill="#ffd84a")
    s.path(flame_d(cx + w * 0.05, base_y, w * 0.3, h * 0.38, lean * 0.6), fill="#fff6c8")


def up_arrow(s, x, y, size, fill="#55e05a", dark="#1f8a2b"):
    """Small green 'stronger' arrow used on power-up icons."""
    w = size
    pts = [(x, y - w * 0.55), (x + w * 0.5, y), (x + w * 0.2, y), (x + w * 0.2, y + w * 0.5),
           (x - w * 0.2, y + w * 0.5), (x - w * 0.2, y), (x - w * 0.5, y)]
    s.poly(pts, fill=s.lin([lighten(fill, 0.3), fill, dark], name="arrow"), stroke=INK, sw=max(3, size * 0.1))
    s.pline([(x - w * 0.28, y - w * 0.05), (x, y - w * 0.38)], "#ffffff", max(2, size * 0.06), op=0.7)


def gem_d(cx, cy, w, h):
    """Cut-gem outline: flat table on top, pointed pavilion below."""
    return poly_d([(cx - w * 0.3, cy - h * 0.5), (cx + w * 0.3, cy - h * 0.5), (cx + w * 0.5, cy - h * 0.18),
                   (cx, cy + h * 0.5), (cx - w * 0.5, cy - h * 0.18)])


def gem(s, cx, cy, w, h, color, sw=4):
    light, dark = lighten(color, 0.45), darken(color, 0.35)
    s.path(gem_d(cx, cy, w, h), fill=s.lin([light, color, dark], 0, 0, 0.3, 1, name="gem"), stroke=INK, sw=sw)
    # facets
    t = cy - h * 0.18
    s.poly([(cx - w * 0.3, cy - h * 0.5), (cx - w * 0.12, t), (cx - w * 0.5, t)], fill="#ffffff", op=0.35)
    s.poly([(cx - w * 0.12, t), (cx + w * 0.12, t), (cx, cy + h * 0.5)], fill="#ffffff", op=0.18)
    s.poly([(cx + w * 0.12, t), (cx + w * 0.5, t), (cx, cy + h * 0.5)], fill=dark, op=0.35)
    s.pline([(cx - w * 0.5, t), (cx + w * 0.5, t)], INK, sw * 0.45, op=0.6)
    s.pline([(cx - w * 0.3, cy - h * 0.5), (cx - w * 0.12, t), (cx, cy + h * 0.5), (cx + w * 0.12, t),
             (cx + w * 0.3, cy - h * 0.5)], INK, sw * 0.35, op=0.45)
    s.pline([(cx - w * 0.2, cy - h * 0.38), (cx - w * 0.05, cy - h * 0.38)], "#ffffff", sw * 0.6, op=0.9)
