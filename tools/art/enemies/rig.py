"""Skeleton building kit for the battle figures (enemies, bosses, the allied
unit, the support plane).

A figure is written as a Rig: bones, slots in draw order, pictures placed on
slots, and animations. The pictures are svgkit documents drawn at PPU pixels
per world unit, so an attachment's width and height follow from the picture's
size and the figure never drifts from its art. save() writes the skeleton
JSON in the game's format (see assets/skeletons/FORMAT.md) and every picture.
"""
import json
import math
import os

PPU = 100.0  # picture pixels per world unit


def _r(v, nd=3):
    v = round(float(v), nd)
    if v == int(v):
        return int(v)
    return v


class Bone:
    def __init__(self, name, parent, x, y, rot, length, sx, sy):
        self.name, self.parent = name, parent
        self.x, self.y, self.rot, self.length, self.sx, self.sy = x, y, rot, length, sx, sy

    def json(self):
        d = {"name": self.name}
        if self.parent:
            d["parent"] = self.parent
        for k, v, dv in (("x", self.x, 0), ("y", self.y, 0), ("rotation", self.rot, 0),
                         ("scaleX", self.sx, 1), ("scaleY", self.sy, 1), ("length", self.length, 0)):
            if abs(v - dv) > 1e-9:
                d[k] = _r(v)
        return d


class Anim:
    """One animation. Keys are tuples; a trailing string on a key is the
    curve from that key to the next (default: the list's `curve`)."""

    def __init__(self, rig, name, duration):
        self.rig, self.name, self.duration = rig, name, duration
        self.bones = {}
        self.slots = {}
        self.events = []

    def _keys(self, keys, n, curve):
        out = []
        for k in keys:
            k = list(k)
            c = curve
            if len(k) > n and isinstance(k[n], (str, list)):
                c = k[n]
                k = k[:n]
            out.append((k, c))
        out.sort(key=lambda kc: kc[0][0])
        return out

    def _check_bone(self, bone):
        if bone not in self.rig.bone_index:
            raise KeyError("%s/%s: no bone %s" % (self.rig.name, self.name, bone))

    def rot(self, bone, keys, curve="InOutSine"):
        self._check_bone(bone)
        tl = []
        for (t, a), c in self._keys(keys, 2, curve):
            d = {"time": _r(t), "angle": _r(a, 2)}
            if c and c != "linear":
                d["curve"] = c
            tl.append(d)
        self.bones.setdefault(bone, {})["rotate"] = tl
        return self

    def move(self, bone, keys, curve="InOutSine"):
        self._check_bone(bone)
        tl = []
        for (t, x, y), c in self._keys(keys, 3, curve):
            d = {"time": _r(t), "x": _r(x), "y": _r(y)}
            if c and c != "linear":
                d["curve"] = c
            tl.append(d)
        self.bones.setdefault(bone, {})["translate"] = tl
        return self

    def scale(self, bone, keys, curve="InOutSine"):
        self._check_bone(bone)
        tl = []
        for (t, x, y), c in self._keys(keys, 3, curve):
            d = {"time": _r(t), "x": _r(x), "y": _r(y)}
            if c and c != "linear":
                d["curve"] = c
            tl.append(d)
        self.bones.setdefault(bone, {})["scale"] = tl
        return self

    def color(self, slot, keys, curve="linear"):
        if slot not in self.rig.slot_index:
            raise KeyError("%s/%s: no slot %s" % (self.rig.name, self.name, slot))
        tl = []
        for (t, col), c in self._keys(keys, 2, curve):
            d = {"time": _r(t), "color": col}
            if c and c != "linear":
                d["curve"] = c
            tl.append(d)
        self.slots.setdefault(slot, {})["color"] = tl
        return self

    def show(self, slot, keys):
        """Attachment switches: keys (time, name or None)."""
        if slot not in self.rig.slot_index:
            raise KeyError("%s/%s: no slot %s" % (self.rig.name, self.name, slot))
        self.slots.setdefault(slot, {})["attachment"] = [{"time": _r(t), "name": n} for t, n in keys]
        return self

    def event(self, t, name="attack1_1"):
        self.events.append({"time": _r(t), "name": name})
        return self

    def wave(self, bone, amp, base=0.0, phase=0.0, cycles=1, channel="rot", axis="y", samples=8):
        """A smooth loop: base + amp * sin(2 pi (cycles * t / duration + phase)),
        keyed at the extremes and zero crossings with sine easing between."""
        keys = []
        n = samples * cycles
        for i in range(n + 1):
            t = self.duration * i / n
            v = base + amp * math.sin(2 * math.pi * (cycles * i / n + phase))
            keys.append((t, v))
        if channel == "rot":
            return self.rot(bone, keys, curve="linear")
        if channel == "move":
            if axis == "y":
                return self.move(bone, [(t, 0, v) for t, v in keys], curve="linear")
            return self.move(bone, [(t, v, 0) for t, v in keys], curve="linear")
        return self.scale(bone, [(t, v, v) if axis == "xy" else ((t, 1, v) if axis == "y" else (t, v, 1))
                                 for t, v in keys], curve="linear")

    def fade_all(self, t0, t1, except_slots=()):
        """Every slot fades from its set-up colour to transparent."""
        for s in self.rig.slots:
            if s["name"] in except_slots or s["name"] in self.slots and "color" in self.slots[s["name"]]:
                continue
            c = s.get("color", "#ffffff")[:7]
            self.color(s["name"], [(0, c + "ff"), (t0, c + "ff"), (t1, c + "00")])
        return self

    def json(self):
        d = {"duration": _r(self.duration)}
        if self.bones:
            d["bones"] = self.bones
        if self.slots:
            d["slots"] = self.slots
        if self.events:
            d["events"] = sorted(self.events, key=lambda e: e["time"])
        return d


class Rig:
    def __init__(self, name, art_dir):
        """`name`: the skeleton path ("Enemies/0"); `art_dir`: the art folder
        its pictures live in ("Enemy/Goblin")."""
        self.name = name
        self.art_dir = art_dir
        self.bones = []
        self.bone_index = {}
        self.slots = []
        self.slot_index = {}
        self.skins = {"default": {}}
        self.anims = {}
        self.pictures = {}

    # ---------------------------------------------------------------- bones
    def bone(self, name, parent=None, x=0.0, y=0.0, rot=0.0, length=0.0, sx=1.0, sy=1.0):
        if name in self.bone_index:
            raise KeyError("bone %s twice" % name)
        if parent and parent not in self.bone_index:
            raise KeyError("bone %s: parent %s not yet listed" % (name, parent))
        b = Bone(name, parent, x, y, rot, length, sx, sy)
        self.bone_index[name] = b
        self.bones.append(b)
        return b

    def world(self, name):
        """Set-up pose world position and rotation of a bone (for placing
        things and checking reaches while writing a figure)."""
        b = self.bone_index[name]
        if not b.parent:
            return (b.x, b.y, b.rot, b.sx, b.sy)
        px, py, pr, psx, psy = self.world(b.parent)
        a = math.radians(pr)
        lx, ly = b.x * psx, b.y * psy
        return (px + lx * math.cos(a) - ly * math.sin(a), py + lx * math.sin(a) + ly * math.cos(a),
                pr + b.rot, psx * b.sx, psy * b.sy)

    # ---------------------------------------------------------------- slots
    def slot(self, name, bone, attachment=None, color=None):
        if name in self.slot_index:
            raise KeyError("slot %s twice" % name)
        if bone not in self.bone_index:
            raise KeyError("slot %s: no bone %s" % (name, bone))
        d = {"name": name, "bone": bone}
        if color:
            d["color"] = color
        if attachment:
            d["attachment"] = attachment
        self.slot_index[name] = d
        self.slots.append(d)
        return d

    def move_slot(self, name, after=None, before=None):
        """Changes the draw order: puts slot `name` right after (over) or
        right before (under) another slot."""
        s = self.slot_index[name]
        self.slots.remove(s)
        ref = self.slots.index(self.slot_index[after or before])
        self.slots.insert(ref + 1 if after else ref, s)

    def picture(self, pic_name, svg):
        path = self.art_dir + "/" + pic_name
        self.pictures[path] = svg
        return path

    def place(self, slot, att, pic_name, svg, anchor, rot=0.0, at=(0.0, 0.0), skin="default", scale=1.0):
        """Puts picture `svg` (stored as art_dir/pic_name) on a slot so that
        its pixel `anchor` sits at bone point `at`, turned by `rot` degrees.
        The picture's size in world units is its pixel size / PPU * scale."""
        w, h = svg.w / PPU * scale, svg.h / PPU * scale
        ax, ay = anchor
        # anchor -> centre in picture space (y up)
        dx, dy = (svg.w / 2 - ax) / PPU * scale, -(svg.h / 2 - ay) / PPU * scale
        a = math.radians(rot)
        cx = at[0] + dx * math.cos(a) - dy * math.sin(a)
        cy = at[1] + dx * math.sin(a) + dy * math.cos(a)
        path = self.picture(pic_name, svg)
        d = {"picture": path}
        for k, v in (("x", cx), ("y", cy), ("rotation", rot)):
            if abs(v) > 1e-9:
                d[k] = _r(v)
        d["width"] = _r(w)
        d["height"] = _r(h)
        if slot not in self.slot_index:
            raise KeyError("no slot %s" % slot)
        self.skins.setdefault(skin, {}).setdefault(slot, {})[att] = d
        return d

    def part(self, name, bone, svg, anchor, rot=0.0, at=(0.0, 0.0), color=None, pic=None, att=None, scale=1.0):
        """Slot + picture in one go: slot `name` on `bone` showing `svg`."""
        att = att or name
        self.slot(name, bone, att, color)
        self.place(name, att, pic or name, svg, anchor, rot, at, scale=scale)
        return self

    # ---------------------------------------------------------------- anims
    def anim(self, name, duration):
        a = Anim(self, name, duration)
        self.anims[name] = a
        return a

    # ---------------------------------------------------------------- output
    def json_text(self):
        lines = ["{", '  "name": %s,' % json.dumps(self.name.split("/")[-1]), '  "bones": [']
        lines.append(",\n".join("    " + json.dumps(b.json()) for b in self.bones))
        lines.append("  ],")
        lines.append('  "slots": [')
        lines.append(",\n".join("    " + json.dumps(s) for s in self.slots))
        lines.append("  ],")
        lines.append('  "skins": {')
        skin_parts = []
        for sk, slots in self.skins.items():
            inner = []
            for sl, atts in slots.items():
                inner.append("      %s: %s" % (json.dumps(sl), json.dumps(atts)))
            skin_parts.append("    %s: {\n%s\n    }" % (json.dumps(sk), ",\n".join(inner)))
        lines.append(",\n".join(skin_parts))
        lines.append("  },")
        lines.append('  "animations": {')
        anim_parts = []
        for name, a in self.anims.items():
            d = a.json()
            body = ['      "duration": %s' % json.dumps(d["duration"])]
            if "bones" in d:
                bl = ["        %s: %s" % (json.dumps(b), json.dumps(tl)) for b, tl in d["bones"].items()]
                body.append('      "bones": {\n%s\n      }' % ",\n".join(bl))
            if "slots" in d:
                sl = ["        %s: %s" % (json.dumps(s), json.dumps(tl)) for s, tl in d["slots"].items()]
                body.append('      "slots": {\n%s\n      }' % ",\n".join(sl))
            if "events" in d:
                body.append('      "events": %s' % json.dumps(d["events"]))
            anim_parts.append("    %s: {\n%s\n    }" % (json.dumps(name), ",\n".join(body)))
        lines.append(",\n".join(anim_parts))
        lines.append("  }")
        lines.append("}")
        text = "\n".join(lines) + "\n"
        json.loads(text)  # must stay valid
        return text

    def save(self, root):
        sk = os.path.join(root, "assets", "skeletons", self.name + ".json")
        os.makedirs(os.path.dirname(sk), exist_ok=True)
        with open(sk, "w") as fh:
            fh.write(self.json_text())
        for path, svg in self.pictures.items():
            p = os.path.join(root, "assets", "art", path + ".svg")
            os.makedirs(os.path.dirname(p), exist_ok=True)
            with open(p, "w") as fh:
                fh.write(svg.render())
        return sk
