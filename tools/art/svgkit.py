"""Small SVG writing kit for Bladeguard's art generators.

Everything here emits plain SVG 1.1 that the game's rasteriser draws
faithfully: paths and basic shapes, linear and radial gradients declared
before use, opacity attributes. No filters, masks, clip paths, patterns,
text or style sheets; shadows and glows are faked with translucent shapes.
"""
import math

INK = "#1b1230"          # the one outline colour of the whole game
INK_SOFT = "#2c2148"     # inner detail lines
SHADOW = "#1b1230"       # fake shadows are INK at low opacity
WHITE = "#ffffff"


def f(v):
    """Compact number formatting (keeps files small and diffs readable)."""
    if isinstance(v, str):
        return v
    r = round(float(v), 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


def pct(v):
    """Bounding-box gradient coordinates must be written as percentages: the
    rasteriser reads a bare number there as an absolute length."""
    return f(v * 100) + "%"


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


# ---------------------------------------------------------------- colours
def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighten(c, t):
    return mix(c, "#ffffff", t)


def darken(c, t):
    return mix(c, "#000000", t)


# ---------------------------------------------------------------- geometry
def rot(p, ang, c=(0, 0)):
    a = math.radians(ang)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def polar(cx, cy, r, ang):
    a = math.radians(ang)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def star_points(cx, cy, r_out, r_in, n=5, start=-90):
    out = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        out.append(polar(cx, cy, r, start + i * 180.0 / n))
    return out


def poly_d(points, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def smooth_d(points, close=True, k=0.2):
    """Catmull-Rom style smooth closed (or open) curve through points."""
    n = len(points)
    if n < 3:
        return poly_d(points, close)
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    rng = range(n) if close else range(n - 1)
    for i in rng:
        p0 = points[(i - 1) % n] if (close or i > 0) else points[i]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (close or i + 2 < n) else p2
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    return d + (" Z" if close else "")


def rrect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Q%s %s %s %s Z" % (
        f(x + r), f(y), f(x + w - r), f(x + w), f(y), f(x + w), f(y + r), f(y + h - r),
        f(x + w), f(y + h), f(x + w - r), f(y + h), f(x + r), f(x), f(y + h), f(x), f(y + h - r),
        f(y + r), f(x), f(y), f(x + r), f(y)))


def circle_d(cx, cy, r):
    return "M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
        f(cx - r), f(cy), f(r), f(r), f(cx + r), f(cy), f(r), f(r), f(cx - r), f(cy))


# ---------------------------------------------------------------- document
class Svg:
    def __init__(self, w, h, vb=None):
        self.w, self.h = w, h
        self.vb = vb or (0, 0, w, h)
        self.defs = []
        self.body = []
        self._ids = {}
        self._stack = []

    # ---- paint servers (always in <defs> at the top: the rasteriser
    # resolves a url() when it meets the shape, so the gradient must come first)
    def _id(self, base):
        n = self._ids.get(base, 0)
        self._ids[base] = n + 1
        return base if n == 0 else "%s%d" % (base, n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, user=False, name="g"):
        gid = self._id(name)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        c = f if user else pct
        s = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>' % (gid, c(x1), c(y1), c(x2), c(y2), units)
        s += "".join(self._stop(st) for st in self._norm(stops)) + "</linearGradient>"
        self.defs.append(s)
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, user=False, transform=None, name="r"):
        gid = self._id(name)
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        tr = ' gradientTransform="%s"' % transform if transform else ""
        c = f if user else pct
        s = '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s%s>' % (gid, c(cx), c(cy), c(r), units, tr)
        s += "".join(self._stop(st) for st in self._norm(stops)) + "</radialGradient>"
        self.defs.append(s)
        return "url(#%s)" % gid

    @staticmethod
    def _norm(stops):
        if isinstance(stops[0], str):
            n = len(stops)
            return [(i / (n - 1), c, 1) for i, c in enumerate(stops)]
        return [(s[0], s[1], s[2] if len(s) > 2 else 1) for s in stops]

    @staticmethod
    def _stop(st):
        off, col, op = st
        o = ' stop-opacity="%s"' % f(op) if op != 1 else ""
        return '<stop offset="%s" stop-color="%s"%s/>' % (f(off), col, o)

    # ---- shapes
    def _attrs(self, fill=None, stroke=None, sw=None, op=None, join="round", cap="round", fop=None, sop=None, extra=""):
        a = ' fill="%s"' % (fill if fill else "none")
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"' % (stroke, f(sw or 4), join, cap)
        if op is not None and op != 1:
            a += ' opacity="%s"' % f(op)
        if fop is not None:
            a += ' fill-opacity="%s"' % f(fop)
        if sop is not None:
            a += ' stroke-opacity="%s"' % f(sop)
        return a + extra

    def add(self, s):
        self.body.append(s)
        return self

    def path(self, d, fill=None, stroke=None, sw=None, op=None, **kw):
        return self.add('<path d="%s"%s/>' % (d, self._attrs(fill, stroke, sw, op, **kw)))

    def poly(self, points, fill=None, stroke=None, sw=None, op=None, **kw):
        return self.add('<polygon points="%s"%s/>' % (pts(points), self._attrs(fill, stroke, sw, op, **kw)))

    def line(self, x1, y1, x2, y2, stroke, sw, op=None, cap="round"):
        return self.add('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (
            f(x1), f(y1), f(x2), f(y2), self._attrs(None, stroke, sw, op, cap=cap)))

    def pline(self, points, stroke, sw, op=None, join="round", cap="round"):
        return self.add('<polyline points="%s"%s/>' % (pts(points), self._attrs(None, stroke, sw, op, join=join, cap=cap)))

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, op=None, **kw):
        return self.add('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._attrs(fill, stroke, sw, op, **kw)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None, **kw):
        return self.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._attrs(fill, stroke, sw, op, **kw)))

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, sw=None, op=None, **kw):
        r = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ""
        return self.add('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            f(x), f(y), f(w), f(h), r, self._attrs(fill, stroke, sw, op, **kw)))

    # ---- groups
    def g(self, transform=None, op=None):
        a = ""
        if transform:
            a += ' transform="%s"' % transform
        if op is not None:
            a += ' opacity="%s"' % f(op)
        self.body.append("<g%s>" % a)
        return _Group(self)

    # ---- common looks
    def shadow(self, cx, cy, rx, ry, op=0.28):
        """A soft contact shadow: two stacked translucent ellipses."""
        self.ellipse(cx, cy, rx, ry, fill=SHADOW, op=op * 0.55)
        self.ellipse(cx, cy, rx * 0.72, ry * 0.7, fill=SHADOW, op=op * 0.6)
        return self

    def glow(self, cx, cy, r, color, op=0.5, rings=4):
        """A fake glow: concentric translucent circles (no blur filter)."""
        fill = self.rad([(0, color, op), (0.55, color, op * 0.45), (1, color, 0)], name="glow")
        self.circle(cx, cy, r, fill=fill)
        return self

    def inked(self, d, fill, sw=5, rim=None, rim_op=0.55, rim_w=None):
        """Filled shape with the bold ink outline; optional rim highlight drawn
        as a thinner light stroke of the same outline, shifted up-left."""
        self.path(d, fill=fill, stroke=INK, sw=sw)
        return self

    def embed(self, other, transform=None, prefix=None):
        """Paint another picture into this one (under a transform), renaming
        its gradients so they cannot clash with ours."""
        import re
        prefix = prefix or "e%d_" % len(self.defs)
        ren = lambda txt: re.sub(r'(id="|url\(#)', lambda m: m.group(1) + prefix, txt)
        self.defs.extend(ren(d) for d in other.defs)
        self.body.append('<g transform="%s">' % transform if transform else "<g>")
        self.body.extend(ren(b) for b in other.body)
        self.body.append("</g>")
        return self

    def render(self):
        vb = " ".join(f(v) for v in self.vb)
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%s" height="%s" viewBox="%s">\n'
                % (f(self.w), f(self.h), vb))
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


class _Group:
    def __init__(self, svg):
        self.svg = svg

    def __enter__(self):
        return self.svg

    def __exit__(self, *a):
        self.svg.body.append("</g>")
