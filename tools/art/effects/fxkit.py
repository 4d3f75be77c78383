"""Small kit for the effect generators: SVG pictures and skeleton files.

Pictures are plain SVG 1.1 the game's rasteriser draws faithfully: paths and
basic shapes, gradients declared before use (always in user space, so no
bounding-box arithmetic is left to the rasteriser), opacity attributes.
No filters, masks, clip paths, patterns, text or style sheets: glows are
radial gradients that fade to transparent, or stacks of translucent shapes.

Skeletons follow assets/skeletons/FORMAT.md: world units, y up, degrees
counter-clockwise, seconds.
"""
import json
import math

INK = "#1b1230"  # the outline colour every picture of the game shares
PX = 128         # picture pixels per world unit (only the aspect matters to the game)


# Number formatting, point lists, paths and colour mixing are the shared
# art kit's.
import os as _os
import sys as _sys

_sys.path.append(_os.path.dirname(_os.path.dirname(_os.path.abspath(__file__))))
from svgkit import _hex, _rgb, darken, f, lighten, mix, poly_d, pts  # noqa: E402,F401
from svgkit import smooth_d as _smooth_d  # noqa: E402


# ---------------------------------------------------------------- geometry
def polar(cx, cy, r, ang):
    """A point at `ang` degrees on a circle, in picture space (y down), with
    angles counted counter-clockwise as seen on screen."""
    a = math.radians(ang)
    return (cx + r * math.cos(a), cy - r * math.sin(a))


def rot(p, ang, c=(0, 0)):
    a = -math.radians(ang)  # y down: screen counter-clockwise
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * math.cos(a) - y * math.sin(a), c[1] + x * math.sin(a) + y * math.cos(a))


def smooth_d(points, close=True, k=0.18):
    """Catmull-Rom style curve through the points (effects bend a little less)."""
    return _smooth_d(points, close, k)


def star_points(cx, cy, r_out, r_in, n=5, start=90):
    return [polar(cx, cy, r_out if i % 2 == 0 else r_in, start + i * 180.0 / n) for i in range(n * 2)]


def crescent_points(cx, cy, r, a0, a1, thick, n=28, head=0.75, tail_pow=1.0, inner_shift=0.0):
    """A slash crescent: the outer edge follows the circle of radius r from
    angle a0 (tail) to a1 (head); the inner edge comes back at r - t(u), with
    t growing from nothing at the tail to `thick` near the head and closing
    to a point at the head itself."""
    outer, inner = [], []
    for i in range(n + 1):
        u = i / n
        a = a0 + (a1 - a0) * u
        if u <= head:
            t = thick * (u / head) ** tail_pow
        else:
            t = thick * math.sqrt(max(0.0, 1 - ((u - head) / (1 - head)) ** 2))
        outer.append(polar(cx, cy, r, a))
        inner.append(polar(cx + inner_shift * math.cos(math.radians(a)), cy, r - t, a))
    return outer + inner[::-1]


# ---------------------------------------------------------------- pictures
class Svg:
    def __init__(self, w, h):
        self.w, self.h = int(round(w)), int(round(h))
        self.defs, self.body, self._n = [], [], 0

    def _id(self, base):
        self._n += 1
        return "%s%d" % (base, self._n)

    @staticmethod
    def _stops(stops):
        if isinstance(stops[0], str):
            n = len(stops)
            stops = [(i / (n - 1), c) for i, c in enumerate(stops)]
        out = ""
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1
            o = ' stop-opacity="%s"' % f(op) if op != 1 else ""
            out += '<stop offset="%s" stop-color="%s"%s/>' % (f(off), col, o)
        return out

    def lin(self, stops, x1, y1, x2, y2):
        gid = self._id("l")
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, f(x1), f(y1), f(x2), f(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def rad(self, stops, cx, cy, r, fx=None, fy=None):
        gid = self._id("r")
        foc = ' fx="%s" fy="%s"' % (f(fx), f(fy)) if fx is not None else ""
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s"%s>%s'
                         '</radialGradient>' % (gid, f(cx), f(cy), f(r), foc, self._stops(stops)))
        return "url(#%s)" % gid

    @staticmethod
    def _attrs(fill=None, stroke=None, sw=None, op=None, join="round", cap="round", fop=None):
        a = ' fill="%s"' % (fill if fill else "none")
        if fop is not None:
            a += ' fill-opacity="%s"' % f(fop)
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"' % (stroke, f(sw or 3), join, cap)
        if op is not None and op != 1:
            a += ' opacity="%s"' % f(op)
        return a

    def path(self, d, fill=None, stroke=None, sw=None, op=None, **kw):
        self.body.append('<path d="%s"%s/>' % (d, self._attrs(fill, stroke, sw, op, **kw)))

    def poly(self, points, fill=None, stroke=None, sw=None, op=None, **kw):
        self.body.append('<polygon points="%s"%s/>' % (pts(points), self._attrs(fill, stroke, sw, op, **kw)))

    def pline(self, points, stroke, sw, op=None, **kw):
        self.body.append('<polyline points="%s"%s/>' % (pts(points), self._attrs(None, stroke, sw, op, **kw)))

    def line(self, x1, y1, x2, y2, stroke, sw, op=None, cap="round"):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s"%s/>' % (
            f(x1), f(y1), f(x2), f(y2), self._attrs(None, stroke, sw, op, cap=cap)))

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, op=None, **kw):
        self.body.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), self._attrs(fill, stroke, sw, op, **kw)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None, **kw):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            f(cx), f(cy), f(rx), f(ry), self._attrs(fill, stroke, sw, op, **kw)))

    def rect(self, x, y, w, h, rx=0, fill=None, stroke=None, sw=None, op=None, **kw):
        r = ' rx="%s" ry="%s"' % (f(rx), f(rx)) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            f(x), f(y), f(w), f(h), r, self._attrs(fill, stroke, sw, op, **kw)))

    def glow(self, cx, cy, r, color, op=0.8, core=None):
        """Soft light: a radial gradient fading to transparent at r."""
        stops = [(0, core or color, op), (0.35, color, op * 0.6), (0.7, color, op * 0.2), (1, color, 0)]
        self.circle(cx, cy, r, fill=self.rad(stops, cx, cy, r))

    def glow_ellipse(self, cx, cy, rx, ry, color, op=0.8, core=None):
        # A circle's gradient squashed onto an ellipse: scale about the centre.
        gid = self._id("r")
        stops = [(0, core or color, op), (0.35, color, op * 0.6), (0.7, color, op * 0.2), (1, color, 0)]
        k = ry / rx
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s" '
                         'gradientTransform="matrix(1 0 0 %s 0 %s)">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(rx), f(k), f(cy * (1 - k)), self._stops(stops)))
        self.ellipse(cx, cy, rx, ry, fill="url(#%s)" % gid)

    def render(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                % (self.w, self.h, self.w, self.h))
        defs = ("<defs>\n" + "\n".join(self.defs) + "\n</defs>\n") if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


# ---------------------------------------------------------------- skeletons
def color_hex(c, a=1.0):
    """'#rrggbb' + alpha 0..1 -> '#rrggbbaa' (or the colour when opaque)."""
    c = c.lstrip("#")[:6]
    if a >= 0.999:
        return "#" + c
    return "#%s%02x" % (c, int(round(max(0.0, a) * 255)))


class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.bones, self.slots, self.events = {}, {}, []

    @staticmethod
    def _key(t, curve, **vals):
        k = {"time": round(t, 4)}
        k.update({n: round(v, 4) if isinstance(v, float) else v for n, v in vals.items()})
        if curve and curve != "linear":
            k["curve"] = curve
        return k

    def _sorted(self, keys):
        return sorted(keys, key=lambda k: k[0])

    def rotate(self, bone, keys):
        """keys: (time, angle[, curve])"""
        self.bones.setdefault(bone, {})["rotate"] = [
            self._key(k[0], k[2] if len(k) > 2 else None, angle=k[1]) for k in self._sorted(keys)]
        return self

    def translate(self, bone, keys):
        """keys: (time, x, y[, curve])"""
        self.bones.setdefault(bone, {})["translate"] = [
            self._key(k[0], k[3] if len(k) > 3 else None, x=k[1], y=k[2]) for k in self._sorted(keys)]
        return self

    def scale(self, bone, keys):
        """keys: (time, sx, sy[, curve]); a single factor for both if sy is None."""
        out = []
        for k in self._sorted(keys):
            sy = k[2] if len(k) > 2 and k[2] is not None else k[1]
            out.append(self._key(k[0], k[3] if len(k) > 3 else None, x=k[1], y=sy))
        self.bones.setdefault(bone, {})["scale"] = out
        return self

    def alpha(self, slot, color, keys):
        """keys: (time, alpha[, curve]) on one colour."""
        self.slots.setdefault(slot, {})["color"] = [
            self._key(k[0], k[2] if len(k) > 2 else None, color=color_hex(color, k[1])) for k in self._sorted(keys)]
        return self

    def color(self, slot, keys):
        """keys: (time, '#rrggbb', alpha[, curve])"""
        self.slots.setdefault(slot, {})["color"] = [
            self._key(k[0], k[3] if len(k) > 3 else None, color=color_hex(k[1], k[2])) for k in self._sorted(keys)]
        return self

    def attach(self, slot, keys):
        """keys: (time, attachment name or None)"""
        self.slots.setdefault(slot, {})["attachment"] = [
            {"time": round(t, 4), "name": n} for t, n in self._sorted(keys)]
        return self

    def event(self, t, name):
        self.events.append({"time": round(t, 4), "name": name})
        return self

    def last_time(self):
        t = 0.0
        for tl in list(self.bones.values()) + list(self.slots.values()):
            for keys in tl.values():
                t = max(t, max(k["time"] for k in keys))
        for e in self.events:
            t = max(t, e["time"])
        return t

    def to_json(self):
        out = {"duration": round(self.duration, 4)}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        if self.events:
            out["events"] = sorted(self.events, key=lambda e: e["time"])
        return out


class Skel:
    """One effect skeleton and what EFFECTS.md says about it."""

    def __init__(self, path, kind, use, origin, size, loop=False):
        self.path, self.kind, self.use, self.origin, self.size, self.loop = path, kind, use, origin, size, loop
        self.bones = [{"name": "root"}]
        self.slots = []
        self.skin = {}
        self.anims = {}
        self._bones = {"root"}

    def bone(self, name, parent="root", x=0, y=0, rot=0, sx=1, sy=1, length=0):
        assert name not in self._bones, name
        assert parent in self._bones, parent
        b = {"name": name, "parent": parent}
        for k, v, d in (("x", x, 0), ("y", y, 0), ("rotation", rot, 0), ("scaleX", sx, 1), ("scaleY", sy, 1),
                        ("length", length, 0)):
            if v != d:
                b[k] = round(v, 4)
        self.bones.append(b)
        self._bones.add(name)
        return name

    def slot(self, name, bone, attachment=None, color=None, alpha=1.0):
        s = {"name": name, "bone": bone}
        if color or alpha < 1:
            s["color"] = color_hex(color or "#ffffff", alpha)
        if attachment:
            s["attachment"] = attachment
        self.slots.append(s)
        return name

    def att(self, slot, name, picture, w, h, x=0, y=0, rot=0):
        a = {"picture": picture, "width": round(w, 4), "height": round(h, 4)}
        if x:
            a["x"] = round(x, 4)
        if y:
            a["y"] = round(y, 4)
        if rot:
            a["rotation"] = round(rot, 4)
        self.skin.setdefault(slot, {})[name] = a

    def piece(self, name, picture, w, h, parent="root", x=0, y=0, rot=0, sx=1, sy=1, visible=True,
              color=None, alpha=1.0, ax=0, ay=0, arot=0):
        """A bone with one slot of the same name showing one picture."""
        self.bone(name, parent, x, y, rot, sx, sy)
        self.slot(name, name, name if visible else None, color, alpha)
        self.att(name, name, picture, w, h, ax, ay, arot)
        return name

    def anim(self, name="animation", duration=0.3):
        a = Anim(duration)
        self.anims[name] = a
        return a

    def pictures(self):
        out = set()
        for atts in self.skin.values():
            for a in atts.values():
                out.add(a["picture"])
        return out

    def to_json(self):
        for n, a in self.anims.items():
            a.duration = max(a.duration, a.last_time())
        doc = {"name": self.path.split("/")[-1], "bones": self.bones, "slots": self.slots,
               "skins": {"default": self.skin}, "animations": {n: a.to_json() for n, a in self.anims.items()}}
        return dumps(doc)


def dumps(doc):
    """JSON with one line per bone, slot, attachment and timeline, so the
    files stay readable and diffs small."""
    def inline(v):
        return json.dumps(v, separators=(", ", ": "))

    lines = ["{", '  "name": %s,' % json.dumps(doc["name"]), '  "bones": [']
    lines += ["    " + inline(b) + ("," if i < len(doc["bones"]) - 1 else "") for i, b in enumerate(doc["bones"])]
    lines += ["  ],", '  "slots": [']
    lines += ["    " + inline(s) + ("," if i < len(doc["slots"]) - 1 else "") for i, s in enumerate(doc["slots"])]
    lines += ["  ],", '  "skins": {', '    "default": {']
    skin = doc["skins"]["default"]
    for i, (slot, atts) in enumerate(skin.items()):
        lines.append("      %s: %s%s" % (json.dumps(slot), inline(atts), "," if i < len(skin) - 1 else ""))
    lines += ["    }", "  },", '  "animations": {']
    anims = doc["animations"]
    for ai, (name, a) in enumerate(anims.items()):
        lines.append("    %s: {" % json.dumps(name))
        parts = ['      "duration": %s' % json.dumps(a["duration"])]
        for group in ("bones", "slots"):
            if group in a:
                sub = ['      "%s": {' % group]
                items = list(a[group].items())
                for j, (n, tls) in enumerate(items):
                    tl_lines = ["        %s: {" % json.dumps(n)]
                    tli = list(tls.items())
                    for k, (tn, keys) in enumerate(tli):
                        tl_lines.append("          %s: %s%s" % (json.dumps(tn), inline(keys), "," if k < len(tli) - 1 else ""))
                    tl_lines.append("        }" + ("," if j < len(items) - 1 else ""))
                    sub += tl_lines
                sub.append("      }")
                parts.append("\n".join(sub))
        if "events" in a:
            parts.append('      "events": %s' % inline(a["events"]))
        lines.append(",\n".join(parts))
        lines.append("    }" + ("," if ai < len(anims) - 1 else ""))
    lines += ["  }", "}"]
    return "\n".join(lines) + "\n"
