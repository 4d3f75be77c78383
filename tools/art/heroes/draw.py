"""Drawing in a bone's own units.

A Part is one picture of a figure, drawn in world units in its bone's frame
(x along the bone, y to the bone's left) or, for the upright torso and head,
in an upright frame (x forward, y up). The part knows its box, so the
skeleton placement (centre, turn, size) is computed from the drawing rather
than typed twice.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from svgkit import Svg, INK, f, mix, lighten, darken  # noqa: E402

PX = 100.0        # picture pixels per world unit
OUT = 0.044       # body outline width (world units): 4.4 px at native size
DETAIL = 0.024    # inner detail lines


class Part:
    def __init__(self, box, frame="limb"):
        """box = (x0, y0, x1, y1) in the drawing frame, outline included."""
        self.x0, self.y0, self.x1, self.y1 = box
        self.frame = frame
        w = (self.x1 - self.x0) * PX
        h = (self.y1 - self.y0) * PX
        self.svg = Svg(round(w, 2), round(h, 2))

    # ---- coordinates
    def p(self, x, y):
        return ((x - self.x0) * PX, (self.y1 - y) * PX)

    def P(self, pts):
        return [self.p(x, y) for x, y in pts]

    def n(self, v):
        return v * PX

    def attachment(self, picture):
        cx, cy = (self.x0 + self.x1) / 2, (self.y0 + self.y1) / 2
        w, h = self.x1 - self.x0, self.y1 - self.y0
        if self.frame == "up":
            # upright drawing on a bone that points up: bone x is world up,
            # bone y is world back
            return {"picture": picture, "x": r4(cy), "y": r4(-cx), "rotation": -90, "width": r4(w), "height": r4(h)}
        return {"picture": picture, "x": r4(cx), "y": r4(cy), "width": r4(w), "height": r4(h)}

    # ---- paint
    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, name="g"):
        return self.svg.lin(stops, x1, y1, x2, y2, name=name)

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, name="r"):
        return self.svg.rad(stops, cx, cy, r, name=name)

    # ---- shapes (world-unit coordinates)
    def path_d(self, pts, close=True, smooth=True, k=0.2):
        P = self.P(pts)
        if smooth:
            from svgkit import smooth_d
            return smooth_d(P, close, k)
        from svgkit import poly_d
        return poly_d(P, close)

    def shape(self, pts, fill, stroke=INK, sw=OUT, smooth=True, op=None, k=0.2):
        self.svg.path(self.path_d(pts, True, smooth, k), fill=fill, stroke=stroke, sw=self.n(sw) if stroke else None, op=op)

    def fillshape(self, pts, fill, smooth=True, op=None, k=0.2):
        self.svg.path(self.path_d(pts, True, smooth, k), fill=fill, op=op)

    def line(self, pts, color, sw=DETAIL, op=None, smooth=False, k=0.2):
        if smooth and len(pts) > 2:
            self.svg.path(self.path_d(pts, False, True, k), stroke=color, sw=self.n(sw), op=op)
        else:
            self.svg.pline(self.P(pts), color, self.n(sw), op=op)

    def rim(self, pts, color="#ffffff", sw=0.018, op=0.55, smooth=True):
        """The light rim along the lit edge of a shape."""
        self.line(pts, color, sw, op, smooth=smooth)

    def circle(self, x, y, r, fill, stroke=INK, sw=OUT, op=None):
        cx, cy = self.p(x, y)
        self.svg.circle(cx, cy, self.n(r), fill=fill, stroke=stroke, sw=self.n(sw) if stroke else None, op=op)

    def ellipse(self, x, y, rx, ry, fill, stroke=INK, sw=OUT, op=None):
        cx, cy = self.p(x, y)
        self.svg.ellipse(cx, cy, self.n(rx), self.n(ry), fill=fill, stroke=stroke, sw=self.n(sw) if stroke else None, op=op)

    def glow(self, x, y, r, color, op=0.6):
        cx, cy = self.p(x, y)
        g = self.svg.rad([(0, color, op), (0.5, color, op * 0.45), (1, color, 0)], name="glow")
        self.svg.circle(cx, cy, self.n(r), fill=g)

    def glow_ellipse(self, x, y, rx, ry, color, op=0.6):
        cx, cy = self.p(x, y)
        g = self.svg.rad([(0, color, op), (0.55, color, op * 0.4), (1, color, 0)], name="glow")
        self.svg.ellipse(cx, cy, self.n(rx), self.n(ry), fill=g)

    def render(self):
        return self.svg.render()


def r4(v):
    return round(v, 4)


def capsule(x0, x1, w0, w1, bulge=0.0, n=7):
    """Outline of a limb from x0 to x1 along the bone, w0 -> w1 thick, with
    round ends; `bulge` swells the middle (muscle) on the +y side."""
    import math
    top, bot = [], []
    for i in range(n + 1):
        t = i / n
        x = x0 + (x1 - x0) * t
        w = (w0 + (w1 - w0) * t) / 2
        sw = math.sin(math.pi * t) * bulge
        top.append((x, w + sw))
        bot.append((x, -w - sw * 0.4))
    cap1 = [(x1 + w1 * 0.45, w1 * 0.28), (x1 + w1 * 0.45, -w1 * 0.28)]
    cap0 = [(x0 - w0 * 0.45, -w0 * 0.28), (x0 - w0 * 0.45, w0 * 0.28)]
    return top + cap1 + list(reversed(bot)) + cap0
