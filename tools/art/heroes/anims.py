"""The heroes' animations, shared by all three heroes and (with a few more)
by their master forms.

Poses are built with the kinematics of rig.py: feet are planted on the
ground by inverse kinematics, weapons are placed by where the fist is and
where the blade or barrel points, and the free hand finds its grip by
itself. Each animation is a list of keyed poses; heroes.py turns them into
the skeleton file's timelines.
"""
import math
import copy
import rig

# ------------------------------------------------------------------ pose helpers
LEGS = ("thighFront", "shinFront", "footFront", "thighBack", "shinBack", "footBack")
ARMS = ("armFront", "forearmFront", "handFront", "armBack", "forearmBack", "handBack")


def base(hx=0.0, hy=0.0, hr=0.0, torso=0.0, head=0.0):
    return {"hip": {"x": hx, "y": hy, "r": hr}, "torso": {"r": torso}, "head": {"r": head}}


def stance(p, front=0.18, back=-0.16, lift_f=0.0, lift_b=0.0, toe_f=0.0, toe_b=0.0):
    """Both feet flat (or lifted and tilted) at world x positions."""
    foot(p, "Front", front, lift_f, toe_f)
    foot(p, "Back", back, lift_b, toe_b)
    return p


def foot(p, side, x, lift=0.0, toe=0.0):
    w = rig.fk(p)
    hipj = rig.point(w, "thigh" + side)
    # the ankle sits above the sole; a tilted foot turns about its ball or heel
    ax, ay = x, rig.SOLE + lift
    if toe < 0:   # heel up: pivot on the ball of the foot
        r = math.radians(toe)
        bx = rig.TOE * 0.7
        ax = x + bx - (bx * math.cos(r) + rig.SOLE * math.sin(r))
        ay = lift + (-bx * math.sin(r) + rig.SOLE * math.cos(r))
    up, lo = rig.ik2(hipj, (ax, ay), 0.4, 0.38, bend=-1)
    rig.set_world_angle(p, "thigh" + side, up)
    rig.set_world_angle(p, "shin" + side, lo)
    rig.set_world_angle(p, "foot" + side, toe)
    return p


def legs(p, tf, sf, tb, sb, ff=0.0, fb=0.0):
    """Legs by plain angles (airborne poses)."""
    p["thighFront"] = {"r": tf}
    p["shinFront"] = {"r": sf}
    p["footFront"] = {"r": ff}
    p["thighBack"] = {"r": tb}
    p["shinBack"] = {"r": sb}
    p["footBack"] = {"r": fb}
    return p


def arms(p, af, ff, hf, ab, fb, hb=0.0):
    p["armFront"] = {"r": af}
    p["forearmFront"] = {"r": ff}
    p["handFront"] = {"r": hf}
    p["armBack"] = {"r": ab}
    p["forearmBack"] = {"r": fb}
    p["handBack"] = {"r": hb}
    return p


def shoulder(p, side="Front"):
    return rig.point(rig.fk(p), "arm" + side)


def sword(p, dx, dy, angle, bend=1):
    """Fist at (dx, dy) from the front shoulder, blade pointing at `angle`."""
    sx, sy = shoulder(p)
    rig.weapon_pose(p, (sx + dx, sy + dy), angle, bend)
    return p


def two_hands(p, along=-0.12):
    """The back hand joins the front one on the grip (long weapons)."""
    w = rig.fk(p)
    ang = w["sword"].angle()
    rig.hold(p, "Back", "sword", (along, 0.0), ang)
    return p


def gun(p, x, y, angle=0.0, back=True):
    """Fist on the gun's grip at world (x, y), barrel at `angle`; the back hand
    on the fore-grip."""
    rig.weapon_pose(p, (x, y), angle, bend=1)
    if back:
        w = rig.fk(p)
        rig.hold(p, "Back", "gun", rig.GUN_FORE, w["gun"].angle())
    return p


def spin_about(p, angle, d=0.3):
    """Turns the body by `angle` about a point `d` above the hip (the middle
    of a tucked body), not about the hip itself."""
    r = math.radians(angle)
    h = p.setdefault("hip", {})
    h["r"] = h.get("r", 0.0) + angle
    h["x"] = h.get("x", 0.0) + d * math.sin(r)
    h["y"] = h.get("y", 0.0) + d - d * math.cos(r)
    return p


def rest_on_ground(p):
    """Lifts or lowers a lying body so its lowest part just touches the ground."""
    w = rig.fk(p)
    low = []
    hx, hy = rig.point(w, "head", 0.28, 0)
    low.append(hy - 0.27)
    for t in (0.0, 0.25, 0.5):
        low.append(rig.point(w, "torso", t, 0)[1] - 0.16)
    for b in ("shinFront", "shinBack", "thighFront", "thighBack"):
        low.append(rig.point(w, b)[1] - 0.07)
    low.append(rig.sole_low(w))
    p["hip"]["y"] -= min(low)
    return p


def grounded(p, clearance=0.0):
    return rig.ground(p, clearance)


def free_back_arm(p, a=-15, f=30):
    p["armBack"] = {"r": a}
    p["forearmBack"] = {"r": f}
    p["handBack"] = {"r": 0}
    return p


def sec(p, **bones):
    """Secondary parts (wings, cape, hair) by plain deltas."""
    for k, v in bones.items():
        p[k] = {"r": v}
    return p


def merge(a, b):
    out = copy.deepcopy(a)
    for k, v in b.items():
        out.setdefault(k, {}).update(v)
    return out


def lerp_pose(a, b, t):
    out = {}
    for k in set(a) | set(b):
        va, vb = a.get(k, {}), b.get(k, {})
        out[k] = {}
        for c in set(va) | set(vb):
            x, y = va.get(c, 0.0), vb.get(c, 0.0)
            if c == "r":
                d = rig.norm(y - x)
                out[k][c] = x + d * t
            else:
                out[k][c] = x + (y - x) * t
    return out


class Anim:
    def __init__(self, name, duration, loop=False):
        self.name, self.duration, self.loop = name, duration, loop
        self.keys = []          # (time, pose, curve)
        self.extra = {}         # bone -> [(time, angle, curve)] laid over the poses
        self.scale = {}         # bone -> [(time, sx, sy, curve)]
        self.slots = {}         # slot -> {"attachment": [...], "color": [...]}
        self.events = []
        self.spin = set()       # bones whose angles must not be unwrapped

    def key(self, t, pose, curve="InOutSine"):
        self.keys.append((t, copy.deepcopy(pose), curve))
        return self

    def event(self, t, name):
        self.events.append((t, name))
        return self

    def attach(self, slot, t, name):
        self.slots.setdefault(slot, {}).setdefault("attachment", []).append((t, name))
        return self

    def color(self, slot, t, col, curve="linear"):
        self.slots.setdefault(slot, {}).setdefault("color", []).append((t, col, curve))
        return self

    def over(self, bone, keys):
        self.extra[bone] = keys
        return self


# ------------------------------------------------------------------ stock poses
def stand_pose(breath=0.0, weapon="sword"):
    p = base(hy=-0.06 - breath * 0.02, torso=-4 + breath * 1.5, head=2 - breath)
    stance(p, 0.2, -0.17)
    if weapon == "sword":
        sword(p, 0.2, -0.34 - breath * 0.01, 48 + breath * 3)
        free_back_arm(p, -12 - breath * 3, 28 + breath * 4)
    else:
        gun(p, 0.42, 1.08 - breath * 0.012, -4 + breath)
    return p


def wing_flap(anim, period, amp=18.0, rest=0.0, start=0.0, end=None, phase=0.0):
    """Wings beat together; the far wing a touch behind the near one."""
    end = anim.duration if end is None else end
    n = max(1, int(round((end - start) / period)))
    for bone, lag, a in (("wingFront", 0.0, amp), ("wingBack", 0.04, amp * 0.85)):
        keys = []
        for i in range(n + 1):
            t = start + i * period
            keys.append((round(min(t, end), 4), rest - a * 0.5, "InOutSine"))
            if i < n:
                keys.append((round(t + period * 0.5, 4), rest + a * 0.5, "InOutSine"))
        anim.over(bone, keys)


def flutter(anim, bone, period, rest, amp, start=0.0, end=None):
    end = anim.duration if end is None else end
    n = max(1, int(round((end - start) / period)))
    keys = []
    for i in range(n + 1):
        t = start + i * period
        keys.append((round(t, 4), rest, "InOutSine"))
        if i < n:
            keys.append((round(t + period * 0.5, 4), rest + amp, "InOutSine"))
    anim.over(bone, keys)


def weapons(anim, gun_form):
    anim.attach("sword", 0, None if gun_form else "sword")
    anim.attach("gun", 0, "gun" if gun_form else None)
    anim.attach("trail", 0, None)


# ------------------------------------------------------------------ idle and run
def stand(prefix, gun_form):
    a = Anim(prefix + "_stand", 1.6, loop=True)
    w = "gun" if gun_form else "sword"
    a.key(0, stand_pose(0, w)).key(0.8, stand_pose(1, w)).key(1.6, stand_pose(0, w))
    weapons(a, gun_form)
    wing_flap(a, 1.6, amp=10, rest=4)
    flutter(a, "cape", 1.6, -6, -5)
    flutter(a, "hairTail", 1.6, 0, -6)
    return a


def run_legs(p, phase):
    """Foot paths of the run: each foot slides back under the body, then swings
    forward with a high heel kick."""
    for side, off in (("Front", 0.0), ("Back", 0.5)):
        ph = (phase + off) % 1.0
        if ph < 0.38:
            s = ph / 0.38
            x = 0.4 - 0.8 * s
            lift = 0.0
            toe = 0.0 if s < 0.75 else -35 * (s - 0.75) / 0.25
        else:
            s = (ph - 0.38) / 0.62
            x = -0.4 + 0.8 * (1 - math.cos(math.pi * s)) / 2 + 0.08 * math.sin(math.pi * s)
            # the heel kicks up high behind, then the foot reaches ahead
            lift = 0.4 * math.sin(math.pi * s) ** 0.8 * (1.15 - 0.3 * s)
            lift = max(lift, 0.0)
            toe = -35 * (1 - s / 0.3) if s < 0.3 else 12 * math.sin(math.pi * (s - 0.3) / 0.7)
        foot(p, side, x, lift, toe)
    return p


def run(prefix, gun_form):
    a = Anim(prefix + "_walk", 0.5, loop=True)
    n = 8
    for i in range(n + 1):
        ph = i / n
        bob = -0.06 - 0.05 * math.cos(4 * math.pi * ph)
        p = base(hx=0.05, hy=bob + 0.02, torso=-20 + 3 * math.cos(4 * math.pi * ph), head=12)
        run_legs(p, ph)
        swing = math.sin(2 * math.pi * ph)
        if gun_form:
            gun(p, 0.46, 1.1 + bob * 0.3, -2 + 2 * swing)
        else:
            sword(p, 0.14 + 0.08 * swing, -0.36 + 0.04 * swing, 60 + 14 * swing)
            p["armBack"] = {"r": 10 - 55 * swing}
            p["forearmBack"] = {"r": 80 - 20 * swing}
            p["handBack"] = {"r": 0}
        a.key(round(ph * a.duration, 4), p, "linear")
    weapons(a, gun_form)
    wing_flap(a, 0.25, amp=22, rest=10)
    flutter(a, "cape", 0.25, -38, -10)
    flutter(a, "hairTail", 0.25, -25, -10)
    return a


# ------------------------------------------------------------------ jumps
def tuck_pose(k, gun_form):
    p = base(hy=0.05 + 0.03 * k, torso=-8 - 4 * k, head=6)
    legs(p, 68 + 10 * k, -105 - 8 * k, 52 + 8 * k, -110 - 6 * k, 10, -10)
    if gun_form:
        gun(p, 0.42, 1.2 + 0.02 * k, 8 - 4 * k)
    else:
        sword(p, 0.3, -0.14 + 0.03 * k, 35 - 8 * k)
        p["armBack"] = {"r": 150 + 15 * k}
        p["forearmBack"] = {"r": 30}
        p["handBack"] = {"r": 0}
    return p


def jump_first(prefix, gun_form):
    a = Anim(prefix + "_jump_first", 0.6, loop=True)
    a.key(0, tuck_pose(0, gun_form)).key(0.3, tuck_pose(1, gun_form)).key(0.6, tuck_pose(0, gun_form))
    weapons(a, gun_form)
    wing_flap(a, 0.3, amp=40, rest=0)
    flutter(a, "cape", 0.3, 20, -25)
    flutter(a, "hairTail", 0.3, 15, -20)
    return a


def jump_second(prefix, gun_form):
    a = Anim(prefix + "_jump_second", 0.48, loop=True)
    for i in range(5):
        t = i / 4
        p = base(hy=0.1, torso=-22, head=-10)
        spin_about(p, -360 * t, 0.32)
        legs(p, 95, -135, 85, -130, 20, 10)
        if gun_form:
            arms(p, 40, 95, -30, 60, 90)
        else:
            arms(p, 55, 80, -40, 70, 85)
        a.key(round(t * a.duration, 4), p, "linear")
    a.spin.add("hip")
    weapons(a, gun_form)
    wing_flap(a, 0.24, amp=30, rest=25)
    flutter(a, "cape", 0.24, -30, -20)
    flutter(a, "hairTail", 0.24, -20, -20)
    return a


# ------------------------------------------------------------------ sword combo
def ready():
    return stand_pose(0, "sword")


def lunge(hx, hy, torso, front, back, toe_b=0.0):
    p = base(hx=hx, hy=hy, torso=torso, head=-torso * 0.4)
    stance(p, front, back, toe_b=toe_b)
    return p


def attack1():
    """Horizontal slash: a quick wind-up over the shoulder, a wide cut that
    sweeps ahead at chest height, a short follow-through."""
    a = Anim("w1_attack1", 0.45)
    a.key(0.0, ready(), "OutQuad")
    p = lunge(-0.04, -0.1, 6, 0.16, -0.22)
    sword(p, -0.12, -0.02, 150)
    free_back_arm(p, 30, 40)
    a.key(0.09, p, "InQuad")
    p = lunge(0.14, -0.16, -16, 0.46, -0.24, toe_b=-20)
    sword(p, 0.5, -0.06, 8)
    free_back_arm(p, -50, 20)
    a.key(0.16, p, "OutQuad")
    p = lunge(0.16, -0.17, -20, 0.46, -0.24, toe_b=-20)
    sword(p, 0.36, -0.3, -38)
    free_back_arm(p, -45, 30)
    a.key(0.24, p, "InOutSine")
    p = lunge(0.12, -0.14, -14, 0.44, -0.22)
    sword(p, 0.3, -0.28, -22)
    free_back_arm(p, -30, 40)
    a.key(0.34, p, "InOutSine")
    a.key(0.45, merge(ready(), {"hip": {"x": 0.06}}))
    weapons(a, False)
    a.attach("trail", 0.11, "trailCW").attach("trail", 0.24, None)
    a.event(0.16, "attack1_1").event(0.3, "attack1_change")
    wing_flap(a, 0.45, amp=16, rest=6)
    a.over("cape", [(0, -6, "linear"), (0.16, -35, "OutQuad"), (0.45, -10, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.16, -30, "OutQuad"), (0.45, -5, "linear")])
    return a


def attack2():
    """Back-slash: from the low finish of the first cut the blade sweeps back
    up across the body with a step in."""
    a = Anim("w1_attack2", 0.45)
    p0 = lunge(0.06, -0.12, -10, 0.36, -0.22)
    sword(p0, 0.28, -0.32, -30)
    free_back_arm(p0, -30, 40)
    a.key(0.0, p0, "OutQuad")
    p = lunge(0.02, -0.16, -2, 0.3, -0.26)
    sword(p, 0.12, -0.42, -75)
    free_back_arm(p, -10, 50)
    a.key(0.07, p, "InQuad")
    p = lunge(0.2, -0.14, 8, 0.5, -0.12, toe_b=-25)
    sword(p, 0.5, 0.0, 22)
    free_back_arm(p, -60, 30)
    a.key(0.15, p, "OutQuad")
    p = lunge(0.24, -0.12, 14, 0.52, -0.1, toe_b=-25)
    sword(p, 0.3, 0.2, 98)
    free_back_arm(p, -55, 40)
    a.key(0.24, p, "InOutSine")
    p = lunge(0.2, -0.1, 6, 0.5, -0.12)
    sword(p, 0.2, 0.0, 80)
    free_back_arm(p, -30, 40)
    a.key(0.34, p, "InOutSine")
    a.key(0.45, merge(ready(), {"hip": {"x": 0.12}}))
    weapons(a, False)
    a.attach("trail", 0.08, "trailCCW").attach("trail", 0.24, None)
    a.event(0.15, "attack1_2").event(0.3, "attack2_change")
    wing_flap(a, 0.45, amp=16, rest=6)
    a.over("cape", [(0, -10, "linear"), (0.15, -38, "OutQuad"), (0.45, -10, "linear")])
    a.over("hairTail", [(0, -5, "linear"), (0.15, -35, "OutQuad"), (0.45, -5, "linear")])
    return a


def attack3():
    """Rising uppercut: drop low with the blade trailing behind, then drive it
    up through the target with a hop."""
    a = Anim("w1_attack3", 0.5)
    a.key(0.0, ready(), "OutQuad")
    p = lunge(-0.02, -0.3, -24, 0.3, -0.3, toe_b=-15)
    sword(p, 0.05, -0.52, -150)
    free_back_arm(p, 35, 50)
    a.key(0.1, p, "InQuad")
    p = lunge(0.14, -0.26, -14, 0.44, -0.28, toe_b=-20)
    sword(p, 0.42, -0.38, -60)
    free_back_arm(p, -30, 40)
    a.key(0.15, p, "linear")
    p = base(hx=0.22, hy=0.16, torso=8, head=10)
    legs(p, 40, -70, -10, -35, 20, -30)
    sword(p, 0.3, 0.3, 60)
    free_back_arm(p, -70, 20)
    a.key(0.2, p, "OutQuad")
    p = base(hx=0.24, hy=0.22, torso=12, head=12)
    legs(p, 35, -60, -15, -40, 15, -30)
    sword(p, 0.1, 0.42, 100)
    free_back_arm(p, -80, 30)
    a.key(0.28, p, "InQuad")
    p = lunge(0.22, -0.12, 0, 0.46, -0.08)
    sword(p, 0.22, 0.04, 82)
    free_back_arm(p, -30, 40)
    a.key(0.38, p, "OutQuad")
    a.key(0.5, merge(ready(), {"hip": {"x": 0.18}}))
    weapons(a, False)
    a.attach("trail", 0.12, "trailCCW").attach("trail", 0.28, None)
    a.event(0.2, "attack1_3").event(0.34, "attack3_change")
    wing_flap(a, 0.25, amp=30, rest=10)
    a.over("cape", [(0, -6, "linear"), (0.2, 30, "OutQuad"), (0.38, -20, "linear"), (0.5, -8, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.2, 30, "OutQuad"), (0.38, -15, "linear"), (0.5, -5, "linear")])
    return a


def attack4():
    """Spinning leap: crouch, leap and turn a full circle with the blade held
    out, then land in a heavy low cut."""
    a = Anim("w1_attack4", 0.6)
    a.key(0.0, ready(), "OutQuad")
    p = lunge(0.0, -0.26, -18, 0.22, -0.24)
    sword(p, -0.1, -0.2, 160)
    free_back_arm(p, 40, 50)
    a.key(0.08, p, "OutQuad")
    # airborne: the whole body turns about the hip
    for i, t in enumerate((0.14, 0.2, 0.26, 0.32)):
        k = (i + 1) / 4.0
        p = base(hx=0.1 + 0.25 * k, hy=0.22 + 0.14 * math.sin(math.pi * k), torso=-10, head=0)
        spin_about(p, -90 * (i + 1), 0.3)
        legs(p, 70, -100, 40, -100, 10, 0)
        sword(p, 0.46, -0.1, 10)
        free_back_arm(p, -80, 20)
        a.key(t, p, "linear")
    p = lunge(0.42, -0.34, -30, 0.72, 0.02, toe_b=-30)
    sword(p, 0.42, -0.4, -40)
    free_back_arm(p, -60, 30)
    a.key(0.38, p, "OutQuad")
    p = lunge(0.42, -0.3, -26, 0.72, 0.02, toe_b=-30)
    sword(p, 0.4, -0.42, -48)
    free_back_arm(p, -50, 35)
    a.key(0.48, p, "InOutSine")
    a.key(0.6, merge(ready(), {"hip": {"x": 0.3}}))
    a.spin.add("hip")
    weapons(a, False)
    a.attach("trail", 0.14, "trailCW").attach("trail", 0.42, None)
    a.event(0.38, "attack1_4")
    wing_flap(a, 0.15, amp=36, rest=10, end=0.45)
    a.over("cape", [(0, -6, "linear"), (0.2, -50, "linear"), (0.38, 10, "OutQuad"), (0.6, -8, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.2, -45, "linear"), (0.38, 15, "OutQuad"), (0.6, -5, "linear")])
    return a


def attack5():
    """Overhead smash: both hands lift the blade high, a short hop, and it
    comes down hard into the ground ahead."""
    a = Anim("w1_attack5", 0.55)
    a.key(0.0, ready(), "OutQuad")
    p = lunge(-0.02, -0.18, 4, 0.16, -0.22)
    sword(p, -0.04, 0.4, 120)
    two_hands(p)
    a.key(0.1, p, "OutQuad")
    p = base(hx=0.1, hy=0.14, torso=12, head=8)
    legs(p, 45, -80, 0, -50, 10, -20)
    sword(p, -0.08, 0.44, 150)
    two_hands(p)
    a.key(0.2, p, "InCubic")
    p = lunge(0.3, -0.36, -34, 0.64, -0.06, toe_b=-25)
    sword(p, 0.44, -0.34, -40)
    two_hands(p)
    a.key(0.3, p, "OutQuad")
    p = lunge(0.3, -0.38, -36, 0.64, -0.06, toe_b=-25)
    sword(p, 0.42, -0.38, -46)
    two_hands(p)
    a.key(0.42, p, "InOutSine")
    a.key(0.55, merge(ready(), {"hip": {"x": 0.22}}))
    weapons(a, False)
    a.attach("trail", 0.22, "trailCW").attach("trail", 0.34, None)
    a.event(0.3, "attack1_5")
    wing_flap(a, 0.275, amp=26, rest=6)
    a.over("cape", [(0, -6, "linear"), (0.2, 25, "OutQuad"), (0.3, -40, "OutQuad"), (0.55, -8, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.2, 25, "OutQuad"), (0.3, -35, "OutQuad"), (0.55, -5, "linear")])
    return a


# ------------------------------------------------------------------ skills
def skill1():
    """Power thrust: draw back and gather, then an explosive lunge with the
    point driven straight ahead."""
    a = Anim("skill1", 0.9)
    a.key(0.0, ready(), "OutQuad")
    p = lunge(-0.12, -0.26, 10, 0.18, -0.36, toe_b=0)
    sword(p, -0.26, -0.12, 10)
    free_back_arm(p, 70, 30)
    a.key(0.18, p, "InOutSine")
    p2 = copy.deepcopy(p)
    p2["hip"]["y"] -= 0.02
    a.key(0.34, p2, "InCubic")
    p = lunge(0.4, -0.32, -26, 0.86, -0.1, toe_b=-35)
    sword(p, 0.58, -0.08, 2)
    free_back_arm(p, -70, 10)
    a.key(0.42, p, "OutQuad")
    p = lunge(0.44, -0.3, -22, 0.86, -0.1, toe_b=-35)
    sword(p, 0.56, -0.1, 0)
    free_back_arm(p, -65, 15)
    a.key(0.66, p, "InOutSine")
    a.key(0.9, merge(ready(), {"hip": {"x": 0.3}}))
    weapons(a, False)
    a.attach("trail", 0.36, "trailThrust").attach("trail", 0.6, None)
    a.event(0.42, "attack1_1")
    wing_flap(a, 0.18, amp=30, rest=0)
    a.over("cape", [(0, -6, "linear"), (0.34, 10, "linear"), (0.42, -55, "OutQuad"), (0.9, -8, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.34, 10, "linear"), (0.42, -45, "OutQuad"), (0.9, -5, "linear")])
    return a


def skill2():
    """Wing burst: spread the wings, rise, and bring the blade down in a
    shining cut that throws the skill ahead and behind."""
    a = Anim("skill2", 1.0)
    a.key(0.0, ready(), "OutQuad")
    p = lunge(0.0, -0.24, 6, 0.2, -0.2)
    sword(p, -0.06, 0.2, 110)
    two_hands(p)
    a.key(0.16, p, "OutQuad")
    p = base(hy=0.32, torso=10, head=12)
    legs(p, 30, -60, -5, -45, -20, -30)
    sword(p, -0.1, 0.46, 140)
    two_hands(p)
    a.key(0.38, p, "InCubic")
    p = base(hx=0.12, hy=0.22, torso=-24, head=-6)
    legs(p, 55, -50, -10, -30, -10, -20)
    sword(p, 0.48, -0.16, -24)
    two_hands(p)
    a.key(0.5, p, "OutQuad")
    p = lunge(0.14, -0.3, -28, 0.5, -0.18, toe_b=-20)
    sword(p, 0.44, -0.3, -40)
    two_hands(p)
    a.key(0.72, p, "InOutSine")
    a.key(1.0, merge(ready(), {"hip": {"x": 0.1}}))
    weapons(a, False)
    a.attach("trail", 0.4, "trailCW").attach("trail", 0.58, None)
    a.event(0.5, "attack1_1")
    a.over("wingFront", [(0, 4, "OutQuad"), (0.16, -30, "InOutSine"), (0.3, 30, "InOutSine"), (0.44, -45, "OutQuad"),
                         (0.56, 25, "InOutSine"), (0.72, -20, "InOutSine"), (1.0, 4, "linear")])
    a.over("wingBack", [(0, 4, "OutQuad"), (0.2, -25, "InOutSine"), (0.34, 28, "InOutSine"), (0.48, -40, "OutQuad"),
                        (0.6, 22, "InOutSine"), (0.76, -18, "InOutSine"), (1.0, 4, "linear")])
    a.over("cape", [(0, -6, "linear"), (0.38, 30, "OutQuad"), (0.5, -45, "OutQuad"), (1.0, -8, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.38, 30, "OutQuad"), (0.5, -40, "OutQuad"), (1.0, -5, "linear")])
    return a


# ------------------------------------------------------------------ deaths
def lying(k=0.0, fling=0.0):
    """On the back, head toward where the blow came from, the blade fallen
    flat beside the head."""
    p = base(hx=-0.5, hy=-0.7, hr=88, torso=4 + 2 * k, head=-20)
    legs(p, 20, -30, 10, -10, 20, 30)
    rest_on_ground(p)
    sx, sy = shoulder(p)
    rig.weapon_pose(p, (sx - 0.36 + 0.1 * fling, 0.1 + 0.25 * fling), 172 - 40 * fling, bend=-1)
    bx, by = shoulder(p, "Back")
    rig.reach(p, "Back", (bx - 0.2, 0.12 + 0.2 * fling), bend=-1, hand_angle=180)
    p["hip"]["y"] += 0.008 * k
    return p


WING_DOWN = 172   # wings fold along the body of a fallen hero


def dead1(prefix, gun_form):
    a = Anim(prefix + "_dead1", 0.6)
    a.key(0.0, stand_pose(0, "gun" if gun_form else "sword"), "OutQuad")
    p = base(hx=-0.08, hy=0.02, torso=26, head=30)
    stance(p, 0.3, -0.2)
    arms(p, 120, 30, 20, 140, 20)
    a.key(0.1, p, "OutQuad")
    p = base(hx=-0.3, hy=-0.05, hr=40, torso=14, head=20)
    legs(p, 50, -40, 30, -30, 20, 10)
    arms(p, 150, 20, 30, 160, 20)
    a.key(0.28, p, "InQuad")
    p = lying(fling=1.0)
    a.key(0.44, p, "OutQuad")
    p = lying(fling=0.6)
    p["hip"]["r"] -= 6
    rest_on_ground(p)
    p["hip"]["y"] += 0.06
    a.key(0.52, p, "InQuad")
    a.key(0.6, lying())
    weapons(a, gun_form)
    a.over("wingFront", [(0, 4, "linear"), (0.28, -30, "OutQuad"), (0.6, WING_DOWN, "linear")])
    a.over("wingBack", [(0, 4, "linear"), (0.28, -25, "OutQuad"), (0.6, WING_DOWN - 4, "linear")])
    a.over("cape", [(0, -6, "linear"), (0.28, 40, "OutQuad"), (0.6, 10, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.28, 40, "OutQuad"), (0.6, 20, "linear")])
    return a


def dead2(prefix, gun_form):
    a = Anim(prefix + "_dead2", 1.2)
    for t, k in ((0.0, 0.0), (0.6, 1.0), (1.2, 0.0)):
        a.key(t, lying(k))
    weapons(a, gun_form)
    a.over("wingFront", [(0, WING_DOWN, "InOutSine"), (0.6, WING_DOWN + 3, "InOutSine"), (1.2, WING_DOWN, "linear")])
    a.over("wingBack", [(0, WING_DOWN - 4, "linear")])
    a.over("cape", [(0, 10, "linear")])
    a.over("hairTail", [(0, 20, "linear")])
    return a


# ------------------------------------------------------------------ gun fire
def gun_shot():
    """One shot: the barrel kicks up and back at the moment the shot leaves."""
    a = Anim("w3_attack1_gun", 0.32)
    aim = base(hx=0.02, hy=-0.08, torso=-6, head=2)
    stance(aim, 0.26, -0.2)
    gun(aim, 0.5, 1.12, 0)
    a.key(0.0, aim, "OutQuad")
    a.key(0.04, aim, "OutQuad")
    kick = base(hx=-0.02, hy=-0.08, torso=-1, head=4)
    stance(kick, 0.26, -0.2)
    gun(kick, 0.42, 1.15, 14)
    a.key(0.09, kick, "InOutSine")
    a.key(0.24, aim, "linear")
    a.key(0.32, aim)
    weapons(a, True)
    a.color("gun", 0.0, "#ffffff")
    a.event(0.05, "attack1_1")
    wing_flap(a, 0.32, amp=10, rest=4)
    return a


def gun_wing_shot():
    """The wing shot: the hero braces, the wings throw wide and the gun fires
    a charged blast."""
    a = Anim("w3_attack3_gun", 0.6)
    aim = base(hx=0.02, hy=-0.08, torso=-6, head=2)
    stance(aim, 0.26, -0.2)
    gun(aim, 0.5, 1.12, 0)
    a.key(0.0, aim, "OutQuad")
    brace = base(hx=-0.04, hy=-0.18, torso=-12, head=0)
    stance(brace, 0.32, -0.28)
    gun(brace, 0.52, 1.06, 2)
    a.key(0.2, brace, "OutQuad")
    kick = base(hx=-0.12, hy=-0.16, torso=4, head=6)
    stance(kick, 0.32, -0.28, toe_f=0)
    gun(kick, 0.36, 1.14, 22)
    a.key(0.28, kick, "InOutSine")
    a.key(0.48, brace, "InOutSine")
    a.key(0.6, aim)
    weapons(a, True)
    a.event(0.25, "attack1_1")
    a.over("wingFront", [(0, 4, "OutQuad"), (0.2, 35, "OutQuad"), (0.28, -50, "OutQuad"), (0.45, -30, "InOutSine"),
                         (0.6, 4, "linear")])
    a.over("wingBack", [(0, 4, "OutQuad"), (0.22, 30, "OutQuad"), (0.3, -45, "OutQuad"), (0.47, -26, "InOutSine"),
                        (0.6, 4, "linear")])
    a.over("cape", [(0, -6, "linear"), (0.28, -45, "OutQuad"), (0.6, -8, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.28, -40, "OutQuad"), (0.6, -5, "linear")])
    return a


# ------------------------------------------------------------------ master only
def skill3():
    """Master finisher: the blade is raised to the sky to gather light, then a
    huge spinning sweep and a crushing downward blow."""
    a = Anim("skill3", 1.1)
    a.key(0.0, ready(), "OutQuad")
    p = lunge(0.0, -0.1, 8, 0.22, -0.2)
    sword(p, 0.02, 0.46, 92)
    free_back_arm(p, 150, 20)
    a.key(0.2, p, "InOutSine")
    p2 = copy.deepcopy(p)
    p2["hip"]["y"] += 0.04
    p2["torso"]["r"] += 4
    a.key(0.42, p2, "InCubic")
    p = lunge(0.32, -0.36, -34, 0.74, -0.08, toe_b=-30)
    sword(p, 0.46, -0.34, -40)
    two_hands(p)
    a.key(0.55, p, "OutQuad")
    p = lunge(0.34, -0.38, -36, 0.74, -0.08, toe_b=-30)
    sword(p, 0.44, -0.38, -46)
    two_hands(p)
    a.key(0.8, p, "InOutSine")
    a.key(1.1, merge(ready(), {"hip": {"x": 0.24}}))
    weapons(a, False)
    a.attach("trail", 0.45, "trailCW").attach("trail", 0.62, None)
    a.event(0.55, "attack1_1")
    a.over("wingFront", [(0, 4, "OutQuad"), (0.2, -40, "OutQuad"), (0.42, -50, "linear"), (0.55, 30, "OutQuad"),
                         (0.8, 10, "InOutSine"), (1.1, 4, "linear")])
    a.over("wingBack", [(0, 4, "OutQuad"), (0.22, -36, "OutQuad"), (0.44, -46, "linear"), (0.57, 26, "OutQuad"),
                        (0.82, 8, "InOutSine"), (1.1, 4, "linear")])
    a.scale["aura"] = [(0, 1, 1, "OutQuad"), (0.42, 1.35, 1.3, "OutQuad"), (0.55, 1.6, 1.4, "OutQuad"), (1.1, 1, 1, "linear")]
    a.over("cape", [(0, -6, "linear"), (0.42, -20, "linear"), (0.55, -50, "OutQuad"), (1.1, -8, "linear")])
    a.over("hairTail", [(0, 0, "linear"), (0.42, -15, "linear"), (0.55, -45, "OutQuad"), (1.1, -5, "linear")])
    return a


def appear():
    """The master's entrance: rising out of a burst of light on one knee, then
    standing tall with the blade lifted to the sky, and settling ready."""
    a = Anim("appear", 1.4)
    kneel = base(hx=0.0, hy=-0.42, torso=-30, head=-25)
    stance(kneel, 0.3, -0.34, toe_b=-40)
    # the blade is planted point-down in the ground beside the knee
    sword(kneel, 0.26, -0.3, -72)
    w = rig.fk(kneel)
    tip_y = rig.point(w, "sword", 1.08, 0)[1]
    sword(kneel, 0.26, -0.3 - tip_y, -72)
    free_back_arm(kneel, 10, 60)
    a.key(0.0, kneel, "linear")
    a.key(0.4, kneel, "InOutSine")
    p = base(hy=0.0, torso=6, head=14)
    stance(p, 0.2, -0.18)
    sword(p, 0.04, 0.48, 90)
    free_back_arm(p, 40, 90)
    a.key(0.72, p, "OutBack")
    p2 = copy.deepcopy(p)
    p2["hip"]["y"] = p["hip"]["y"] - 0.01
    a.key(1.05, p2, "InOutSine")
    a.key(1.4, ready())
    weapons(a, False)
    a.scale["root"] = [(0, 0.3, 0.3, "OutBack"), (0.3, 1.0, 1.0, "linear")]
    a.scale["aura"] = [(0, 0.2, 0.2, "OutQuad"), (0.35, 1.8, 1.6, "InOutSine"), (0.8, 1.2, 1.15, "InOutSine"), (1.4, 1, 1, "linear")]
    a.color("aura", 0.0, "#ffffff00")
    a.color("aura", 0.12, "#ffffffff")
    a.over("wingFront", [(0, 40, "linear"), (0.4, 30, "InOutSine"), (0.72, -50, "OutBack"), (1.05, -35, "InOutSine"),
                         (1.4, 4, "linear")])
    a.over("wingBack", [(0, 38, "linear"), (0.42, 28, "InOutSine"), (0.74, -46, "OutBack"), (1.07, -32, "InOutSine"),
                        (1.4, 4, "linear")])
    a.over("cape", [(0, 10, "linear"), (0.72, -40, "OutQuad"), (1.4, -6, "linear")])
    a.over("hairTail", [(0, 10, "linear"), (0.72, -40, "OutQuad"), (1.4, 0, "linear")])
    return a


def master_stand_aura(anim):
    """The master's glow breathes with every animation."""
    if "aura" not in anim.scale:
        d = anim.duration
        anim.scale["aura"] = [(0, 1, 1, "InOutSine"), (round(d / 2, 4), 1.08, 1.05, "InOutSine"), (d, 1, 1, "linear")]


def hero_animations():
    out = []
    for gun_form, prefix in ((False, "w1"), (True, "w3")):
        out += [stand(prefix, gun_form), run(prefix, gun_form), jump_first(prefix, gun_form),
                jump_second(prefix, gun_form)]
        if not gun_form:
            out += [attack1(), attack2(), attack3(), attack4(), attack5(), skill1(), skill2()]
        else:
            out += [gun_shot(), gun_wing_shot()]
        out += [dead1(prefix, gun_form), dead2(prefix, gun_form)]
    return out


def master_animations():
    out = []
    for a in hero_animations():
        if a.name.startswith("w3"):
            continue
        out.append(a)
    out += [skill3(), appear()]
    for a in out:
        master_stand_aura(a)
    return out
