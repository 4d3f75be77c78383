#!/usr/bin/env python3
"""Writes the heroes: body, weapon and wing pictures under assets/art/Hero/
and the skeletons under assets/skeletons/SkeletonHero/.

    python3 tools/art/heroes/heroes.py

hero0.json .. hero2.json share one bone structure and one set of
animations; each has its own body pictures and the skins sword0..sword4,
gun0..gun4 and wing1..wing3 (the game's wings 0, 1, 2; "Wing0" means no
wings, so there is no wing0 skin). master0.json .. master2.json are the
larger master forms with one fixed great blade each, their own wings and a
glow, plus "appear" and "skill3".
"""
import json
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
SKEL = os.path.join(ROOT, "assets", "skeletons", "SkeletonHero")

import rig  # noqa: E402
import anims  # noqa: E402
import bodies  # noqa: E402
import gear  # noqa: E402

MASTER_SCALE = 1.4
FAR = "#b3b7cc"      # the far limbs and wing sit a little in shadow

# slot, bone, colour, set-up attachment -- in draw order, back to front
SLOTS = [
    ("aura", "aura", None, "aura"),
    ("wingBack", "wingBack", FAR, "wing"),
    ("armBack", "armBack", FAR, "upperArm"),
    ("forearmBack", "forearmBack", FAR, "forearm"),
    ("handBack", "handBack", FAR, "hand"),
    ("hairTail", "hairTail", None, "hairTail"),
    ("cape", "cape", None, "cape"),
    ("wingFront", "wingFront", None, "wing"),
    ("thighBack", "thighBack", FAR, "thigh"),
    ("shinBack", "shinBack", FAR, "shin"),
    ("footBack", "footBack", FAR, "foot"),
    ("thighFront", "thighFront", None, "thigh"),
    ("shinFront", "shinFront", None, "shin"),
    ("footFront", "footFront", None, "foot"),
    ("pelvis", "hip", None, "pelvis"),
    ("torso", "torso", None, "torso"),
    ("head", "head", None, "head"),
    ("gun", "gun", None, None),
    ("trail", "sword", "#ffffffd8", None),
    ("sword", "sword", None, "sword"),
    ("armFront", "armFront", None, "upperArm"),
    ("forearmFront", "forearmFront", None, "forearm"),
    ("handFront", "handFront", None, "hand"),
]
# which body picture each slot shows
BODY_SLOT = {"armBack": "upperArm", "armFront": "upperArm", "forearmBack": "forearm", "forearmFront": "forearm",
             "handBack": "hand", "handFront": "hand", "thighBack": "thigh", "thighFront": "thigh",
             "shinBack": "shin", "shinFront": "shin", "footBack": "foot", "footFront": "foot",
             "pelvis": "pelvis", "torso": "torso", "head": "head", "hairTail": "hairTail", "cape": "cape",
             "aura": "aura"}


class Writer:
    def __init__(self):
        self.pictures = {}

    def picture(self, res, part):
        """Keeps a picture to write; returns its attachment entry."""
        self.pictures[res] = part.render()
        return part.attachment(res)

    def flush(self):
        for res, text in sorted(self.pictures.items()):
            path = os.path.join(ART, res + ".svg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as fh:
                fh.write(text)
        return len(self.pictures)


# ------------------------------------------------------------------ animations -> json
def r3(v):
    v = round(v, 3)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def curve_of(c):
    return None if c in (None, "linear") else c


def anim_json(a, bone_names, slot_names):
    bones = {}
    used = []
    for _, pose, _ in a.keys:
        for b in pose:
            if b not in used:
                used.append(b)
    for b in [n for n in bone_names if n in used]:
        rot, tr = [], []
        prev = None
        for t, pose, c in a.keys:
            v = pose.get(b, {})
            r = v.get("r", 0.0)
            if prev is not None and b not in a.spin:
                # the nearest turn, so a pose solved by the kinematics never
                # swings the long way round to reach the next key
                while r - prev > 180:
                    r -= 360
                while r - prev < -180:
                    r += 360
            prev = r
            k = {"time": r3(t), "angle": r3(r)}
            if curve_of(c):
                k["curve"] = c
            rot.append(k)
            k = {"time": r3(t), "x": r3(v.get("x", 0.0)), "y": r3(v.get("y", 0.0))}
            if curve_of(c):
                k["curve"] = c
            tr.append(k)
        tl = {}
        if any(k["angle"] != 0 for k in rot):
            tl["rotate"] = rot
        if any(k["x"] != 0 or k["y"] != 0 for k in tr):
            tl["translate"] = tr
        if tl:
            bones[b] = tl
    for b, keys in a.extra.items():
        if b not in bone_names:
            continue
        tl = []
        for t, ang, c in keys:
            k = {"time": r3(t), "angle": r3(ang)}
            if curve_of(c):
                k["curve"] = c
            tl.append(k)
        bones.setdefault(b, {})["rotate"] = tl
    for b, keys in a.scale.items():
        if b not in bone_names:
            continue
        tl = []
        for t, sx, sy, c in keys:
            k = {"time": r3(t), "x": r3(sx), "y": r3(sy)}
            if curve_of(c):
                k["curve"] = c
            tl.append(k)
        bones.setdefault(b, {})["scale"] = tl
    out = {"duration": a.duration, "bones": bones}
    slots = {}
    for s, tls in a.slots.items():
        if s not in slot_names:
            continue
        o = {}
        if "attachment" in tls:
            o["attachment"] = [{"time": r3(t), "name": n} for t, n in tls["attachment"]]
        if "color" in tls:
            o["color"] = [dict({"time": r3(t), "color": col}, **({"curve": c} if curve_of(c) else {}))
                          for t, col, c in tls["color"]]
        slots[s] = o
    if slots:
        out["slots"] = slots
    if a.events:
        out["events"] = [{"time": r3(t), "name": n} for t, n in sorted(a.events)]
    return out


# ------------------------------------------------------------------ skeletons
def bones_json(master):
    out = []
    for name, parent, x, y, rot, length in rig.bone_table(master):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = x
        if y:
            b["y"] = y
        if rot:
            b["rotation"] = rot
        if name == "root" and master:
            b["scaleX"] = b["scaleY"] = MASTER_SCALE
        if length:
            b["length"] = length
        out.append(b)
    return out


def slots_json(master, body):
    out = []
    for name, bone, color, att in SLOTS:
        if name == "aura" and not master:
            continue
        s = {"name": name, "bone": bone}
        if color:
            s["color"] = color
        s["attachment"] = att
        out.append(s)
    return out


def body_skin(w, folder, body):
    skin = {}
    for name, _, _, _ in SLOTS:
        pic = BODY_SLOT.get(name)
        if pic and pic in body:
            skin[name] = {pic: w.picture(folder + "/" + pic, body[pic])}
    return skin


def trails(w, color_tag, color):
    return {
        "trailCW": w.picture("Hero/Fx/trail_down" + color_tag, gear.trail(+1, color)),
        "trailCCW": w.picture("Hero/Fx/trail_up" + color_tag, gear.trail(-1, color)),
        "trailThrust": w.picture("Hero/Fx/trail_thrust" + color_tag, gear.thrust_trail(color)),
    }


def hero_skeleton(w, h, anim_list, weapons, wings, trail_set):
    body = bodies.hero_parts(h)
    folder = "Hero/Hero%d" % h
    default = body_skin(w, folder, body)
    default["sword"] = {"sword": weapons["sword0"]}
    default["gun"] = {"gun": weapons["gun0"]}
    default["trail"] = trail_set
    skins = {"default": default}
    for i in range(5):
        skins["sword%d" % i] = {"sword": {"sword": weapons["sword%d" % i]}}
    for i in range(5):
        skins["gun%d" % i] = {"gun": {"gun": weapons["gun%d" % i]}}
    for name, att in wings.items():
        skins[name] = {"wingBack": {"wing": att}, "wingFront": {"wing": att}}
    slots = slots_json(False, body)
    slot_names = [s["name"] for s in slots]
    bone_names = [b[0] for b in rig.bone_table(False)]
    return {
        "name": "hero%d" % h,
        "bones": bones_json(False),
        "slots": slots,
        "skins": skins,
        "animations": {a.name: anim_json(a, bone_names, slot_names) for a in anim_list},
    }


def master_skeleton(w, h, anim_list, trail_set):
    body = bodies.hero_parts(h, master=True)
    folder = "Hero/Master%d" % h
    default = body_skin(w, folder, body)
    default["sword"] = {"sword": w.picture(folder + "/sword", gear.master_sword(h))}
    wing = w.picture(folder + "/wing", gear.MASTER_WINGS[h]())
    default["wingBack"] = {"wing": wing}
    default["wingFront"] = {"wing": wing}
    default["trail"] = trail_set
    slots = slots_json(True, body)
    slot_names = [s["name"] for s in slots]
    bone_names = [b[0] for b in rig.bone_table(True)]
    return {
        "name": "master%d" % h,
        "bones": bones_json(True),
        "slots": slots,
        "skins": {"default": default},
        "animations": {a.name: anim_json(a, bone_names, slot_names) for a in anim_list},
    }


def dump(doc):
    """One line per bone, slot, attachment and timeline: small, and diffs stay readable."""
    def line(v):
        return json.dumps(v, separators=(", ", ": "))
    out = ["{", '  "name": %s,' % json.dumps(doc["name"])]
    out.append('  "bones": [')
    out.append(",\n".join("    " + line(b) for b in doc["bones"]))
    out.append("  ],")
    out.append('  "slots": [')
    out.append(",\n".join("    " + line(s) for s in doc["slots"]))
    out.append("  ],")
    out.append('  "skins": {')
    skins = []
    for sk, slots in doc["skins"].items():
        inner = []
        for slot, atts in slots.items():
            a = ",\n".join("        %s: %s" % (json.dumps(n), line(v)) for n, v in atts.items())
            inner.append("      %s: {\n%s\n      }" % (json.dumps(slot), a))
        skins.append("    %s: {\n%s\n    }" % (json.dumps(sk), ",\n".join(inner)))
    out.append(",\n".join(skins))
    out.append("  },")
    out.append('  "animations": {')
    anims_out = []
    for name, a in doc["animations"].items():
        parts = ['      "duration": %s' % line(a["duration"])]
        if a["bones"]:
            bl = []
            for b, tls in a["bones"].items():
                tl = ",\n".join("          %s: %s" % (json.dumps(k), line(v)) for k, v in tls.items())
                bl.append("        %s: {\n%s\n        }" % (json.dumps(b), tl))
            parts.append('      "bones": {\n%s\n      }' % ",\n".join(bl))
        if "slots" in a:
            parts.append('      "slots": %s' % line(a["slots"]))
        if "events" in a:
            parts.append('      "events": %s' % line(a["events"]))
        anims_out.append("    %s: {\n%s\n    }" % (json.dumps(name), ",\n".join(parts)))
    out.append(",\n".join(anims_out))
    out.append("  }")
    out.append("}")
    return "\n".join(out) + "\n"


def main():
    w = Writer()
    weapons = {}
    for i, fn in enumerate(gear.SWORDS):
        weapons["sword%d" % i] = w.picture("Hero/Sword/sword%d" % i, fn())
    for i, fn in enumerate(gear.GUNS):
        weapons["gun%d" % i] = w.picture("Hero/Gun/gun%d" % i, fn())
    wings = {name: w.picture("Hero/Wing/" + name, fn()) for name, fn in gear.WINGS.items()}
    hero_trails = trails(w, "", "#dff4ff")
    master_trails = trails(w, "_gold", "#fff2b0")
    hero_anims = anims.hero_animations()
    master_anims = anims.master_animations()
    os.makedirs(SKEL, exist_ok=True)
    for h in range(3):
        with open(os.path.join(SKEL, "hero%d.json" % h), "w") as fh:
            fh.write(dump(hero_skeleton(w, h, hero_anims, weapons, wings, hero_trails)))
        with open(os.path.join(SKEL, "master%d.json" % h), "w") as fh:
            fh.write(dump(master_skeleton(w, h, master_anims, master_trails)))
    n = w.flush()
    print("pictures %d, skeletons 6, hero animations %d, master animations %d" % (n, len(hero_anims), len(master_anims)))


if __name__ == "__main__":
    main()
